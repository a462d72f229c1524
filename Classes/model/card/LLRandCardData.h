// Stands in for a card that is not known: a random reward, or an id that the database lacks.
#pragma once

#include "model/card/LLBaseCardData.h"

namespace drel {

class LLRandCardData : public LLBaseCardData {
public:
    LLRandCardData();

    void setStar(int star) { star_ = star; }
    void setCardType(eCardType type) { type_ = type; }
    void setCardSubType(eCardSubType subType) { subType_ = subType; }

    std::string getCardName() const override;
    std::string getDesc() const override { return ""; }
    std::string getIconName() const override { return "s_210130.png"; }
    std::string getBigPicName() const override { return getIconName(); }

private:
    std::string kindName() const;
};

}  // namespace drel
