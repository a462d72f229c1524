/*
 * Hands out the login's one shop state, corrects single records in its cached card shop list, and
 * ties the first-recharge flag to the "role" record.
 */
#include "activity/shop/ShopState.h"

#include <algorithm>

#include "core/player/FeatureState.h"

namespace drel {

ShopState& shopState() { return loginState<ShopState>(); }

void ShopState::updateShopGoodsFree(int goodsId, bool isFree) {
    cardShop_.edit([&](Json::Value& answer) {
        const std::vector<Json::Value*> goods = recordsAt(answer, "goods");
        // Without a record of that number, nothing is written.
        const auto good = std::ranges::find_if(
            goods, [goodsId](const Json::Value* record) { return LLJson((*record)["goodsid"]).toInt() == goodsId; });
        if (good != goods.end()) (**good)["isfree"] = isFree;
    });
}

void readShopState() {
    readRoleMember("firstpayreward", [](const LLJson& value) { shopState().setIsFirstpayreward(value.toBool()); });
}

}  // namespace drel
