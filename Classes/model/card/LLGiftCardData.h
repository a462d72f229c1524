// A gift pack: a name, a description, and the cards and further packs inside it.
#pragma once

#include "model/card/LLBaseCardData.h"

namespace drel {

class LLJson;
class Plist;

class LLGiftCardData : public LLBaseCardData {
public:
    // `create<LLGiftCardData>(spree)` from the server's record; null for a null one.
    bool init(const LLJson& spree);

    // From a property list; null for an empty dictionary.
    static LLGiftCardData* createFromPlist(const Plist& spree) { return create<LLGiftCardData>(spree); }
    bool init(const Plist& spree);

    std::string getCardName() const override { return name_; }
    std::string getDesc() const override { return description_; }
    const CardArray& getContent() const { return content_; }

private:
    template <class Record>
    void readHeading(const Record& spree);
    template <class Record>
    void addCard(const Record& reference);

    std::string name_;
    std::string description_;
    CardArray content_;
};

}  // namespace drel
