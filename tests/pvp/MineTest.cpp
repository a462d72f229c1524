// The crystal mines: digging on a clock, protection in two steps, the yield and what was robbed of it, the record of
// robberies; and robbing other players' mines, paid when the day's robs are used up, with the two lists.
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "model/card/LLCardDataFactory.h"
#include "pvp/mine/LLGrabMineLayer.h"
#include "pvp/mine/LLMineLayer.h"
#include "pvp/mine/LLMiningLayer.h"
#include "pvp/mine/MiningDialogs.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "tests/support/TextColours.h"

namespace drel {
namespace {

// Every page is reached from the mines' menu, which holds both the digging and the robbing button.
// The helpers go through openMines, so they are called once after logIn; a test that changes page
// later taps "返 回" first and then the other button.
class Mines : public GameTest {
protected:
    // The frame of the navigation alert must be gone before the next tap, because the mines' own
    // buttons are tapped straight after this returns.
    void openMines() {
        tap("nav_pvp.png");
        tap("nav_alert_jk_btn.png");
        until("规则说明");
        untilGone("nav_alertframe.png");
    }

    void openDigging() {
        openMines();
        tap("采 矿");
        until("选择一种矿洞进行开采");
    }

    void openRobbery() {
        openMines();
        tap("抢 矿");
        until("最多可获");
    }

    // Longer absences ask for a new login.
    void awayFor(int seconds) {
        // The absence is cut into stays of at most 1200 seconds with a short return after each
        // one. For 3610 seconds that makes 1200, 1200, 1200 and 10; the last round takes the
        // remainder through std::min.
        for (; seconds > 0; seconds -= 1200) {
            background(std::min(seconds, 1200));
            wait(0.1);
        }
    }

    // Rows are looked up by the mine's number, which starts at 1, while the answer's "mines" array
    // starts at 0: rowOf(1) shows mines[0]. The row is fetched anew at each call, so no pointer is
    // kept across answers.
    LLMiningCell* firstRow() { return nodeOf<LLMiningLayer>()->rowOf(1); }
};

TEST(MineTexts, RobberiesAreAgedInWholeDaysHoursOrMinutes) {
    struct Case {
        std::int64_t seconds;
        const char* age;
    };
    // The largest whole unit wins and the rest is dropped: 86399 seconds is one short of a day and
    // gives 23 hours, 3 * 86400 + 5 gives 3 days. Under 60 seconds, zero included, the text is
    // "within a minute" rather than a count.
    for (const Case& c : {Case{3700, "1小时前"}, Case{59, "1分钟内"}, Case{86400, "1天前"}, Case{0, "1分钟内"},
                          Case{60, "1分钟前"}, Case{86399, "23小时前"}, Case{3 * 86400 + 5, "3天前"}}) {
        EXPECT_EQ(robberyAge(c.seconds), c.age) << c.seconds;
    }
}

TEST_F(Mines, EachMineAndEachMineToRobTakesItsRowAndFivePointsUnderIt) {
    logIn();
    openDigging();
    const std::vector<LLMiningCell*> mines = nodesUnder<LLMiningCell>(nodeOf<LLMiningLayer>());
    ASSERT_GT(mines.size(), 3u);
    // The braces make a vector of one element, the height of the content; the tops follow it.
    // Heights count from the bottom, so with four mines the content is 580 and the tops are 580,
    // 435, 290 and 145.
    std::vector<float> places{145.0f * mines.size()};
    for (std::size_t i = 0; i < mines.size(); ++i) places.push_back(145.0f * (mines.size() - i));
    EXPECT_EQ(contentAndTops(mines), places);

    tap("返 回");
    tap("抢 矿");
    until("最多可获");
    const std::vector<LLGrabMineCell*> robbed = nodesUnder<LLGrabMineCell>(nodeOf<LLGrabMineLayer>());
    ASSERT_GT(robbed.size(), 3u);
    EXPECT_EQ(contentAndTops(robbed),
              rowsWithGapAfterEach(std::vector<float>(robbed.size(), 140), 5, scrollViewAbove(robbed[0])->height()));
}

// A mine to rob keeps its button 20 points in from the row's right end, and a protected one its "免战:" 80 points
// left of where the button stands.
TEST_F(Mines, AProtectedMineToRobShowsItsProtection80PointsLeftOfItsButton) {
    logIn();
    // The change waits for the next answer of that name, so it has to be set before the page is
    // opened and asks for its list.
    wire.changeNext("minerobInfo", [](Json::Value& answer) {
        answer["minestorob"][0]["pstate"] = 2;
        answer["minestorob"][0]["ptime"] = 600;
    });
    openRobbery();
    const std::vector<LLGrabMineCell*> rows = nodesUnder<LLGrabMineCell>(nodeOf<LLGrabMineLayer>());
    ASSERT_FALSE(rows.empty());
    const Rect row = rows[0]->worldBounds();
    const float scale = row.width / LLGrabMineCell::kSize.width;  // a list may show its rows shrunk
    // The list may scale its rows, so distances on the screen are divided by the scale before they
    // are compared with the row's own points.
    const Rect caption = rectOf(Thing("免战:").exactly());
    // Counted from the row's right end: 20 points of margin, 140 of button and 80 more give the
    // caption's left edge.
    EXPECT_NEAR((caption.x - row.x) / scale, LLGrabMineCell::kSize.width - 20 - 140 - 80, 0.5);
    // The first title found may belong to another row, since a protected row offers no "抢". Only
    // horizontal distances are compared, and the buttons stand in one column.
    const Rect title = rectOf(Thing("抢").exactly().nth(0));  // in the middle of its 140-point button
    EXPECT_NEAR((row.right() - title.center().x) / scale, 20 + 70, 0.5);
}

TEST_F(Mines, ADigRunsOnItsClockIsProtectedInTwoStepsAndYieldsItsCrystals) {
    logIn();
    openDigging();
    shows("3/3");
    shows("90级或者vip8开启");
    tap(Thing("开 采").near("青晶矿洞"));
    shows("开始采矿");
    EXPECT_EQ(wire.sent("minedig")["mineid"].toInt(), 1);
    shows("2/3");
    // A full hour is 3600 seconds; one tick may already have passed when the row is read.
    EXPECT_GE(firstRow()->digSeconds(), 3599);

    // The first tap only asks, with type 0, and the answer brings up the question. Only the
    // confirmation sends type 1 and pays, which is why the gold is read between the two.
    tap("免 战");
    until("确 定");
    EXPECT_EQ(wire.sent("mineprotect")["type"].toInt(), 0);
    shows("免战牌");
    const int gold = player().getGold();
    tap("确 定");
    until("免战:");
    EXPECT_EQ(wire.sent("mineprotect")["type"].toInt(), 1);
    EXPECT_EQ(wire.sent("mineprotect")["mineid"].toInt(), 1);
    // Gold pays here; an account that holds item 21073 would give that up instead, as the server's
    // own test shows.
    EXPECT_EQ(player().getGold(), gold - 20);
    absent("免 战");

    // Ten seconds more than the hour's dig, so that the clock has surely run out when the game
    // comes back.
    awayFor(3610);
    until("领 取", 3);
    EXPECT_EQ(firstRow()->digState(), LLMiningCell::kFinished);
    const int crystals = devServer().account().amountOf(21024);
    tap("领 取");
    until("mining_result_title.png");
    // The whole yield of ten arrives because the dig was protected.
    shows(Thing("10").exactly());
    // The crystals are counted in the server's account, not in the client's copy. The client is
    // only marked to reload its items.
    EXPECT_EQ(devServer().account().amountOf(21024), crystals + 10);
    EXPECT_TRUE(player().getShouldReloadItems());
    // The row goes back to idle as soon as the result arrives, while the result's dialog is still
    // open.
    EXPECT_EQ(firstRow()->digState(), LLMiningCell::kIdle);
    EXPECT_EQ(firstRow()->protectState(), LLMiningCell::kProtectionOver);
}

TEST_F(Mines, AnUnprotectedDigIsRobbedByTheInventedAndTheRecordSaysWho) {
    logIn();
    openDigging();
    tap(Thing("开 采").near("金晶矿洞"));
    until("开采剩余:");
    // This mine takes four hours to dig, and the extra minute puts the return past its end.
    awayFor(4 * 3600 + 60);
    until("领 取", 3);
    tap("领 取");
    until("mining_result_title.png");
    const LLJson result = wire.answered("minedigresult");
    // What was robbed is taken out of the yield of 6, so the two numbers add up to it whether or
    // not anyone came.
    EXPECT_EQ(result["num"].toInt() + result["berobnum"].toInt(), 6);
    tap("common_closebtn.png");
    tap("被抢记录");
    until("begrabbed_record_title.png");
    const LLJson records = wire.answered("minerobrecord")["robrecord"];
    // Both outcomes are accepted: the record must name the robber if something was taken, and
    // otherwise show its text for an empty list.
    if (result["berobnum"].toInt() > 0) {
        ASSERT_FALSE(records.empty());
        shows(records[0]["enemyname"].toText());
        shows("抢夺了你");
    } else {
        shows("还没有人抢过大哥的矿");
    }
}

// A robbery's age stands 30 points in from the right end of its row, which is as wide as the dialog.
TEST_F(Mines, ARobberysAgeStandsThirtyPointsInFromItsRowsEnd) {
    logIn();
    wire.changeNext("minerobrecord", [](Json::Value& answer) {
        Json::Value record;
        record["enemyname"] = "曹仁";
        record["enemylv"] = 30;
        // The server sends an age in seconds, not a point in time: 7300 / 3600 gives two whole
        // hours.
        record["dateline"] = 7300;
        record["icon"] = "crystal.png";
        record["num"] = "12";
        // The list is replaced rather than added to, so that exactly one row is there to be
        // measured.
        answer["robrecord"] = Json::Value(Json::arrayValue);
        answer["robrecord"].append(record);
    });
    openDigging();
    tap("被抢记录");
    until("2小时前");
    const std::vector<LLTableViewCell*> rows = nodesUnder<LLTableViewCell>(nodeOf<LLGrabbedRecordAlert>());
    ASSERT_EQ(rows.size(), 1u);
    const Rect row = rows[0]->worldBounds();
    EXPECT_NEAR(row.right() - rectOf("2小时前").right(), 30, 0.5);
    // The age is centred on the same line as the robber's name.
    EXPECT_NEAR(rectOf("2小时前").center().y, rectOf("曹仁").center().y, 0.5);
}

// Countdowns, the dialogs' captions, the shield's use and a robbery's age are ordinary texts too.
TEST_F(Mines, EveryTextOfTheRowsAndDialogsIsInTheYellowOfItsTexts) {
    logIn();
    wire.changeNext("mineinfo", [](Json::Value& answer) {
        Json::Value& mines = answer["mines"];
        // State 2 is a running dig and 3 a finished one. The server would not let two digs run at
        // once, but the page draws what it is told, so all kinds of row can be seen together.
        for (const int index : {0, 1, 2}) mines[index]["state"] = index == 2 ? 3 : 2;
        mines[0]["time"] = 100;
        mines[0]["pstate"] = 2;
        mines[0]["ptime"] = 50;
        mines[1]["time"] = 200;
        // The second dig runs unprotected, which leaves one "免 战" button on the page to tap
        // further down.
        mines[1]["pstate"] = 1;
    });
    openDigging();
    // These texts are read before the first tick can change them: 100 seconds stand as 01:40 and
    // 50 as 00:50.
    expectColours({
        {"选择一种矿洞进行开采", palette::kValue},
        {"(同一时间内只能开采一个)", palette::kRed},
        {Thing("开采剩余:").nth(0), palette::kValue},
        {"01:40", palette::kValue},
        {"免战:", palette::kValue},
        {"00:50", palette::kValue},
    });

    // Here the whole answer is given instead of a changed one. The digs exist only in the altered
    // list, so the server has none to protect or to pay out.
    wire.replaceNext("mineprotect", jsonObject({{"code", 1000}, {"buy", "是否使用1个免战牌,让矿洞免战1小时?"}}));
    tap("免 战");
    until("确 定");
    // The shield's name and description come from the card data, so the check follows the
    // catalogue when its texts change.
    LLBaseCardData* shield = LLCardDataFactory::Instance()->getCardData(21073);
    expectColours({
        {"是否使用1个免战牌", palette::kValue},
        {Thing(shield->getCardName()).exactly(), palette::kValue},
        {Thing(shield->getDesc()).exactly(), palette::kValue},
    });
    tap("取 消");

    // The yield and the robbed amount differ, 7 and 2, so that each number can be found by its
    // exact text.
    wire.replaceNext("minedigresult", jsonObject({{"code", 1000},
                                                  {"mineid", 3},
                                                  {"minename", "赤晶矿洞"},
                                                  {"icon", "crystal.png"},
                                                  {"num", 7},
                                                  {"berobnum", 2}}));
    tap("领 取");
    until("mining_result_title.png");
    expectColours({
        {"矿洞:", palette::kValue},
        {"赤晶矿洞", palette::kValue},
        {"获得:", palette::kValue},
        {Thing("7").exactly(), palette::kValue},
        {"被抢:", palette::kValue},
        {Thing("2").exactly(), palette::kValue},
    });
    tap("common_closebtn.png");

    wire.changeNext("minerobrecord", [](Json::Value& answer) {
        answer["robrecord"] = Json::Value(Json::arrayValue);
        answer["robrecord"].append(jsonObject(
            {{"enemyname", "曹仁"}, {"enemylv", 30}, {"dateline", 7300}, {"icon", "crystal.png"}, {"num", "12"}}));
    });
    tap("被抢记录");
    until("2小时前");
    expectColours({
        {"曹仁", palette::kValue},
        {Thing("30").exactly(), palette::kValue},
        {"2小时前", palette::kValue},
        {"抢夺了你", palette::kValue},
        {Thing("12").exactly(), palette::kValue},
    });
}

TEST_F(Mines, ACountdownTicksDownToZeroAndFinishesOnTheNextTick) {
    logIn();
    wire.changeNext("mineinfo", [](Json::Value& answer) {
        answer["mines"][0]["state"] = 2;
        answer["mines"][0]["time"] = 5;
        answer["mines"][0]["pstate"] = 2;
        answer["mines"][0]["ptime"] = 2;
    });
    openDigging();
    shows("00:05");  // at once, before the first tick
    // Five ticks lead from 00:05 to 00:00, each shown for its second. The format has one digit
    // after the fixed zero and so holds only below ten seconds.
    for (int seconds = 4; seconds >= 0; --seconds) {
        wait(1);
        shows(strf("00:0%d", seconds));
    }
    // The protection of two seconds has ended during the loop, and the button that asks for a new
    // one is back.
    EXPECT_EQ(firstRow()->protectState(), LLMiningCell::kProtectionOver);
    shows("免 战");
    // At 00:00 the dig still counts as running; it takes a sixth tick to finish it and offer the
    // yield.
    EXPECT_EQ(firstRow()->digState(), LLMiningCell::kDigging);
    wait(1);
    EXPECT_EQ(firstRow()->digState(), LLMiningCell::kFinished);
    shows("领 取");
}

TEST_F(Mines, TheBackgroundShortensTheDigAndTheProtectionOnlyWhileProtected) {
    logIn();
    wire.changeNext("mineinfo", [](Json::Value& answer) {
        answer["mines"][0]["state"] = 2;
        answer["mines"][0]["time"] = 30;
        answer["mines"][0]["pstate"] = 2;
        answer["mines"][0]["ptime"] = 100;
        // The second mine is idle, yet has seconds left on both clocks, to show which of them an
        // absence touches.
        answer["mines"][1]["state"] = 1;
        answer["mines"][1]["time"] = 50;
        answer["mines"][1]["ptime"] = 100;
        answer["mines"][1]["pstate"] = 2;
    });
    openDigging();
    background(40);
    wait(0.1);
    // 30 seconds less 40 stops at zero instead of going negative, while the protection falls from
    // 100 to 60.
    EXPECT_EQ(firstRow()->digSeconds(), 0);
    EXPECT_EQ(firstRow()->protectSeconds(), 60);
    LLMiningCell* idle = nodeOf<LLMiningLayer>()->rowOf(2);
    EXPECT_EQ(idle->digSeconds(), 10) << "dig seconds fall in any state";
    // The idle row keeps its 100 seconds although its pstate is 2 as well.
    EXPECT_EQ(idle->protectSeconds(), 100);
    // Coming back only shortens the clock. The change to finished is left to the next tick, so a
    // little over a second has to pass.
    wait(1.1);
    EXPECT_EQ(firstRow()->digState(), LLMiningCell::kFinished);
}

TEST_F(Mines, NoDigsLeftIsRefusedHereAndABuyTextIsConfirmedForTheSameMine) {
    logIn();
    wire.changeNext("mineinfo", [](Json::Value& answer) { answer["digtimes"] = 4; });
    openDigging();
    // The count is the three digs of the day less those used, 3 - 4, and is shown without a lower
    // limit.
    shows("-1/3");
    tap(Thing("开 采").nth(0));
    shows("大哥，您今日的采矿次数已经用完");
    // The client refuses by itself: no request goes out.
    EXPECT_EQ(wire.count("minedig"), 0);

    // Leaving the page and entering it again asks for the mines anew; the change was good for one
    // answer, so the true 3/3 returns.
    tap("返 回");
    until("规则说明");
    tap("采 矿");
    until("3/3");
    tap(Thing("开 采").near("紫晶矿洞"));
    until("开采剩余:");
    // The server's own text is shown as the question, and confirming it must still name mine 2,
    // the one whose button was tapped.
    wire.changeNext("mineprotect", [](Json::Value& answer) { answer["buy"] = "要花钱了"; });
    tap("免 战");
    until("要花钱了");
    tap("确 定");
    until("免战:");
    EXPECT_EQ(wire.sent("mineprotect")["mineid"].toInt(), 2);
    EXPECT_EQ(wire.sent("mineprotect")["type"].toInt(), 1);

    // Digs are left this time, so the request does go out, and the server's refusal is shown word
    // for word.
    wire.refuseNext("minedig", 1001, "大哥,同一时间内只能开采一个矿洞");
    tap(Thing("开 采").near("青晶矿洞"));
    shows("大哥,同一时间内只能开采一个矿洞");
}

TEST_F(Mines, ADigAnsweredWithoutItsMineStillCountsAndChangesNoRow) {
    logIn();
    openDigging();
    // Without its number the answer cannot be matched to a row. The dig is still taken off the
    // day's count, and the first row stays idle.
    wire.changeNext("minedig", [](Json::Value& answer) { answer.removeMember("mineid"); });
    tap(Thing("开 采").near("青晶矿洞"));
    shows("开始采矿");
    shows("2/3");
    EXPECT_EQ(firstRow()->digState(), LLMiningCell::kIdle);
}

TEST_F(Mines, APictureNameFromTheServerStaysAmongTheGamesPictures) {
    logIn();
    wire.changeNext("mineinfo", [](Json::Value& answer) {
        // One name is a relative path and the other an absolute one, so both forms are tried.
        answer["mines"][0]["icon"] = "../../../etc/hostname";
        answer["mines"][1]["icon"] = "/etc/hostname";
    });
    openDigging();
    absent("../../../etc/hostname");
    absent("/etc/hostname");
    shows("tempermaterial_21026.png");
}

TEST_F(Mines, ARobIsAFightWhoseReportReopensTheListWithItsGain) {
    logIn();
    openRobbery();
    shows("5/5");
    LLJson target;
    // Only a target without protection can be robbed; the null check keeps the first one found.
    for (LLJson record : wire.answered("minerobInfo")["minestorob"]) {
        if (record["ptime"].toInt() == 0 && target.isNull()) target = record;
    }
    ASSERT_TRUE(target.isObject());
    tap(Thing("抢").exactly().near(target["username"].toText()));
    EXPECT_EQ(wire.sent("minerob")["robid"].toInt(), target["robid"].toInt());
    EXPECT_EQ(wire.sent("minerob")["type"].toInt(), 0);
    // The fight has to be played out before its report is sent, hence the long limit. Both
    // conditions are needed: the list's caption was already there before the fight.
    until([&] { return wire.count("minerobresult") == 1 && isShown("最多可获"); }, 400);
    const LLJson report = wire.sent("minerobresult");
    EXPECT_EQ(report["robid"].toInt(), target["robid"].toInt());
    shows("4/5");
    // The fight may end either way. The robbery is taken off the day's count in both cases, but
    // the message and the target's leaving the list are checked only after a win.
    if (report["result"].toText() == "win") {
        until("恭喜大哥成功抢夺");
        absent(target["username"].toText());
    }
}

TEST_F(Mines, WithTheDaysRobsUsedUpOneMoreIsBoughtAfterAQuestion) {
    logIn();
    wire.changeNext("minerobInfo", [](Json::Value& answer) {
        // Seven robs of five would leave -2, but this page shows 0/5, unlike the digging page,
        // whose count goes below zero.
        answer["times"] = 7;
        // With no row protected, the first "抢" on the page belongs to the first record, whose
        // robid is compared below.
        for (Json::Value& record : answer["minestorob"]) record["ptime"] = 0;
    });
    openRobbery();
    shows("0/5");
    const int robid = wire.answered("minerobInfo")["minestorob"][0]["robid"].toInt();
    tap(Thing("抢").exactly().nth(0));
    until("是否花费20元宝再进行抢夺");
    EXPECT_EQ(wire.count("minerob"), 0);
    tap("取 消");
    untilGone("是否花费20元宝再进行抢夺");
    EXPECT_EQ(wire.count("minerob"), 0);
    tap(Thing("抢").exactly().nth(0));
    tap("确 定");
    until([&] { return wire.count("minerob") == 1; });
    // Type 1 marks the robbery as bought; the free one in the test above was sent with type 0.
    EXPECT_EQ(wire.sent("minerob")["type"].toInt(), 1);
    EXPECT_EQ(wire.sent("minerob")["robid"].toInt(), robid);
}

TEST_F(Mines, TheListKindSwitchesAsItIsAskedForAndStaysSwitchedOnARefusalOrAFailure) {
    logIn();
    openRobbery();
    auto* screen = nodeOf<LLGrabMineLayer>();
    // The ordinary list is already shown, so its button asks for nothing and the count stays at
    // the opening's one request.
    tap("普通矿洞");
    wait(0.3);
    EXPECT_EQ(wire.count("minerobInfo"), 1);
    // Holding the answer back shows that the kind changes at the tap and not when the list
    // arrives.
    holdAnswers();
    tap("仇家矿洞");
    EXPECT_EQ(screen->listKind(), LLGrabMineLayer::kEnemy);
    releaseAnswers();
    wait(0.3);
    EXPECT_EQ(wire.sent("minerobInfo")["type"].toText(), "enemy");

    wire.refuseNext("minerobInfo", 1001, "大哥,稍后再来");
    tap("普通矿洞");
    shows("大哥,稍后再来");
    EXPECT_EQ(screen->listKind(), LLGrabMineLayer::kNormal);
    // The refused request was the third. The kind stayed on the ordinary list, so tapping it again
    // sends no fourth.
    tap("普通矿洞");
    wait(0.3);
    EXPECT_EQ(wire.count("minerobInfo"), 3) << "the ordinary list counts as asked for";
    wire.loseNext("minerobInfo");
    tap("仇家矿洞");
    shows("大哥，你的网络不给力啊");
    EXPECT_EQ(screen->listKind(), LLGrabMineLayer::kEnemy);
    // Refreshing asks for the kind that is now switched on, even though its first request was
    // lost.
    tap("刷 新");
    wait(0.3);
    EXPECT_EQ(wire.sent("minerobInfo")["type"].toText(), "enemy");
}

TEST_F(Mines, AProtectionOfOneSecondEndsAtTheNextTickAndAListNeverChangesThePrice) {
    logIn();
    wire.changeNext("minerobInfo", [](Json::Value& answer) {
        answer["minestorob"][0]["pstate"] = 2;
        answer["minestorob"][0]["ptime"] = 1;
        answer["minestorob"][1]["pstate"] = 2;
        answer["minestorob"][1]["ptime"] = 0;
        // The other protections are cleared so that none of them can end during the wait and spoil
        // the count of one more button.
        for (int k = 2; k < static_cast<int>(answer["minestorob"].size()); ++k) answer["minestorob"][k]["ptime"] = 0;
        answer["reward"] = jsonObject({{"tid", 21026}, {"num", 2}});
    });
    openRobbery();
    until("恭喜大哥成功抢夺高级炼晶x2");
    const int robbable = countOf(Thing("抢").exactly());
    shows("00:01");
    wait(1.1);
    absent("00:01");
    EXPECT_EQ(countOf(Thing("抢").exactly()), robbable + 1);
    // The tick also changes the record the page keeps, from pstate 2 to 1, not just what is drawn.
    EXPECT_EQ(nodeOf<LLGrabMineLayer>()->shownList()[0]["pstate"].toInt(), 1);

    wire.changeNext("minerobInfo", [](Json::Value& answer) {
        // All five robs are used, because the question with the price comes only then.
        answer["times"] = 5;
        answer["cost"] = 999;
        answer["reward"] = jsonObject({{"tid", 21024}, {"num", 9}});
    });
    tap("刷 新");
    until("0/5");
    // A gain is announced when the list is opened, but not when one comes with a refresh.
    absent("恭喜大哥成功抢夺初级炼晶x9");
    tap(Thing("抢").exactly().nth(0));
    // The answer's cost of 999 has no effect on the question, which still names 20.
    until("是否花费20元宝再进行抢夺");
}

}  // namespace
}  // namespace drel
