// The list of the player's generals.
#pragma once

#include "cards/lists/BagListLayer.h"

namespace drel {

// The overrides are private, as in the base class: they are steps that it calls, not an interface
// for other screens.
class LLCardListLayer : public BagListLayer {
public:
    static LLCardListLayer* create() { return drel::create<LLCardListLayer>(); }

    LLCardListLayer();

private:
    CardArray inListOrder(CardArray cards) const override;
    LLCardListCellNew* makeRow(LLBaseCardData* card) const override;
    void breakdownBtnOnTouched() override;
};

}  // namespace drel
