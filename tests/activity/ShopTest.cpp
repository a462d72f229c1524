// The shop's three tabs: card draws with their countdowns, items in a chosen quantity, and the VIP mall.
#include "activity/shop/LLBuyCardLayer.h"
#include "activity/shop/LLBuyItemLayer.h"
#include "activity/shop/LLEmployLayerController.h"
#include "activity/shop/LLVipMallLayer.h"
#include "activity/shop/ShopState.h"
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "model/card/LLCardDataFactory.h"
#include "tests/hub/GuideSteps.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "tests/support/Places.h"
#include "tests/support/TabPlaces.h"
#include "ui/card/DrawResults.h"

namespace drel {
namespace {

using Shop = GameTest;

// Reads the server's account and not the client's copy, so a test sees what was really charged.
int goldOnServer(Tester& tester) { return tester.devServer().account().gold; }

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours run on past a day, so 90000 gives
// 25:00:00, while an offer's remaining time is split into days and hours and drops the 59 seconds
// left over.
TEST_F(Shop, CountdownsAreWrittenInWholeHoursMinutesAndSeconds) {
    EXPECT_EQ(freeDrawText(3725), "01:02:05后免费");
    EXPECT_EQ(freeDrawText(90000), "25:00:00后免费");
    EXPECT_EQ(offerTimeText(2 * 86400 + 3 * 3600 + 59), "活动剩余时间:2天3小时");
    EXPECT_EQ(LLVipMallCell::formatRemainTime(3725), "01:02:05");
}

// A draw's picture is drawn at 1.3 times its size, or as high as the row less 3 at either end, its middle 80 in
// from the row's left end.
TEST_F(Shop, ADrawsPictureIsDrawnLargerAtTheRowsLeft) {
    logIn();
    tap("nav_employ.png");
    until("招 募");
    const std::string icon = wire.answered("cardshop")["goods"][0]["icon"].toText();
    const Rect shown = rectOf(Thing(icon).nth(0));
    const Rect row = rectOf(Thing("common_cellbg.png").near(Thing(icon).nth(0)));
    // The smaller of the two heights wins: a picture 100 high would be drawn 130 high, but in a
    // row of 120 it stops at 114.
    EXPECT_NEAR(shown.height, std::min(ui::picture(icon).get()->height() * 1.3f, row.height - 6), 0.5);
    EXPECT_NEAR(shown.center().x - row.x, 80, 0.5);
    // The list reaches up to the top bar's lower edge.
    EXPECT_NEAR(scrollViewAbove(nodeOf<LLBuyCardCell>())->worldBounds().top(), winSize().height - 220, 0.5);
}

// Draws twice on the same row: the first takes the free chance and leaves the gold alone, the
// second costs 100. The offers are fetched once for both, so the row's change can come only from
// the cache.
TEST_F(Shop, AFreeDrawIsFreeOnceAndThenCostsGold) {
    logIn();
    const std::size_t cards = devServer().account().cards.size();
    const int gold = goldOnServer(*this);
    tap("nav_employ.png");
    EXPECT_EQ(wire.sent("cardshop")["type"].toInt(), 0);
    EXPECT_EQ(countOf("一次免费机会"), 2);
    tap(Thing("招 募").nth(0));
    EXPECT_EQ(wire.sent("buycard")["goodsid"].toInt(), 1);
    until("继续招募");
    EXPECT_EQ(nodeOf<LLBuyCardRetLayer>()->getShowCard()->getCardId(), wire.answered("buycard")["tid"][0].toInt());
    EXPECT_EQ(goldOnServer(*this), gold);
    EXPECT_EQ(devServer().account().cards.size(), cards + 1);
    // Both card lists are marked for reloading after a single draw, whichever kind of card it
    // gave.
    EXPECT_TRUE(player().getShouldReloadRoleCard());
    EXPECT_TRUE(player().getShouldReloadEquipCard());
    tap("继续招募");

    // The cache marks the chance used and the row stops offering it on the next second, without asking for the list
    // again.
    wait(1);
    EXPECT_EQ(countOf("一次免费机会"), 1);
    EXPECT_FALSE(shopState().getShopRoleValue()["goods"][0]["isfree"].toBool());
    absent("后免费");
    tap(Thing("招 募").nth(0));
    EXPECT_EQ(goldOnServer(*this), gold - 100);
    EXPECT_EQ(wire.count("cardshop"), 1);
}

TEST_F(Shop, TenCardsComeInOneDraw) {
    logIn();
    tap("nav_employ.png");
    tap(Thing("招 募").nth(2));
    EXPECT_EQ(wire.answered("buycard")["tid"].size(), 10);
    EXPECT_EQ(wire.sent("buycard")["goodsid"].toInt(), 3);
    // The ten cards' layer brings its buttons later than itself, and the next tap needs them.
    until([&] { return nodeOf<LLBuyCardRetLayer2>()->buttonsShown(); });
    EXPECT_EQ(nodeOf<LLBuyCardRetLayer2>()->cards().size(), 10u);

    // Drawing again asks for the same offer.
    tap("再招一次");
    // Both requests carry goodsid 3, so without waiting for the second one the check below could
    // pass on the first.
    until([&] { return wire.count("buycard") == 2; });
    EXPECT_EQ(wire.sent("buycard")["goodsid"].toInt(), 3);
}

TEST_F(Shop, OnlyACountdownThatRanOutFetchesTheOffersAgain) {
    logIn();
    // Only the first offer has a countdown that can run out. The second is free with a freetime of
    // 0 and the third has a lasttime of 0, and neither zero may count as a countdown that has just
    // ended.
    wire.changeNext("cardshop", [](Json::Value& answer) {
        answer["goods"][0]["isfree"] = false;
        answer["goods"][0]["freetime"] = 3;
        answer["goods"][1]["isfree"] = true;  // free now, and no countdown: nothing to wait for
        answer["goods"][1]["freetime"] = 0;
        answer["goods"][2]["lasttime"] = 0;
    });
    tap("nav_employ.png");
    shows("00:00:03后免费");
    wait(1);
    shows("00:00:02后免费");
    wait(2.5);
    // One fetch for the opening and one for the end of the three seconds.
    EXPECT_EQ(wire.count("cardshop"), 2);
    // If a zero were taken for an ended countdown, the offers would be fetched again each second,
    // and these five seconds would show it.
    wait(5);
    EXPECT_EQ(wire.count("cardshop"), 2);
}

TEST_F(Shop, AFullBagRefusesADrawWithTheServersTextAndNoPrompt) {
    logIn();
    // The bag is made small on the server only after the login, so the request does go out and the
    // refusal comes back as an answer code.
    devServer().edit([](server::Player& server) { server.account.generalCapacity = 1; });
    tap("nav_employ.png");
    tap(Thing("招 募").nth(0));
    shows("大哥,武将背包已满");
    EXPECT_EQ(wire.answered("buycard")["code"].toInt(), kCodeRoleBagFull);
    absent("先去整理下背包");
}

TEST_F(Shop, ADiscountShowsBothPricesAndNoneShowsTheFullPriceAlone) {
    logIn();
    tap("nav_employ.png");
    EXPECT_EQ(countOf("现价:"), 2);
    EXPECT_EQ(countOf("price_redline.png"), 2);
    // Matched exactly, so that a longer text holding these digits cannot stand in for the
    // undiscounted price.
    shows(Thing("2700").exactly());
}

TEST_F(Shop, TheGuideOffersAnOrdinaryGeneralAndKeepsNoCache) {
    logIn();
    devServer().edit([](server::Player& player) { player.account.guide = 2; });
    // Both sides have to be in the guide before the layer opens: the server by the account's step,
    // the client by this flag. The request then carries type 1, where an ordinary opening sends 0.
    player().setGuideRunning(true);
    open(kLayerEmploy);
    EXPECT_EQ(wire.sent("cardshop")["type"].toInt(), 1);
    shows("新手招募");
    // If the guide's offers were cached, a later ordinary visit could be filled from them.
    EXPECT_TRUE(shopState().getShopRoleValue().isNull());
    tap(Thing("招 募").nth(0));
    const int drawn = wire.answered("buycard")["tid"][0].toInt();
    EXPECT_EQ(LLTools::cardTypeByCardid(drawn), kCardTypeRole);
    EXPECT_EQ(makeCard(drawn)->getStar(), 2);
}

TEST_F(Shop, TheGuidedDrawLeavesTheGuidesRowsAsTheyCame) {
    // The profile is set before the start button is pressed, so the game begins with the guide's
    // own steps in place of a plain login.
    devServer().setProfile(Profile::newcomer);
    until("game_startbtn.png");
    tap("game_startbtn.png");
    GuideWalk walk{*this};
    while (!isShown("新手招募")) walk.advance();
    // The guide's list has the free chance on three rows, where the ordinary list has it on two.
    EXPECT_EQ(countOf("一次免费机会"), 3);
    walk.advance();  // the newcomer's draw on the first row
    walk.advance();  // the drawn card

    // Behind the guide's next step the rows are the guide's list still: nothing is cached, nothing asked again.
    walk.nextMask();
    EXPECT_EQ(wire.count("cardshop"), 1);
    shows("新手招募");
    EXPECT_TRUE(shopState().getShopRoleValue().isNull());
}

TEST_F(Shop, TabsKeepTheirScreensAndTheirCaches) {
    logIn();
    tap("nav_employ.png");
    tap("employ_buyitemfont.png");
    shows("新兵礼包");
    // A press on the tab already open must change nothing and ask for nothing; the counts at the
    // end cover this press as well as the way back.
    tap("employ_buyitemfont.png");
    tap("employ_buycardfont.png");
    shows("良将招募");
    tap("employ_buyitemfont.png");
    EXPECT_EQ(wire.count("cardshop"), 1);
    EXPECT_EQ(wire.count("shop"), 1);
    EXPECT_EQ(nodeOf<LLEmployLayerController>()->shownTab(), LLEmployLayerController::kItemsTab);
}

// The tabs touch from 100 points in on the bar, the VIP mall's 20 points wider than its face; the recharge button
// ends 10 points inside the bar's right end.
TEST_F(Shop, TheTabsTouchFromAHundredInAndTheMallsIsTwentyWiderThanItsFace) {
    logIn();
    tap("nav_employ.png");
    shows("良将招募");
    const auto [bar, tabs] = tabPlacesOf(nodeOf<ui::Tabs>());
    ASSERT_EQ(tabs.size(), 3u);
    // The label is narrower than its button, so the parent is measured.
    const Rect recharge = Thing("充 值").find()->node->parent()->worldBounds();
    // Each entry gives a name, the measured value and the expected one. The tabs are chained by
    // their edges, each beginning where the one before ends, so a gap or an overlap between them
    // fails.
    expectPlaces({
        {"the card draws' middle at 100", tabs[0].center().x - bar.x, 100},
        {"the items right of the draws", tabs[1].x, tabs[0].right()},
        {"the mall right of the items", tabs[2].x, tabs[1].right()},
        {"the mall 20 wider", tabs[2].width, tabs[1].width + 20},
        {"the tabs on the bar's middle", tabs[2].center().y, bar.center().y},
        {"the recharge button 10 in", bar.right() - recharge.right(), 10},
        {"the recharge button 145 wide", recharge.width, 145},
    });
}

// The count is held between one and what the gold pays for, and canAddMore tells whether one more
// could still be paid. 1000 gold at 300 pays for 3, so 11 becomes 3 with no more to add, and -7
// becomes 1 with room left. A price of 0 sets no upper bound, even with no gold. The lower bound
// of one holds even where the gold does not pay for it, as with -5.
TEST_F(Shop, AQuantityStaysWithinWhatTheGoldPaysFor) {
    struct Case {
        int wanted, price, gold;
        Quantity expected;
    };
    for (const Case& each : {
             Case{11, 300, 1000, {3, false}},
             Case{-7, 300, 1000, {1, true}},
             Case{1, 300, 300, {1, false}},
             Case{-9, 0, 1000, {1, true}},
             Case{12, 0, 0, {12, true}},
             Case{12'000, 1, 50'000, {12'000, true}},
             Case{11, 300, -5, {1, false}},
         }) {
        const Quantity quantity = boundedQuantity(each.wanted, each.price, each.gold);
        EXPECT_EQ(quantity.count, each.expected.count) << each.wanted << " at " << each.price;
        EXPECT_EQ(quantity.canAddMore, each.expected.canAddMore) << each.wanted << " at " << each.price;
    }
}

TEST_F(Shop, ItemsAreBoughtInTheChosenQuantity) {
    logIn();
    // At 40 each, 130 gold pays for three (120) but not for four (160), so the upper bound is
    // within reach of a single press.
    devServer().edit([](server::Player& player) { player.account.gold = 130; });
    tap("nav_employ.png");
    tap("employ_buyitemfont.png");
    tap(Thing("购 买").near("新兵礼包"));
    shows("您购买的新兵礼包数量:");
    absent("buyitem_addbtn2.png");
    absent("buyitem_minbtn1.png");
    tap("关 闭");

    tap(Thing("购 买").near("粮草包"));
    // "总价:", the gold icon and the sum stand edge to edge, so each one's place follows from the
    // width of the one before.
    const Rect gold = rectOf(Thing("gold.png").exactly());
    EXPECT_NEAR(rectOf("总价:").right(), gold.x, 0.5);
    EXPECT_NEAR(rectOf(Thing("40").exactly()).x, gold.right(), 0.5);
    // One press goes from 1 to 3, the most the gold allows. The single-step add button is then
    // gone, since nothing more can be added.
    tap("buyitem_addbtn2.png");
    shows(Thing("3").exactly());
    absent("buyitem_addbtn1.png");
    shows(Thing("120").exactly());
    // Back down to the lowest count, 1, and then one up, which gives the 2 that is sent. Two at 40
    // cost 80 and leave 50 of the 130.
    tap("buyitem_minbtn2.png");
    tap("buyitem_addbtn1.png");
    tap("确 定");
    EXPECT_EQ(wire.sent("buygoods")["goodsid"].toInt(), 21006);
    EXPECT_EQ(wire.sent("buygoods")["num"].toInt(), 2);
    shows("购买成功~");
    absent("title_buyitem.png");
    EXPECT_EQ(devServer().account().items.at(21006) >= 2, true);
    EXPECT_EQ(player().getGold(), 50);
    // The 50 gold left do not pay for even one of these, so the refusal comes in place of the
    // quantity box.
    tap(Thing("购 买").near("宝箱礼包"));
    shows("大哥，元宝不足！请充值后继续操作");
    absent("title_buyitem.png");
    EXPECT_EQ(wire.count("shop"), 1);
}

TEST_F(Shop, AGiftPackIconShowsWhatThePackHolds) {
    logIn();
    tap("nav_employ.png");
    tap("employ_buyitemfont.png");
    // The icon is reached by its distance from the pack's name, 100 points to its left, so a new
    // row layout can make this tap miss.
    tap(rectOf("新兵礼包").origin() + Point{-100, 0});
    shows("招贤令");
}

class VipMall : public GameTest {
protected:
    // The points are set before the mall is opened, so its answer is made with them. The default
    // of 12000 is enough for the goods bought here, while 300 falls short of the elite pack's
    // level.
    void openMall(int vipPoints = 12000) {
        logIn();
        devServer().edit([vipPoints](server::Player& player) { player.account.vipPoints = vipPoints; });
        tap("nav_employ.png");
        tap("employ_vipmallfont.png");
    }
};

TEST_F(VipMall, FreeGoodsNeedNoConfirmationAndOthersNameTheirPrice) {
    openMall();
    // The list reaches up to the top bar's lower edge; each goods' VIP mark shows on its icon's top right corner.
    EXPECT_NEAR(scrollViewAbove(nodeOf<LLVipMallCell>())->worldBounds().top(), winSize().height - 220, 0.5);
    const std::optional<desktop::Shown> mark = Thing("vip_mark_righttop.png").near("元宝袋").find();
    // The mark is dereferenced from here on, so the test stops if it was not found.
    ASSERT_TRUE(mark);
    const Rect icon = mark->node->parent()->worldBounds();
    EXPECT_NEAR(mark->rect.right(), icon.right(), 0.5);
    EXPECT_NEAR(mark->rect.top(), icon.top(), 0.5);
    // Bounds alone cannot tell whether another picture is drawn over the mark. The screen is
    // therefore taken with the mark and without it: if the pixel at its middle stays the same,
    // something covers it.
    const Snapshot with = pixels();
    mark->node->setVisible(false);
    const Snapshot without = pixels();
    mark->node->setVisible(true);
    // Places are in points and the snapshot in pixels: a snapshot 1280 wide of a window 640 wide
    // gives 2, and a middle at x 100 is read at pixel 200.
    const float scale = static_cast<float>(with.width) / winSize().width;
    const Point middle = mark->rect.center();
    EXPECT_NE(with.at(static_cast<int>(middle.x * scale), static_cast<int>(middle.y * scale)),
              without.at(static_cast<int>(middle.x * scale), static_cast<int>(middle.y * scale)))
        << "the card's picture covers the mark";
    shows("VIP1可以购买,可以购买0/1次.");
    tap(Thing("购 买").near("元宝袋"));
    // The request is out with no question asked, because the goods cost nothing.
    EXPECT_EQ(wire.sent("buyvipgoods")["goodsid"].toInt(), 1);
    shows("购买成功");
    shows("VIP1可以购买,可以购买1/1次.");
    EXPECT_TRUE(player().getShouldReloadItems());

    tap(Thing("购 买").near("百万银币"));
    wait(0.5);
    shows("确定使用300元宝购买百万银币吗？");
    tap("不 要");
    // Still the one purchase from before: the box opened for the priced goods sent nothing when
    // refused.
    EXPECT_EQ(wire.count("buyvipgoods"), 1);
    tap(Thing("购 买").near("八荒神戟"));
    wait(0.5);
    shows("确定使用3800元宝购买八荒神戟吗？");
    tap(Thing("要").exactly());
    EXPECT_EQ(wire.sent("buyvipgoods")["goodsid"].toInt(), 4);
}

TEST_F(VipMall, APlayerBelowTheLevelIsToldSo) {
    openMall(300);
    tap(Thing("购 买").near("VIP精英礼包"));
    shows("大哥，VIP等级不够，无法购买此道具");
    // The client refuses this by itself, so no request leaves it.
    EXPECT_EQ(wire.count("buyvipgoods"), 0);
}

TEST_F(VipMall, OnlyGoodsWhoseTimeRanOutFetchTheMallAgain) {
    logIn();
    // Three rows differ in their time: one ends after two seconds, one stands at 0 and one has
    // none. Only the first may cause a fetch. The row without a goodsid keeps the texts it was
    // built with, which is where "vip3级限定购买" comes from.
    wire.changeNext("vipshop", [](Json::Value& answer) {
        answer["goods"][0]["time"] = 2;
        answer["goods"][4]["time"] = 0;
        answer["goods"][5].removeMember("time");
        answer["goods"][2].removeMember("goodsid");
    });
    tap("nav_employ.png");
    tap("employ_vipmallfont.png");
    shows("00:00:02");
    EXPECT_EQ(countOf("vip3级限定购买"), 1);
    wait(3.5);
    // The opening and the one countdown that ended; the four seconds after it show that the other
    // two rows ask for nothing.
    EXPECT_EQ(wire.count("vipshop"), 2);
    wait(4);
    EXPECT_EQ(wire.count("vipshop"), 2);
}

TEST_F(VipMall, GoodsThatRunOutWhileAPurchaseIsOutFetchTheMallAllTheSame) {
    logIn();
    wire.changeNext("vipshop", [](Json::Value& answer) { answer["goods"][0]["time"] = 1; });
    tap("nav_employ.png");
    tap("employ_vipmallfont.png");
    // The purchase's answer is held for three seconds while the goods have one second left, so the
    // countdown is sure to end with the request still out.
    holdAnswers();
    tap(Thing("购 买").near("元宝袋"));
    wait(3);
    releaseAnswers();
    shows("购买成功");
    // If the end of the time were dropped while a purchase is out, this would stay at one.
    EXPECT_EQ(wire.count("vipshop"), 2);
}

TEST_F(Shop, AFreeDrawsRowChangesOnTheNextSecondWhenNoCountdownRuns) {
    logIn();
    wire.changeNext("cardshop", [](Json::Value& answer) {
        // With every lasttime gone no offer counts down, so the row's change after the draw cannot
        // lean on a running countdown.
        for (Json::Value& offer : answer["goods"]) offer.removeMember("lasttime");
    });
    tap("nav_employ.png");
    const int offered = countOf("一次免费机会");
    tap(Thing("招 募").nth(0));
    until("继续招募");
    EXPECT_EQ(countOf("一次免费机会"), offered) << "the rows take the cache at the next second";
    wait(1);
    EXPECT_EQ(countOf("一次免费机会"), offered - 1);
    EXPECT_EQ(wire.count("cardshop"), 1);
}

TEST_F(VipMall, ARowWithoutGoodsKeepsItsFirstTextsAndLeavesThePurchaseToTheServer) {
    logIn();
    wire.changeNext("vipshop", [](Json::Value& answer) {
        // Copied out before the list is replaced, since the assignment below drops the old
        // entries; the mall is left with this single row.
        Json::Value goods = answer["goods"][1];
        goods.removeMember("goodsid");
        answer["goods"] = Json::Value(Json::arrayValue);
        answer["goods"].append(goods);
    });
    // A level too low would be refused by the client before anything is sent, so the points are
    // made ample.
    devServer().edit([](server::Player& player) { player.account.vipPoints = 12000; });
    tap("nav_employ.png");
    tap("employ_vipmallfont.png");
    shows("vip3级限定购买");
    // Its first price is 0, so the press buys at once, with the button's first tag.
    tap(Thing("购 买"));
    shows("大哥,这件商品已经下架了");
    // With no goodsid in the row the request carries 0, and the refusal the player sees is the
    // server's.
    EXPECT_EQ(wire.sent("buyvipgoods")["goodsid"].toInt(), 0);
    absent("确定使用");
}

TEST_F(VipMall, TheConfirmationTakesTheTouchesOverRowsRebuiltUnderIt) {
    logIn();
    wire.changeNext("vipshop", [](Json::Value& answer) { answer["goods"][0]["time"] = 1; });
    tap("nav_employ.png");
    tap("employ_vipmallfont.png");
    tap(Thing("购 买").near("百万银币"));
    wait(3);  // the mall is fetched and its rows built again under the box
    // Only if the second fetch has happened were the rows rebuilt under the box, and without that
    // the tap below would prove nothing.
    ASSERT_EQ(wire.count("vipshop"), 2);
    tap(Thing("要").exactly());
    // A touch that fell through to a row's button could add a purchase or send other goods; one
    // request with the goodsid the box was opened for rules out both.
    EXPECT_EQ(wire.count("buyvipgoods"), 1);
    EXPECT_EQ(wire.sent("buyvipgoods")["goodsid"].toInt(), 2);
}

}  // namespace
}  // namespace drel
