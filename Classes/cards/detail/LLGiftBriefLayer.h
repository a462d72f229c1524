// What a gift pack holds: one row for each card or pack inside it, with its icon, name and count.
#pragma once

#include "cards/detail/LLBaseBriefLayer.h"
#include "model/card/LLGiftCardData.h"

namespace drel {

class LLGiftBriefLayer : public LLBaseBriefLayer {
public:
    // Null unless the card is a gift pack.
    static LLGiftBriefLayer* create(LLBaseCardData* card);

    explicit LLGiftBriefLayer(LLGiftCardData& pack);
};

}  // namespace drel
