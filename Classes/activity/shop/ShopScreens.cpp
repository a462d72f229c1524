/*
 * Registers the shop layer, the way back to it and the makers of two dialogs; nothing is built
 * until a registered function is called.
 */
#include "activity/shop/ShopScreens.h"

#include "activity/shop/LLEmployLayerController.h"
#include "activity/shop/LLPriceListLayer.h"
#include "activity/shop/LLVipPrivilegeLayer.h"
#include "activity/shop/ShopState.h"
#include "hub/Screens.h"
#include "hub/navigation/ReturnTable.h"

namespace drel {

void addShopScreens(Screens& screens) {
    readShopState();
    screens.add(kLayerEmploy, [] { return LLEmployLayerController::create(); });
    screens.addReturn(kSceneInitEmploy, returnJump(kLayerEmploy));
    screens.showPriceList = [] {
        // When create() gives null, no dialog is shown.
        if (LLPriceListLayer* prices = LLPriceListLayer::create()) prices->show();
    };
    screens.vipPrivileges = []() -> LLAlertLayerNew* { return LLVipPrivilegeLayer::create(); };
}

}  // namespace drel
