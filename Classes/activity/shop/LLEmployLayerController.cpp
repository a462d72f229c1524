/*
 * Builds the shop's screen: the top bar with its tabs and recharge button, and a switch that shows
 * one page at a time. A tab's index is used directly as the page's index, so the tab pictures, the
 * pages and the Tab enum must keep the same order.
 */
#include "activity/shop/LLEmployLayerController.h"

#include "activity/shop/LLBuyCardLayer.h"
#include "activity/shop/LLBuyItemLayer.h"
#include "activity/shop/LLVipMallLayer.h"
#include "core/host/LLDataRecord.h"
#include "hub/Screens.h"

namespace drel {

LLEmployLayerController::LLEmployLayerController() {
    ui::picture("common_bg3.png").anchor(kBottom).at(winSize().width / 2, 80).in(this);
    ui::TopBar* bar = ui::topBar(*this);
    tabs_ = bar->addTabs(
        {"employ_buycardfont.png", "employ_buyitemfont.png", "employ_vipmallfont.png"},
        [this](int tab) { itemMenuOnTouched(tab); }, 35);
    tabs_->widen(kVipMallTab, 20);
    ui::button("充 值", 30, {145, 70}, [this] { rechargeBtnOnTouched(); }).pin(kRight, 10).in(bar);
    pages_ =
        ui::put(LayerSwitch::create({LLBuyCardLayer::create(), LLBuyItemLayer::create(), LLVipMallLayer::create()}))
            .in(this);
}

void LLEmployLayerController::itemMenuOnTouched(int tab) {
    // A press on the tab already shown leaves its page as it is.
    if (tab == pages_->shownIndex()) return;
    pages_->switchTo(tab);
}

void LLEmployLayerController::rechargeBtnOnTouched() {
    screens().showPriceList();
    LLDataRecord::record("rechargebutton");
}

}  // namespace drel
