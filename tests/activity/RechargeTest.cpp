// Recharging from the price list through the stand-in channel SDK, the orders and receipts behind it, and the VIP
// privileges.
#include "activity/centre/ActivityState.h"
#include "activity/shop/LLPriceListLayer.h"
#include "activity/shop/LLVipPrivilegeLayer.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "devserver/DevServer.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/Screens.h"
#include "platform/pay/LLOrderChecker.h"
#include "platform/pay/LLRechargeMgr.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using ::testing::ElementsAre;

class Recharge : public GameTest {
protected:
    // The account is emptied on the server after the login, so the sums asserted later are what
    // the purchases gave and not what the profile began with.
    void logInPoor() {
        logIn();
        devServer().edit([](server::Player& player) {
            player.account.gold = 0;
            player.account.vipPoints = 0;
        });
    }

    // In reading order the first is the shop's own, under the list; the next is that of the dearest product.
    static Thing dearestProduct() { return Thing("充 值").nth(1); }

    // The way leads through the shop, and the list's title is waited for before the layer is
    // looked up.
    LLPriceListLayer* openPriceList() {
        tap("nav_employ.png");
        tap("充 值");
        until("recharge_title.png");
        return nodeOf<LLPriceListLayer>();
    }

    // Goes past the price list straight to the recharger, so a test can send pairs that the list
    // does not offer, such as 6 with 200000.
    void buy(int amount, int point, int row) { player().getRecharger()->requestForRecharege(amount, point, row); }
};

// Order counts as well as content. Up to 50 a product gives 200 points for each unit of price (6
// gives 1200, 50 gives 10000); from 100 on it gives more, as 100 gives 20000 and 880 on top.
TEST_F(Recharge, ThePricesAreTheFixedTable) {
    std::vector<std::pair<int, int>> products;
    for (const Product& product : LLProducts::create()) products.emplace_back(product.price, product.point());
    EXPECT_THAT(products, ElementsAre(std::pair{6, 1200}, std::pair{30, 6000}, std::pair{50, 10000},
                                      std::pair{100, 20880}, std::pair{200, 41880}, std::pair{500, 104880},
                                      std::pair{800, 168880}, std::pair{1000, 218880}));
}

// A price in glyphs ends where its "元=" begins, the gold icon 4 points after it.
TEST_F(Recharge, APriceEndsWhereItsYuanBegins) {
    logIn();
    openPriceList();
    const Node* yuan = Thing("元=").find()->node;
    const std::vector<RefPtr<Node>>& inCell = yuan->parent()->children();
    // The neighbours are found by their order among the cell's children: the one after "元=" is the
    // price, the next the gold icon. A change in the order in which the cell adds them breaks this
    // test.
    const auto after = std::find(inCell.begin(), inCell.end(), yuan) + 1;
    // Both neighbours are dereferenced below, so the test has to stop here if fewer than two
    // follow.
    ASSERT_LT(after + 1, inCell.end());
    EXPECT_NEAR((*after)->worldBounds().right(), yuan->worldBounds().x, 0.5);
    EXPECT_NEAR((*(after + 1))->worldBounds().x - yuan->worldBounds().right(), 4, 0.5);
}

TEST_F(Recharge, APaymentShowsItsGoldVipAndFirstGiftAtOnce) {
    logInPoor();
    LLPriceListLayer* prices = openPriceList();
    shows("recharge_title3.png");
    tap(dearestProduct());
    EXPECT_EQ(wire.sent("order")["amount"].toInt(), 1000);
    EXPECT_EQ(wire.sent("order")["point"].toInt(), 218880);
    until("支付1000.00元,购买1000 元?");
    tap(Thing("确认支付"));
    until([] { return player().getGold() > 0; });
    EXPECT_EQ(wire.count("refreshroledata"), 1);
    // The product's 218880 and 10000 more for the first payment, 228880 in all. The second payment
    // below adds 218880 alone and ends at 447760.
    EXPECT_EQ(player().getGold(), 218880 + 10000);
    EXPECT_EQ(player().getVipLv(), 3);
    // The picture stood in the list before the payment and has to leave the open list without its
    // being opened again.
    absent("recharge_title3.png");
    EXPECT_EQ(devServer().account().items.at(21010), 1);
    // The equip cards must outnumber those with a tid other than 16111 by exactly one, whatever
    // the account held before: with four others, five are expected.
    EXPECT_EQ(
        devServer().account().cardCount(kCardTypeEquip), 1 + [&] {
            int others = 0;
            for (const auto& card : devServer().account().cards)
                others += card.tid != 16111 && card.type() == kCardTypeEquip;
            return others;
        }());

    // Lowered by hand, so that finding the flag raised after the tap on the frame's last child
    // proves that this tap raised it.
    player().setShouldReloadEquipCard(false);
    EXPECT_TRUE(prices->hasStartedRecharge());
    tap(prices->frame()->children().back().get());
    EXPECT_TRUE(player().getShouldReloadEquipCard());

    // A second payment is not doubled.
    tap("充 值");
    until("recharge_title.png");
    tap(Thing("充 值").nth(1));
    tap(Thing("确认支付"));
    // The gold is above zero already, so the wait has to be for more than the first payment's
    // 228880.
    until([] { return player().getGold() > 228880; });
    EXPECT_EQ(player().getGold(), 228880 + 218880);
}

TEST_F(Recharge, ACancelledPaymentCreditsNothing) {
    logInPoor();
    openPriceList();
    tap(dearestProduct());
    tap("取 消");
    // A credit that does not come gives no sign, so two seconds pass before the counts are read.
    wait(2);
    EXPECT_EQ(wire.count("refreshroledata"), 0);
    EXPECT_EQ(devServer().account().gold, 0);
}

// An id counts as an order only if it reads as a number in range and above zero. Zero as text or
// number, letters, 1e12, a negative number and an absent id each end in the error text with no
// payment dialog.
TEST_F(Recharge, AnOrderIdThatReadsAsNoOrderStartsNoPayment) {
    logInPoor();
    for (const Json::Value& orderId :
         {Json::Value("0"), Json::Value(0), Json::Value("abc"), Json::Value(1e12), Json::Value(-5), Json::Value()}) {
        wire.changeNext("order", [orderId](Json::Value& answer) {
            // The null in the list stands for an answer that has no orderId key at all.
            if (orderId.isNull()) {
                answer.removeMember("orderId");
            } else {
                answer["orderId"] = orderId;
            }
        });
        buy(6, 1200, 0);
        until("服务端出错,请重试");
        absent("确认支付");
        // Leaves time for the message to go, or the next round's wait could be met by this round's
        // text.
        wait(3);
    }
    // This id reads as a number, so the dialog opens. It took the place of the one the server gave
    // out, so the confirmed payment finds no credit.
    wire.changeNext("order", [](Json::Value& answer) { answer["orderId"] = "77"; });
    buy(6, 1200, 0);
    until(Thing("确认支付"));
    EXPECT_EQ(player().getRecharger()->getOrderId(), "77");
    tap(Thing("确认支付"));
    shows("支付未能到账,请稍后再试");
}

TEST_F(Recharge, EachOrderPaysWhatItsOwnRequestCarried) {
    logInPoor();
    // Both requests are out before either answer comes back. If the amount were kept in one shared
    // place, the second purchase would overwrite the first and both dialogs would name 1000.
    holdAnswers();
    buy(6, 1200, 0);
    buy(1000, 218880, 7);
    releaseAnswers();
    wait(0.5);
    shows("支付6.00元,购买6 元?");
    shows("支付1000.00元,购买1000 元?");
}

TEST_F(Recharge, AnUnknownProductIsRefused) {
    logInPoor();
    // The amount is in the table but belongs with 1200 points, so the pair matches no product.
    buy(6, 200000, 0);
    until("大哥,没有这个充值档位");
    absent("确认支付");
}

TEST_F(Recharge, TheBindOfferIsMadeOnceForEachRole) {
    logInPoor();
    activityState().setShowBindPhone(true);
    LLAccount::Instance()->setShowBind("1");
    openPriceList();
    tap(dearestProduct());
    wait(0.5);
    shows("绑定手机");
    // The offer is used up as soon as it is shown, before the player answers it, while the order
    // still waits for that answer.
    EXPECT_FALSE(LLAccount::Instance()->getShouldShowBind());
    EXPECT_EQ(wire.count("order"), 0);
    tap("不 要");
    EXPECT_EQ(wire.sent("order")["amount"].toInt(), 1000);
    tap("取 消");
    tap(dearestProduct());
    // The second press went straight to its order, with no offer in between.
    EXPECT_EQ(wire.count("order"), 2);
}

TEST_F(Recharge, TakingTheBindGiftLeadsToItsActivityPage) {
    logInPoor();
    activityState().setShowBindPhone(true);
    LLAccount::Instance()->setShowBind("1");
    bool switched = false;
    const Owner listener;
    notices().observe(listener, "LLACTIVITY_SWITCH_ACITVITY", [&](const Notice&) { switched = true; });
    openPriceList();
    tap(dearestProduct());
    // The match must be exact, since the refusing button's "不 要" holds the same character.
    tap(Thing("要").exactly());
    EXPECT_FALSE(switched);  // only an activity centre on screen is told to switch
    absent("recharge_title.png");
    EXPECT_EQ(wire.count("order"), 0);
    // The centre opens on the bind-phone gift, and has taken the page that was asked for.
    until("act15_bindbtn.png");
    EXPECT_EQ(activityState().getFUNCTION_GUIDER_EID(), 0);
}

TEST_F(Recharge, AStoreReceiptIsCheckedAndOnlyItsOwnOrderLeavesTheList) {
    logInPoor();
    // Cancelling leaves an unpaid order on the server, which the receipt below can then settle.
    buy(6, 1200, 0);
    tap("取 消");
    const std::string orderId = wire.answered("order")["orderId"].toText();

    LLOrderChecker* checker = player().getRecharger()->getOrderChecker();
    // Ids are compared as text: for order 12 this one is "012", equal as a number and yet another
    // order, so it must stay in the list.
    checker->saveOrderToLocal({.orderId = "0" + orderId, .amount = 6, .receipt = "r"});
    checker->saveOrderToLocal({.orderId = "8", .amount = 6, .receipt = "r"});
    checker->saveOrderToLocal({.orderId = orderId, .amount = 6, .receipt = "bought"});  // heard twice: both copies go
    notices().post(kNoticeStoreReceipt,
                   {.fields = {{"orderID", orderId}, {"amount", "6"}, {"receipt", "bought"}, {"state", "3"}}});
    until("支付成功");
    // The 1200 bought and as much again for a first payment, credited once although the receipt
    // was in the list twice.
    EXPECT_EQ(devServer().account().gold, 2400);
    std::vector<std::string> left;
    for (LLJson order : checker->getOrderFromLocal()) left.push_back(order["orderID"].toText());
    EXPECT_THAT(left, ElementsAre("0" + orderId, "8"));
    EXPECT_TRUE(checker->isChecking());

    // The timer goes through what is left; unknown orders are refused, and dropped all the same.
    wait(25);
    EXPECT_TRUE(checker->getOrderFromLocal().empty());
    // The list is empty by now, and the timer gets 11 more seconds to notice it and stop.
    wait(11);
    EXPECT_FALSE(checker->isChecking());
}

TEST_F(Recharge, AFailedReceiptIsToldAndStaysOut) {
    logInPoor();
    buy(6, 1200, 0);  // the first purchase starts the listening
    tap("取 消");
    // State 1 brings the failure text and nothing is saved, where state 3 in the test above led to
    // a check.
    notices().post(kNoticeStoreReceipt, {.fields = {{"orderID", "5"}, {"state", "1"}}});
    shows("获取购买信息失败");
    EXPECT_TRUE(player().getRecharger()->getOrderChecker()->getOrderFromLocal().empty());
}

using VipPrivileges = GameTest;

TEST_F(VipPrivileges, EachLevelHasItsLinesAndUpToFiveRewards) {
    logIn();
    tap("vip_h.png");
    until("vip_privilege.png");
    // Held by reference count because emptyScene() below clears the screen, and the loop's second
    // round still calls createCell on this layer.
    const RefPtr<LLVipPrivilegeLayer> privileges = nodeOf<LLVipPrivilegeLayer>();
    EXPECT_EQ(privileges->opacity(), 200) << "opened from the top bar, it darkens the window behind";
    const Plist fourLines = Plist::parse(
        "<plist><array><string>a</string><string>b</string><string>c</string><string>d</string></array></plist>");
    float height = 0;
    // The height comes back through the last argument and is 5 more than the block's own: 422 for
    // 417.
    Node* block = privileges->createCell(&fourLines, 7, height);
    EXPECT_EQ(block->height(), 417);
    EXPECT_EQ(height, 422);
    // A null list of lines is accepted and still sets a height, replacing the 422 of the call
    // before.
    privileges->createCell(nullptr, 2, height);
    EXPECT_EQ(height, 505);

    // From the large amount the caption counts in units of 10000, so 1500000 becomes 150万, while 2
    // is written out as it is.
    EXPECT_EQ(LLVipPrivilegeLayer::rewardCaption("银币", 1500000), "银币X150万");
    EXPECT_EQ(LLVipPrivilegeLayer::rewardCaption("金宝箱", 2), "金宝箱X2");

    // Level 7's pack holds seven rewards; the player is at level 6.
    for (int level : {6, 7}) {
        const RefPtr<Node> shown = privileges->createCell(&fourLines, level, height);
        // Clears the block of the round before, so the counts and the glyph's place are taken from
        // this level alone.
        emptyScene();
        show(shown.get())->setPosition(winSize().center());
        EXPECT_EQ(countOf("我在这里"), level == 6 ? 1 : 0);
        if (level == 7) EXPECT_EQ(countOf("X"), 5);
        // The level's number at the glyphs' own size, 30 right of the VIP picture.
        const Rect number = rectOf(strf("ui_num_%d.png", level));
        EXPECT_NEAR(number.height, 42, 1);
        EXPECT_NEAR(number.x, rectOf("vip_big.png").right() + 30, 1);
    }
}

}  // namespace
}  // namespace drel
