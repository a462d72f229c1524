// Fragments of a general or a piece of equipment. Its card id, star and pictures are the whole card's.
#pragma once

#include "model/card/LLFightCardData.h"

namespace drel {

class LLPieceCardData : public LLFightCardData {
public:
    explicit LLPieceCardData(const CardEntry& wholeCard) : LLFightCardData(wholeCard) { type_ = kCardTypePiece; }

    std::string getCardName() const override { return LLBaseCardData::getCardName() + "碎片"; }
    int getPieceCardId() const { return static_cast<int>(static_cast<unsigned>(cardId_) * kPieceIdFactor); }

    // How many fragments make the whole card.
    int getTnum() const { return needed_; }
    void setTnum(int needed) { needed_ = needed; }

private:
    int needed_ = 0;
};

}  // namespace drel
