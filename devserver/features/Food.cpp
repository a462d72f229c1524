// Buying a full store of food, a few times a day.
#include "devserver/Feature.h"

namespace drel::server {
namespace {

constexpr const char* kAction = "restoreprovender";
constexpr int kPurchasesWithoutVip = 2;
constexpr int kPriceStep = 50;

int purchasesLeft(const Player& player) {
    return kPurchasesWithoutVip + player.account.vipLevel() - player.deedsToday(kAction);
}

// It rises with every second purchase of the day.
int price(const Player& player) { return kPriceStep * (1 + player.deedsToday(kAction) / 2); }

void restoreProvender(Call& call) {
    require(purchasesLeft(call) > 0, "大哥,今天购买粮草的次数已经用完");
    require(call.account.food < Account::kFullFood, "大哥,粮草已满,无需购买");
    call.chargeGold(price(call));
    call.account.food = Account::kFullFood;
}

void addToRole(Player& player, Json::Value& role) {
    role["restoreprovendertimes"] = purchasesLeft(player);
    role["restoreprovendergold"] = price(player);
}

const bool added = addFeature({.actions = {{kAction, restoreProvender}}, .role = addToRole});

}  // namespace
}  // namespace drel::server
