// What the shops keep for the length of a login: the card shop's and the item shop's lists and the VIP mall's
// goods, with their countdowns, and the first recharge's reward.
#pragma once

#include "core/player/CachedAnswer.h"

namespace drel {

class ShopState {
public:
    // The card shop's "freetime" makes its draw free once it runs out, and "lasttime" ends an offer; the VIP mall's
    // "time" empties the mall's cache once one runs out.
    CachedAnswer& cardShop() { return cardShop_; }
    CachedAnswer& vipMall() { return vipMall_; }
    LLJson getShopRoleValue() const { return cardShop_.get(); }
    void setShopRoleValue(LLJson value) { cardShop_.set(std::move(value)); }
    LLJson getShopItemValue() const { return itemShop_; }
    void setShopItemValue(LLJson value) { itemShop_ = std::move(value); }
    LLJson getVipMallValue() const { return vipMall_.get(); }
    void setVipMallValue(LLJson value) { vipMall_.set(std::move(value)); }

    void updateShopGoodsFree(int goodsId, bool isFree);

    // The price list offers the first recharge's reward while the "role" record's "firstpayreward" says so.
    bool getIsFirstpayreward() const { return hasFirstPayReward_; }
    void setIsFirstpayreward(bool value) { hasFirstPayReward_ = value; }

private:
    CachedAnswer cardShop_{
        {{.records = "goods", .seconds = "freetime", .raises = "isfree"}, {.records = "goods", .seconds = "lasttime"}}};
    LLJson itemShop_;
    CachedAnswer vipMall_{{{.records = "", .seconds = "time"}}, CachedAnswer::RunOut::drop};
    bool hasFirstPayReward_ = false;
};

ShopState& shopState();

// Has the "role" record read for the first recharge's reward.
void readShopState();

}  // namespace drel
