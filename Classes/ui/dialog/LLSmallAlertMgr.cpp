/*
 * Shows the shared prompts as message boxes and turns a tap on one of their buttons into the next
 * step: another prompt, a screen opened through the hub link, or a request to the server. The
 * full-bag prompts lead on to the enlarging prompt, which goes through the same gold check as
 * buying food before its request is sent. The boxes take this object as their owner, so the `this`
 * in their handlers stays valid whenever one runs.
 */
#include "ui/dialog/LLSmallAlertMgr.h"

#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"
#include "ui/HubLink.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

enum BoxTag { kRoleBagFull = 100, kEquipBagFull = 200, kEnlargeRoles = 300, kEnlargeEquipment = 400, kBuyFood = 500 };

// One price for both bags. The prompt's wording is looked up separately, so a change here doesn't
// reach the text.
constexpr int kEnlargePrice = 50;

}  // namespace

void LLSmallAlertMgr::showRoleBagFullAlert() {
    ui::messageBox(*this, ui::kKindReminder, "武将背包已满,先去整理下背包",
                   {{"分解武将", [this] { chooseRolesToDecompose(); }},
                    {"喂养神兽", ui::hubLink().openGuardianBeasts},
                    {"扩展背包", [this] { showRoleBagEnlargeAlert(); }}})
        ->setTag(kRoleBagFull);
}

void LLSmallAlertMgr::showEquipBagFullAlert() {
    ui::messageBox(
        *this, ui::kKindReminder, "装备背包已满,先去整理下背包吧",
        {{"分解装备", [this] { chooseEquipToDecompose(); }}, {"扩展背包", [this] { showEquipBagEnlargeAlert(); }}})
        ->setTag(kEquipBagFull);
}

void LLSmallAlertMgr::showEnlargeAlert(Bag bag) {
    const bool roles = bag == Bag::roles;
    const std::string text = LLTools::getUItextForKey(roles ? "enlarge_role_package" : "enlarge_equip_package");
    offerForGold(roles ? kEnlargeRoles : kEnlargeEquipment, "扩展背包", text, kEnlargePrice,
                 [this, bag] { requestEnlargeBag(bag); });
}

void LLSmallAlertMgr::showBuyFoodAlert() {
    const int purchasesLeft = player().getBuyFoodTimes();
    if (purchasesLeft <= 0) return LLTools::showAlertBar("大哥,今日购买粮草次数已经用完,明日再来吧");

    // Read once, so the price in the text is also the one that the tap is checked against.
    const int price = player().getGoldOfBuyFood();
    const std::string text = strf("大哥,你今天还有%d次购买粮草的机会,是否要花费%d元宝恢复满粮草", purchasesLeft, price);
    offerForGold(kBuyFood, ui::kKindReminder, text, price, [this] { requestBuyFood(); });
}

// True means that the player has been told, even where the food prompt came down to a toast, so a
// caller needs no message of its own.
bool LLSmallAlertMgr::showAlertForCode(int code) {
    switch (code) {
        case kCodeTooLittleFood: showBuyFoodAlert(); return true;
        case kCodeRoleBagFull: showRoleBagFullAlert(); return true;
        case kCodeEquipBagFull: showEquipBagFullAlert(); return true;
        default: return false;
    }
}

void LLSmallAlertMgr::offerForGold(int tag, std::string_view title, std::string_view text, int price, TapHandler buy) {
    // The gold is compared at the tap, not when the box opens, since it may change in between.
    // Having exactly the price is enough: 50 gold buys at 50, while 49 brings the toast.
    const auto buyIfAffordable = [price, buy = std::move(buy)] {
        if (player().getGold() < price) return LLTools::showAlertBar("大哥，元宝不足，请充值后继续操作");
        buy();
    };
    ui::messageBox(*this, title, text, {{"不 要"}, {"要", buyIfAffordable}})->setTag(tag);
}

void LLSmallAlertMgr::chooseRolesToDecompose() {
    if (LLPackage* bag = player().getPackage()) {
        bag->getRolePackageDataFromService(*this, ui::hubLink().chooseRolesToDecompose);
    }
}

void LLSmallAlertMgr::chooseEquipToDecompose() {
    const RefPtr<LLPackage> bag = player().getPackage();
    if (!bag) return;
    // The handler holds the package weakly, so a waiting request doesn't keep it alive. A package
    // that has gone by then counts as one with nothing to spare and ends in the same toast.
    bag->getEquipPackageDataFromService(*this, [bag = WeakRef(bag.get())] {
        CardArray spare = bag ? bag->unEquipCardsByType(kCardTypeEquip) : CardArray();
        if (spare.empty()) return LLTools::showAlertBar("当前无可分解装备");
        LLCardPicker::sortCardByStar(spare, kSortedOrderAscending);
        ui::hubLink().chooseEquipToDecompose(spare);
    });
}

void LLSmallAlertMgr::requestEnlargeBag(Bag bag) {
    server_.call("buybagcapacity", {{"type", bag}}).paying().then([this, bag] {
        const char* key = bag == Bag::roles ? "enlarge_rolepac_success" : "enlarge_equippac_success";
        LLTools::showAlertBar(LLTools::getUItextForKey(key));
        // Both listeners are optional and independent; when both are set, the delegate hears
        // first.
        if (delegate_) delegate_->refreshWhenSmallAlertRequestSuccess();
        if (onBagEnlarged_) onBagEnlarged_();
    });
}

void LLSmallAlertMgr::requestBuyFood() {
    server_.call("restoreprovender").paying().then([] { LLTools::showAlertBar("大哥,粮草已经恢复完毕"); });
}

}  // namespace drel
