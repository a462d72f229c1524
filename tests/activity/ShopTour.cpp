#include "tests/support/Tour.h"

namespace drel {
namespace {

DREL_TOUR(ShopDraws) {
    logIn();
    tap("nav_employ.png");
    until("良将招募");
    screenshot("shop-draws");
    tap(Thing("招 募").nth(0));
    wait(1);
    screenshot("shop-draw-result");
    tap("继续招募");
    until([&] { return countOf("一次免费机会") == 1; });
    screenshot("shop-draws-after-free-draw");
}

DREL_TOUR(ShopItems) {
    logIn();
    tap("nav_employ.png");
    tap("employ_buyitemfont.png");
    until("新兵礼包");
    screenshot("shop-items");
    tap(Thing("购 买").nth(2));
    until("title_buyitem.png");
    screenshot("shop-buy-item");
    tap("buyitem_addbtn2.png");
    tap("确 定");
}

DREL_TOUR(ShopVipMall) {
    logIn();
    tap("nav_employ.png");
    tap("employ_vipmallfont.png");
    until("百万银币");
    screenshot("shop-vip-mall");
    tap(Thing("购 买").nth(1));
    wait(0.5);
    screenshot("shop-vip-confirm");
    tap(Thing("要").exactly());
}

DREL_TOUR(Recharge) {
    logIn(Profile::pastGuide);
    tap("nav_employ.png");
    tap("充 值");
    until("recharge_title.png");
    screenshot("recharge-price-list");
    tap(Thing("充 值").nth(1));
    until(Thing("确认支付"));
    wait(0.5);
    screenshot("recharge-stand-in-payment");
    tap(Thing("确认支付"));
    wait(1);
    tap("特 权");
    until("vip_privilege.png");
    screenshot("vip-privileges");
}

}  // namespace
}  // namespace drel
