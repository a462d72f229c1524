#include "cards/detail/LLEquipBriefLayer.h"

#include "ui/card/LLCardSprite.h"

namespace drel {

LLEquipBriefLayer::LLEquipBriefLayer(LLBaseCardData& card) : LLBaseBriefLayer(card, {620, 600}) {
    addCloseButton();
    ui::put(LLEquipSpriteCard::create()).atFraction(0.3, 0.54).in(frame())->reload(&card);
    descriptionBox({250, 400}, palette::kHint).atFraction(0.76, 0.54).in(frame());
    functionButtons_ = ui::group(frame()->size()).in(frame());
}

void LLEquipBriefLayer::hiddenFuncBtn() { functionButtons_->setVisible(false); }

}  // namespace drel
