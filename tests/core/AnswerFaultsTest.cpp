// Answers that a screen can't use: a success without the members that it needs, and a paid request's lost answer.
#include "activity/shop/ShopState.h"
#include "core/net/Server.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "engine/scene/Director.h"
#include "tests/campaign/CampaignSteps.h"
#include "tests/support/GameTest.h"
#include "ui/card/DrawResults.h"

namespace drel {
namespace {

using ThinAnswers = GameTest;
using LostAnswers = GameTest;

// The tests match this text whole, so it has to equal what the screen shows, character for
// character.
constexpr const char* kRequestError = "大哥，网络连接失败，请稍后再试";  // the failure text of screens that give none

// Has the success code and no other member, so a screen that looks at the code alone would take it
// for a good answer. Tests send it as it is or add one member with with().
const LLJson kBareSuccess(jsonObject({{"code", 1000}}));

void openShop(Tester& tester) {
    tester.tap("nav_employ.png");
    tester.driver.settle();
}

// The first answer for the shop is bare, so the failure text appears and the kept shop value stays
// null. That null is what makes the draws' tab ask again on the second visit, this time with a
// full answer.
TEST_F(ThinAnswers, TheShopsListsAndItsDrawsShowTheFailureTextAndChangeNothing) {
    logIn();
    wire.replaceNext("cardshop", kBareSuccess.value());
    openShop(*this);
    shows(kNetworkFailureNoComma);
    absent("招 募");
    EXPECT_TRUE(shopState().getShopRoleValue().isNull());

    tap("employ_buyitemfont.png");
    tap("employ_buycardfont.png");
    until("一次免费机会");  // the draws' tab asks again, since it holds nothing

    // Read before the draw, because agreeing with the server afterwards would also hold if nobody
    // had been charged. The later check for less gold rules that out.
    const int gold = player().getGold();
    // An empty tid is there, so this answer gets past a check for that member alone and still
    // holds no cards to show.
    wire.replaceNext("buycard", kBareSuccess.with("tid", Json::arrayValue).value());
    tap(Thing("招 募").nth(2));  // ten generals for gold
    until(kNetworkFailureNoComma);
    absent("继续招募");
    EXPECT_EQ(player().getGold(), devServer().account().gold);  // the draw was paid, and the player refreshed
    EXPECT_LT(player().getGold(), gold);
    tap(Thing("招 募").nth(0));  // the next draw is not held up
    until("继续招募");
}

// The failed answer must not be kept as an empty list. Leaving the tab and coming back therefore
// sends a second request, and the count of 2 covers the bad answer and the good one.
TEST_F(ThinAnswers, TheItemShopWithoutItsGoodsStaysEmptyAndAsksAgainNextTime) {
    logIn();
    openShop(*this);
    wire.replaceNext("shop", kBareSuccess.value());
    tap("employ_buyitemfont.png");
    until(kNetworkFailureNoComma);
    absent("购 买");
    EXPECT_TRUE(shopState().getShopItemValue().isNull());

    tap("employ_buycardfont.png");
    tap("employ_buyitemfont.png");
    until("购 买");
    EXPECT_EQ(wire.count("shop"), 2);
}

// Each pass takes one member out of an otherwise full answer, which proves that info and btid are
// each needed. The chapter list must stay usable, so the same chapter is tapped again every time.
TEST_F(ThinAnswers, AChapterWithoutItsStagesStaysOnTheChapterList) {
    logIn();
    markIntroductionsSeen();
    tap("nav_task.png");
    tap("nav_alert_cg_btn.png");
    until("普通关卡");
    wait(0.5);
    for (const char* dropped : {"info", "btid"}) {
        wire.changeNext("taskdetaillist", [dropped](Json::Value& answer) { answer.removeMember(dropped); });
        tap("黄巾之乱");
        until(kRequestError);
        absent("粮草消耗:");
        shows("黄巾之乱");
        // The text has to go before the next pass, or that pass would find the old message and
        // succeed without a new failure.
        untilGone(kRequestError);
    }
    tap("黄巾之乱");
    until("粮草消耗:");
}

TEST_F(ThinAnswers, TheServerListAndTheEntryNeedTheirMembersAndTheGameIsEnteredOnlyWithARole) {
    // Gives back a predicate, which until() can poll and which a plain check calls at once with a
    // second pair of brackets.
    const auto sceneIs = [](int tag) { return [tag] { return director().runningScene()->tag() == tag; }; };
    wire.replaceNext("login", kBareSuccess.value());
    until(kNetworkFailureNoComma, 60);
    shows("尚未选择服务器");
    tap("点击选区");  // the list is asked for again, not shown empty
    tap("三区 虎牢争锋");
    EXPECT_EQ(wire.count("login"), 2);

    // The role data is null in the first pass and a record with nothing but an empty troop in the
    // second. Neither holds a role, so the login scene stays and the role id remains 0.
    for (const Json::Value& roleData : {Json::Value(), jsonObject({{"troop", Json::arrayValue}})}) {
        wire.replaceNext("initrole", kBareSuccess.with("roledata", roleData).value());
        // The message of the failure before this one must be gone first, otherwise the wait after
        // the tap would be met by it.
        untilGone(kNetworkFailureNoComma);
        tap("game_startbtn.png");
        until(kNetworkFailureNoComma);
        EXPECT_TRUE(sceneIs(kSceneTagLogin)());
        EXPECT_EQ(player().getRoleId(), 0u);
    }
    tap("game_startbtn.png");
    until(sceneIs(kSceneTagHome));
    EXPECT_NE(player().getRoleId(), 0u);
}

// The server has charged by the time the answer is lost.
TEST_F(LostAnswers, ALostDrawOrPurchaseShowsWhatTheServerHoldsBeforeAnythingElse) {
    logIn();
    openShop(*this);
    // Waits for the failure text, then checks that gold fell on the server and that the player and
    // the screen show the same sum. The caller's place is handed on, so a failure names the step
    // that called.
    const auto showsTheServersGold = [&](int before, Here here = Here::current()) {
        until(kNetworkFailureNoComma, kPatience, here);
        const int gold = devServer().account().gold;
        EXPECT_LT(gold, before) << "at line " << here.line();
        EXPECT_EQ(player().getGold(), gold) << "at line " << here.line();
        shows(Thing(std::to_string(gold)).exactly(), here);
        // The lost answer may have brought cards, equipment or items, so all three lists have to
        // be marked for loading again.
        EXPECT_TRUE(player().getShouldReloadRoleCard() && player().getShouldReloadEquipCard() &&
                    player().getShouldReloadItems())
            << "at line " << here.line();
        const std::vector<std::string> actions = wire.actions();
        // The refresh must be the last request sent, which also shows that the paid request was
        // not repeated by itself.
        EXPECT_EQ(actions.back(), "refreshroledata") << "at line " << here.line();
        untilGone(kNetworkFailureNoComma, kPatience, here);
    };

    wire.loseNext("buycard");
    int gold = player().getGold();
    tap(Thing("招 募").nth(2));
    showsTheServersGold(gold);
    tap(Thing("招 募").nth(2));  // a second draw is the player's choice, and goes out
    until([&] { return wire.count("buycard") == 2; });
    // The result layer brings its buttons in later than itself, so the tap below has to wait for
    // them.
    until([&] { return nodeOf<LLBuyCardRetLayer2>()->buttonsShown(); });
    tap("继续招募");

    tap("employ_buyitemfont.png");
    wire.loseNext("buygoods");
    // Read again because the draws have lowered it. With the older sum, the check for less gold
    // would pass even if the purchase cost nothing.
    gold = player().getGold();
    tap(Thing("购 买").near("粮草包"));
    tap("确 定");
    showsTheServersGold(gold);
}

}  // namespace
}  // namespace drel
