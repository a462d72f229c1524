// The dungeons as a player meets them: the activity strip, a dungeon's fight and its return, the countdowns that
// open and close dungeons, the refusals, and the guide of the first visit.
#include "battle/LLBattleScene.h"
#include "campaign/dungeon/DungeonState.h"
#include "campaign/dungeon/LLDungeonsCtrLayer.h"
#include "campaign/dungeon/LLTimeTaskLayer.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "devserver/DevServer.h"
#include "hub/LLNavigationLayer.h"
#include "tests/campaign/CampaignSteps.h"
#include "tests/support/GameTest.h"
#include "tests/support/TextColours.h"
#include "ui/button/LLCellMenu.h"

namespace drel {
namespace {

using Dungeons = GameTest;

// More than an hour is rounded up to whole hours: 90 minutes show as 2. Above 24 hours days are
// shown, and a day counts once it is exceeded, so 48 hours are still 1 and 49 are 2. Below an hour
// the minutes are rounded down but never to 0. A negative time shows its size, and even INT_MIN,
// which has no positive int, must work.
TEST(DungeonCountdown, ShowsDaysHoursOrMinutes) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {3600, "1小时"},    {3601, "2小时"},    {24 * 3600, "24小时"}, {25 * 3600, "1天"},
        {48 * 3600, "1天"}, {49 * 3600, "2天"}, {59, "1分钟"},         {0, "1分钟"},
        {3599, "59分钟"},   {-7200, "2小时"},   {INT_MIN, "24855天"},  {90 * 60, "2小时"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(dungeonCountdownText(seconds), text) << seconds;
}

// The guide of the first visit is behind him, unless a test wants it.
void openDungeons(Tester& tester, bool guided = false) {
    // Set before the screen opens, as the guide would start with it and catch the touches.
    if (!guided) LLAccount::Instance()->saveShouldGuideTimeTask(false);
    tester.tap("nav_task.png");
    tester.tap("nav_alert_zy_btn.png");
    tester.until("塞外马场");
    tester.wait(0.5);  // the panel goes
}

// Finds the page by its tag, which is its index in the strip, and not by its place among the
// children. Null if the screen isn't up or the page isn't there, so callers check it.
LLTimeTaskLayer* shownPage(Tester& tester) {
    auto* screen = tester.nodeOf<LLDungeonsCtrLayer>();
    if (!screen) return nullptr;
    for (Node* page : screen->pageView()->getContainer()->children()) {
        if (page->tag() == screen->selectedIndex()) return dynamic_cast<LLTimeTaskLayer*>(page);
    }
    return nullptr;
}

// Null if there is no page, no such row, or the row isn't a dungeon's.
LLTimeTaskCell* rowOf(Tester& tester, int index) {
    LLTimeTaskLayer* page = shownPage(tester);
    return page ? dynamic_cast<LLTimeTaskCell*>(page->list()->cellAtIndex(index)) : nullptr;
}

// The dungeon as the server has it now.
LLJson askDungeon(Tester& tester, int id) {
    // This goes past the wire, so the tests that count specialtask requests don't see it.
    for (LLJson activity : askAsPlayer(tester, jsonObject({{"action", "specialtask"}}))["task"]) {
        for (LLJson dungeon : activity["content"]) {
            if (dungeon["dunid"].toInt() == id) return dungeon;
        }
    }
    return {};
}

// Sets one member of one dungeon in the cached list.
void changeCached(const char* key, const Json::Value& value, int dungeonId) {
    // Works on a copy and hands it back through the setter. Only the client's list changes: the
    // server keeps its own values, and the next list it sends replaces these.
    Json::Value cached = dungeonState().getDungeonsValue().value();
    for (Json::Value& activity : cached["task"]) {
        for (Json::Value& dungeon : activity["content"]) {
            if (dungeon["dunid"].asInt() == dungeonId) dungeon[key] = value;
        }
    }
    dungeonState().setDungeonsValue(cached);
}

// Only the boss's and the immortal's activities have pictures of their own; every other shows the common gate.
TEST_F(Dungeons, OnlyTheBossAndTheImmortalHaveTheirOwnIcons) {
    logIn();
    openDungeons(*this);
    // Five activities in all: three with the common gate and two with pictures of their own.
    EXPECT_EQ(countOf("timetask_icon.png"), 3);
    EXPECT_EQ(countOf("bosszhan_icon.png"), 1);
    EXPECT_EQ(countOf("zhanxianren_icon.png"), 1);
}

TEST_F(Dungeons, TheDescriptionRowTakesADungeonRowsRoom) {
    logIn();
    openDungeons(*this);
    LLTimeTaskLayer* page = shownPage(*this);
    ASSERT_NE(page, nullptr);
    // Rows are counted up to the first index without a cell. The description is the last one, so
    // at least two are needed to look at the row above it.
    int rows = 0;
    while (page->list()->cellAtIndex(rows)) ++rows;
    ASSERT_GT(rows, 1);
    EXPECT_EQ(page->list()->getContentSize().height, 130.0f * rows);
    const LLDetailTableViewCell* description = page->list()->cellAtIndex(rows - 1);
    // The description lies at the bottom, 118 points high in a space of 130, and the last
    // dungeon's row begins at 130. The list is thus a whole number of rows high.
    EXPECT_EQ(description->bounds(), Rect(0, 0, 640, 118));
    EXPECT_EQ(page->list()->cellAtIndex(rows - 2)->y(), 130);
}

// A name shrinks where it would reach the food icon, and the rewards of an opened row where they would run over its
// panel's border.
TEST_F(Dungeons, ALongNameOrRewardTextShrinksInsideItsRow) {
    logIn();
    openDungeons(*this);
    const std::string name = "塞外马贼劫掠商旅营地";
    const std::string rewards = "银币、银币袋、培养丹、初级炼晶、中级炼晶、铜宝箱、银宝箱、金宝箱";
    changeCached("dunname", name, 50001);
    changeCached("items", rewards, 50001);
    wait(1);  // the page takes the change
    // The hundredth of a point takes up rounding in the scaled width.
    EXPECT_LE(rectOf(Thing(name).exactly()).right(), rectOf(Thing("food.png").near(name)).x + 0.01f);

    // A tap on the name opens the row, and the rewards are shown in its panel. They must keep 20
    // points from the border on both sides.
    tap(Thing(name).exactly());
    until(Thing(rewards).exactly());
    const Rect panel = rectOf("common_frame3.png");
    const Rect shown = rectOf(Thing(rewards).exactly());
    EXPECT_GE(shown.x, panel.x + 20 - 0.01f);
    EXPECT_LE(shown.right(), panel.right() - 20 + 0.01f);
}

TEST_F(Dungeons, AWonDungeonComesBackToItsPageWithOneFightFewer) {
    logIn();
    openDungeons(*this);
    EXPECT_EQ(wire.count("specialtask"), 1);
    tap("洛阳宝库");
    until("西园暗道");
    shows("5");

    tap(Thing("挑 战").near("西园暗道"));
    // The battle is played to its end before the result is sent, so this wait gets a far longer
    // limit.
    until([&] { return wire.count("fightresult") == 1; }, 240);
    EXPECT_EQ(wire.sent("fighting")["type"].toInt(), 2);
    EXPECT_EQ(wire.sent("fighting")["taskid"].toInt(), 50101);
    EXPECT_EQ(wire.sent("fightresult")["type"].toInt(), 2);
    ASSERT_EQ(wire.sent("fightresult")["result"].toInt(), 1) << "a veteran beats the treasury's guards";
    EXPECT_GT(wire.answered("fightresult")["money"].toInt(), 0);
    // Clicks through what follows the battle: a card that lies face down is turned over, anything
    // else goes on with a touch in the middle. Twenty touches are the limit, so a screen that
    // won't go makes the test fail and not hang.
    for (int touch = 0; touch < 20 && !isShown("洛阳宝库"); ++touch) {
        wait(1.5);
        isShown("cardback.png") ? tap(Thing("cardback.png").nth(0)) : tap(winSize().center());
    }
    until("西园暗道");
    EXPECT_EQ(hub().currentType(), kLayerDungeons);
    EXPECT_EQ(nodeOf<LLDungeonsCtrLayer>()->selectedIndex(), 1) << "the page chosen before";
    EXPECT_EQ(wire.count("specialtask"), 1) << "the cached list, with the fight taken off";
    shows("4");
    // The client took the fight off its own list. The server has to have counted the same, or the
    // next list would change the figure.
    EXPECT_EQ(askDungeon(*this, 50101)["fight"].toInt(), 4);
}

// A lost fight answer keeps the page, with the page's own words.
TEST_F(Dungeons, ALostFightAnswerIsToldWithAFullWidthComma) {
    logIn();
    openDungeons(*this);
    tap("洛阳宝库");
    until("西园暗道");
    wire.loseNext("fighting");
    tap(Thing("挑 战").near("西园暗道"));
    until(Thing(kNetworkFailure).exactly());
    EXPECT_EQ(hub().currentType(), kLayerDungeons);
    // The fight never began for the client, so its count stays at 5.
    shows("5");
}

TEST_F(Dungeons, ADungeonsRowWritesItsNameGreenItsCaptionsInTheirColoursAndItsFiguresWhite) {
    logIn();
    openDungeons(*this);
    tap("洛阳宝库");
    until("西园暗道");
    // The figures are read from the server, so the test doesn't depend on the dungeon's cost. They
    // are looked up beside their captions because the same number may stand elsewhere on the page.
    const LLJson dungeon = askDungeon(*this, 50101);
    expectColours({
        {"西园暗道", palette::kGreen},
        {"消耗:", palette::kValue},
        {Thing(dungeon["provender"].toText()).exactly().near("消耗:"), kWhite},
        {"挑战次数:", palette::kValue},
        {Thing(dungeon["fight"].toText()).exactly().near("挑战次数:"), kWhite},
        {"关闭剩余:", palette::kCaption},
        {Thing("分钟").near("关闭剩余:"), kWhite},
        {Thing("挑 战").near("西园暗道"), palette::kValue},
    });
}

TEST_F(Dungeons, ADungeonClosesAndOpensOnTheClockWhileItsPageShows) {
    logIn();
    openDungeons(*this);
    tap("洛阳宝库");
    until("西园暗道");
    shows("关闭剩余:");
    const std::string before = textOf(Thing("分钟").near("关闭剩余:"));
    // After a full minute the countdown has to show another figure without a new list.
    wait(60);
    EXPECT_NE(textOf(Thing("分钟").near("关闭剩余:")), before);
    ASSERT_TRUE(rowOf(*this, 0)->challengeButton()->isEnabled());

    // The clock runs on while the game is in the background. When it comes back the countdown has
    // passed its end, and the page asks for a new list by itself.
    background(20 * 60);  // past twenty past noon, when the tunnel closes until one o'clock
    until([&] { return wire.count("specialtask") == 2; });
    until("开启剩余:");
    shows("3");  // 39 or 38 minutes, as the login took its time
    EXPECT_FALSE(rowOf(*this, 0)->challengeButton()->isEnabled());
    // The button is disabled, so the tap must not send a fight.
    tap(Thing("挑 战").near("西园暗道"));
    EXPECT_EQ(wire.count("fighting"), 0);
    wait(3);
    EXPECT_EQ(wire.count("specialtask"), 2) << "the new list has time left";
}

TEST_F(Dungeons, ACountdownAtZeroAsksEverySecondUntilAnAnswerHasTimeLeft) {
    logIn();
    openDungeons(*this);
    // While answers are held back no new list can replace the zero, so the page has to keep
    // asking.
    holdAnswers();
    changeCached("time", 0, 50001);
    wait(3.5);
    releaseAnswers();
    // One request came from opening the screen. In three and a half seconds at least three more
    // follow.
    EXPECT_GE(wire.count("specialtask"), 1 + 3) << "one a second while none has come";
    const int asked = wire.count("specialtask");
    wait(3);
    EXPECT_EQ(wire.count("specialtask"), asked);
    // The list that came has replaced the zero set above, and that ends the asking.
    EXPECT_GT(dungeonState().getDungeonsValue()["task"][0]["content"][0]["time"].toInt(), 0);
}

TEST_F(Dungeons, TheRefreshWhileAFightIsAskedForLeavesTheFightItsOwnAnswer) {
    logIn();
    openDungeons(*this);
    holdAnswers();
    // Two requests are open at once: the fight, and the list that the other dungeon's zero sets
    // off. Each answer must reach its own asker. If they were mixed up, the battle would get no
    // enemies or the cached list would hold enemydata.
    tap(Thing("挑 战").near("马贼营地"));
    changeCached("time", 0, 50002);
    wait(2);
    releaseAnswers();
    EXPECT_GE(wire.count("specialtask"), 2);
    until([&] { return nodeOf<LLBattleScene>() != nullptr; });
    EXPECT_TRUE(dungeonState().getDungeonsValue()["task"].isArray()) << "the list is no fight";
    EXPECT_FALSE(dungeonState().getDungeonsValue().has("enemydata"));
}

TEST_F(Dungeons, AFightThatCannotBeginSaysWhy) {
    logIn();
    openDungeons(*this);

    // The client looks at its own list first, so without fights left no request goes out.
    changeCached("fight", 0, 50001);
    wait(1);  // the page takes the change
    tap(Thing("挑 战").near("马贼营地"));
    shows("大哥，你的挑战次数不足，请下次再来");
    EXPECT_EQ(wire.count("fighting"), 0);
    wait(3);

    // The food is lowered on both sides, as the client checks its own figure before it asks. The
    // fights are put back below, so that food is the one thing missing.
    devServer().edit([](server::Player& player) { player.account.food = 2; });
    player().setFood(2);
    changeCached("fight", 5, 50001);
    wait(1);
    tap(Thing("挑 战").near("马贼营地"));
    until("购买粮草的机会");
    EXPECT_EQ(wire.count("fighting"), 0);
    tap("不 要");

    // The client's own checks pass this time and the refusal comes from the server. The page
    // answers code 1006 with its own words, not with the text sent along.
    wire.refuseNext("fighting", 1006, "大哥,武将背包已满");
    devServer().edit([](server::Player& player) { player.account.food = 100; });
    player().setFood(100);
    tap(Thing("挑 战").near("马贼营地"));
    until("武将背包已满,先去整理下背包");
}

TEST_F(Dungeons, TheFirstVisitPointsAtTheGuidedActivitiesOnce) {
    logIn();
    openDungeons(*this, true);
    auto* screen = nodeOf<LLDungeonsCtrLayer>();
    ASSERT_NE(screen, nullptr);
    // Three places to point at and six texts: at each place one text asks for a tap on the icon,
    // and the next waits for a touch anywhere.
    EXPECT_EQ(screen->guidePoints().size(), 3u);
    // The flag is cleared as soon as the guide begins, not at its end, so a visit broken off
    // doesn't bring it back.
    EXPECT_FALSE(LLAccount::Instance()->getShouldGuideTimeTask());
    shows("点一下它的图标");

    // The strip is blocked during the guide, and this touch changes neither page nor step.
    tap("洛阳宝库");  // outside the hole
    EXPECT_EQ(screen->selectedIndex(), 0);
    tap(screen->guidePoints()[0]);
    shows("点任意处继续");

    // A list that comes in the middle of the guide keeps its step.
    changeCached("time", 0, 50001);
    // The second request proves that a list was asked for in mid-guide. The points and texts must
    // not be added a second time, or the taps below would go to the wrong step.
    until([&] { return wire.count("specialtask") == 2; });
    EXPECT_EQ(screen->guidePoints().size(), 3u);
    EXPECT_EQ(screen->guideTexts().size(), 6u);
    tap(winSize().center());
    shows("洛阳宝库的暗道");
    tap(screen->guidePoints()[1]);
    tap(winSize().center());
    shows("黄巾宝藏只在");
    tap(screen->guidePoints()[2]);
    tap(winSize().center());
    absent("黄巾宝藏只在");
    tap("南华仙洞");
    EXPECT_EQ(screen->selectedIndex(), 4) << "the strip takes touches again";

    // openDungeons leaves the flag alone here, so it is the first visit that keeps the guide away.
    open(kLayerHome);
    openDungeons(*this, true);
    absent("点一下它的图标");
}

}  // namespace
}  // namespace drel
