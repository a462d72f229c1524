// The list of the player's equipment, worn or not.
#pragma once

#include "cards/lists/BagListLayer.h"

namespace drel {

class LLEquipListLayer : public BagListLayer {
public:
    static LLEquipListLayer* create() { return drel::create<LLEquipListLayer>(); }

    LLEquipListLayer();

private:
    CardArray inListOrder(CardArray cards) const override;
    LLCardListCellNew* makeRow(LLBaseCardData* card) const override;
    void breakdownBtnOnTouched() override;
};

}  // namespace drel
