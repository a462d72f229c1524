/*
 * Opens a gift pack's contents as a reward list under its name; anything else, null included, goes
 * on to showCardDetail.
 */
#include "activity/shop/GoodsDetail.h"

#include "cards/detail/LLBriefLayerFactory.h"
#include "model/card/LLGiftCardData.h"
#include "ui/card/LLUseItemRetAlertLayer.h"

namespace drel {

void showGoodsDetail(LLBaseCardData* goods) {
    if (auto* gift = goods ? goods->as<LLGiftCardData>() : nullptr) {
        ui::showRewards(gift->getContent())->setTitle(gift->getCardName());
        return;
    }
    showCardDetail(goods);
}

}  // namespace drel
