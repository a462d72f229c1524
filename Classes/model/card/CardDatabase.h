// The content of the card database file. It never changes once read, so any thread may use it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/card/CardEntry.h"

namespace drel {

class LLBaseCardData;

// Whatever makes cards from their ids. The card is autoreleased and never null.
class CardSource {
public:
    virtual LLBaseCardData* getCardData(int cardId, int level = 1, int packageId = 0, int ownerId = 0) const = 0;

protected:
    ~CardSource() = default;
};

class CardDatabase final : public CardSource {
public:
    static constexpr const char* kFileName = "DREL.db";

    CardDatabase() = default;
    explicit CardDatabase(const LLJson& root);

    // From the file's bytes. Empty, with an empty version, when they cannot be read.
    static CardDatabase fromFile(std::string_view bytes);

    // A large root object's text as a few objects that hold its members between them, in order, which are parsed on
    // threads of their own; none when it is too small or not one plain object, and is then parsed whole.
    static std::vector<std::string> partsOf(std::string_view text);

    const std::string& version() const { return version_; }

    // By the id under which each is filed.
    const std::map<int, CardEntry>& entries() const { return entries_; }
    const CardEntry* find(int cardId) const;

    // An id without an entry gives a placeholder.
    LLBaseCardData* getCardData(int cardId, int level = 1, int packageId = 0, int ownerId = 0) const override;

    // The card of the class that `cardId` asks for: a fragment's entry is that of its whole card.
    static LLBaseCardData* makeCard(int cardId, const CardEntry& entry);

private:
    // The version, if the object has one, and its entries, over those of the same ids.
    void add(const LLJson& root);

    std::string version_;
    std::map<int, CardEntry> entries_;
};

}  // namespace drel
