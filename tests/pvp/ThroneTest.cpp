// The throne on the screen: bets and their summary, replays that end in their overlay, the refresh on the clock and
// what a rebuilt bracket keeps lit.
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "pvp/tournament/LLBattleReplayLayer.h"
#include "pvp/tournament/LLFailWinLayer.h"
#include "pvp/tournament/LLFormationContrastLayer.h"
#include "pvp/tournament/LLHegemonyLayer.h"
#include "pvp/tournament/LLThroneLayer.h"
#include "tests/pvp/ScreenColours.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using Throne = GameTest;

tournament::BracketView& bracketOf(Tester& tester) { return *tester.nodeOf<LLThroneLayer>()->bracket(); }

void openThrone(Tester& tester) {
    tester.tap("nav_pvp.png");
    tester.tap("nav_alert_dj_btn.png");
    tester.until("登  基");
    tester.untilBannersGone();
    tester.wait(0.5);
}

TEST_F(Throne, ABetNamesTheMissingChoiceThenTakesTheSilverAndEndsTheBets) {
    logIn();
    openThrone(*this);
    EXPECT_EQ(countOf(Thing("竞 猜").exactly()), 3) << "the two semi-finals and the final";
    // The match and the players' role ids go back as they came, here as texts.
    wire.changeNext("thronegambleinfo", [](Json::Value& answer) {
        answer["againstid"] = std::to_string(answer["againstid"].asInt());
        for (Json::Value& each : answer["players"]) each["rid"] = std::to_string(each["rid"].asInt());
    });
    tap(bracketOf(*this).geometry().semiButtons[1]);
    until("选择晋级的大哥：");
    const LLJson info = wire.answered("thronegambleinfo");
    ASSERT_TRUE(info["againstid"].isText());

    tap(Thing("wash_point_n.png").nth(2));
    tap(Thing("竞 猜").exactly());
    shows("请选择晋级的大哥");
    const LLJson players = info["players"];
    tap(Thing("选择").exactly().near(players[0]["name"].toText()));
    tap(Thing("选择").exactly().near(players[1]["name"].toText()));
    const int silver = player().getCopper();
    tap(Thing("竞 猜").exactly());
    until("下注成功");
    const LLJson sent = wire.sent("thronegamble");
    EXPECT_EQ(sent["againstid"], info["againstid"]);
    EXPECT_EQ(sent["grade"].toInt(), 2);
    EXPECT_EQ(sent["target"], players[1]["rid"]) << "the second choice replaces the first";
    const int target = sent["target"].toInt();
    EXPECT_EQ(player().getCopper(), silver - info["bet"][2].toInt());

    untilGone("选择晋级的大哥：");
    EXPECT_EQ(countOf(Thing("竞 猜").exactly()), 0);
    const std::string name = target == info["players"][0]["rid"].toInt() ? info["players"][0]["name"].toText()
                                                                         : info["players"][1]["name"].toText();
    shows(Thing(name).near("竞猜大哥:"));
    shows(Thing(strf("%d", info["bet"][2].toInt())).near("竞猜金额:"));
    EXPECT_EQ(wire.count("thronecompete"), 1) << "without asking again";
}

TEST_F(Throne, TheClockRefreshesTheBracketAndALostRefreshGoesHome) {
    logIn();
    openThrone(*this);
    EXPECT_TRUE(bracketOf(*this).litPaths().size() == 4) << "the four quarter-finals are fought";
    background(2 * 3600);  // past two o'clock, when the semi-finals are fought
    until([&] { return wire.count("thronecompete") == 2; });
    wait(1);
    EXPECT_EQ(bracketOf(*this).litPaths().size(), 4u);
    size_t atTheSemiFinals = 0;
    for (const auto& line : bracketOf(*this).litPaths()) atTheSemiFinals += line.size() == 5;
    EXPECT_EQ(atTheSemiFinals, 2u);
    EXPECT_EQ(countOf(Thing("回 放").exactly()), 6);

    wire.loseNext("thronecompete");
    background(6 * 3600);
    until("home_unionbtn.png");
    shows("大哥，网络连接失败，请稍后再试");
}

TEST_F(Throne, AReplayEndsInItsOverlayPlaysAgainAndGoesBackToTheBracket) {
    logIn();
    openThrone(*this);
    tap(bracketOf(*this).geometry().quarterButtons[0]);
    until("查看战斗");
    tap(Thing("查看战斗").nth(0));
    until("跳过战斗");
    const LLJson review = wire.answered("thronebattlereview");
    tap("跳过战斗");
    until("重 播");
    // The loser on the left, the winner on the right.
    const bool firstWon = review["result"].toBool();
    const Rect first = rectOf(Thing(review["username"].toText()).exactly());
    const Rect second = rectOf(Thing(review["rivalusername"].toText()).exactly());
    EXPECT_EQ(first.x > second.x, firstWon);

    tap("重 播");
    until("跳过战斗");
    EXPECT_EQ(wire.sent("thronebattlereview")["battleid"].toInt(), review["battleid"].toInt());
    EXPECT_EQ(wire.count("thronebattlereview"), 2);
    tap("跳过战斗");
    tap("返 回");
    until("登  基");
    EXPECT_EQ(wire.count("thronecompete"), 2);
}

// Names, winners, levels and powers are ordinary texts: the throne's dialogs write all but a fallen hero in yellow.
TEST_F(Throne, ItsDialogsWriteOrdinaryTextsInYellow) {
    logIn();
    openThrone(*this);
    tap(bracketOf(*this).geometry().slots[0]);
    until("throne_formationcontrast.png");
    expectEveryTextIn(nodeOf<LLFormationContrastLayer>(), palette::kValue);
    tap("common_closebtn.png");
    untilGone("throne_formationcontrast.png");

    tap(bracketOf(*this).geometry().quarterButtons[0]);
    until("查看战斗");
    expectEveryTextIn(nodeOf<LLBattleReplayLayer>(), palette::kValue);
    tap(Thing("查看战斗").nth(0));
    until("跳过战斗");
    tap("跳过战斗");
    until("重 播");
    expectEveryTextIn(nodeOf<LLFailWinLayer>(), palette::kValue, {{"阵亡", palette::kRed}});
}

// A bracket of eight, all through the quarter-finals, then one with a slot nobody holds.
Json::Value bracketAnswer(int players) {
    Json::Value group(Json::arrayValue);
    for (int match = 0; match < 4; ++match) {
        group.append(jsonObject({{"round", 1},
                                 {"id", match + 1},
                                 {"state", 1},
                                 {"rid", 2 * match + 1},
                                 {"tid", 10102},
                                 {"username", strf("甲%d", match)},
                                 {"rivalrid", 2 * match + 2},
                                 {"rivaltid", 10103},
                                 {"rivalusername", strf("乙%d", match)},
                                 {"winner", 2 * match + 1}}));
    }
    if (players < 8) group[3]["rivalrid"] = 0;
    return jsonObject({{"time", 100}, {"gambletime", 100}, {"state", 1}, {"group", group}});
}

// A bracket with an empty slot lights nothing of its own: a new screen shows no progress, a rebuilt one keeps its
// previous build's.
TEST_F(Throne, ARebuiltBracketWithAnEmptySlotKeepsThePreviousProgress) {
    logIn();
    auto* fresh = show(LLThroneLayer::create(LLJson(bracketAnswer(7))));
    EXPECT_TRUE(fresh->bracket()->litPaths().empty());
    fresh->removeFromParent();
    auto* throne = show(LLThroneLayer::create(LLJson(bracketAnswer(8))));
    const auto lit = throne->bracket()->litPaths();
    EXPECT_EQ(lit.size(), 4u);
    throne->buildGambleLayer(LLJson(bracketAnswer(7)));
    EXPECT_EQ(throne->bracket()->litPaths(), lit);
    EXPECT_EQ(countOf("common_defaulticon2.png"), 2) << "the empty slot and the centre";
}

// The champion's "回 放" stands half the name's height, half its own and 20 more below the name's top.
TEST_F(Throne, TheChampionsReplayStandsUnderHisName) {
    logIn();
    Json::Value answer = bracketAnswer(8);
    answer["group"].append(jsonObject({{"round", 3},
                                       {"id", 9},
                                       {"state", 1},
                                       {"rid", 1},
                                       {"tid", 10102},
                                       {"username", "甲0"},
                                       {"rivalrid", 5},
                                       {"rivaltid", 10103},
                                       {"rivalusername", "甲2"},
                                       {"winner", 1}}));
    auto* throne = show(LLThroneLayer::create(LLJson(answer)));
    const Point centre = throne->bracket()->geometry().centre;
    // The champion's name and button are the ones on the centre line.
    const auto onCentreLine = [&](const Thing& thing) {
        for (const desktop::Shown& shown : thing.findAll()) {
            if (std::abs(shown.rect.center().x - centre.x) < 1) return shown.rect;
        }
        return Rect{};
    };
    const Rect name = onCentreLine(Thing("甲0").exactly());
    const Rect replay = onCentreLine(Thing("回 放").exactly());
    ASSERT_FALSE(name.isEmpty());
    ASSERT_FALSE(replay.isEmpty());
    EXPECT_FLOAT_EQ(replay.center().y, name.top() - (name.height / 2 + 28 + 20));
}

// A "winner" who is neither player decides his match all the same: a quarter-final not yet fought shows its replay, a
// semi-final neither bet nor replay, and the final's second player stands as champion under the winner's role id.
TEST_F(Throne, AWinnerWhoIsNeitherPlayerStillDecidesTheMatch) {
    logIn();
    Json::Value answer = bracketAnswer(8);
    answer["gamblestate"] = 1;
    answer["group"][0]["state"] = 0;
    answer["group"][0]["winner"] = 99;
    const auto match = [](int round, int id, int rid, int rival) {
        return jsonObject({{"round", round},
                           {"id", id},
                           {"state", 0},
                           {"rid", rid},
                           {"tid", 10102},
                           {"username", strf("甲%d", rid / 2)},
                           {"rivalrid", rival},
                           {"rivaltid", 10103},
                           {"rivalusername", strf("甲%d", rival / 2)},
                           {"winner", 99}});
    };
    answer["group"].append(match(2, 5, 1, 3));
    answer["group"].append(match(3, 7, 1, 5));
    auto* throne = show(LLThroneLayer::create(LLJson(answer)));
    absent("竞 猜");
    EXPECT_EQ(Thing("回 放").exactly().findAll().size(), 4u) << "the four quarter-finals";
    EXPECT_EQ(countOf("common_defaulticon2.png"), 0) << "the centre holds a champion";
    const Point centre = throne->bracket()->geometry().centre;
    bool named = false;
    for (const desktop::Shown& shown : Thing("甲2").exactly().findAll()) {
        named = named || std::abs(shown.rect.center().x - centre.x) < 1;
    }
    EXPECT_TRUE(named) << "the final's second player is its champion";
    tap(centre);
    EXPECT_EQ(wire.sent("troopcompare")["target"].toInt(), 99);
}

// Under either tournament's title, its countdown stands 30 points lower, middle to middle.
TEST_F(Throne, TheCountdownStandsThirtyPointsUnderTheTitle) {
    logIn();
    Json::Value answer = bracketAnswer(8);
    answer["title"] = "第15届登基大典";
    Json::Value fight = answer;
    fight["type"] = 1;
    const std::function<Node*()> screens[] = {[&] { return LLThroneLayer::create(LLJson(answer)); },
                                              [&] { return LLHegemonyLayer::create(LLJson(fight)); }};
    for (const auto& make : screens) {
        Node* screen = show(make());
        const Rect title = Thing("第15届登基大典").exactly().findAll().at(0).rect;
        const Rect countdown = Thing("倒计时: 00:01:40").findAll().at(0).rect;
        EXPECT_FLOAT_EQ(countdown.center().y, title.center().y - 30);
        screen->removeFromParent();
    }
}

// A second off a tick, the background at the next one, and the first tick that finds 0 asks again.
TEST_F(Throne, TheCountdownTakesTheBackgroundAtTheNextTickAndAsksAfterShowingZero) {
    logIn();
    Json::Value answer = bracketAnswer(8);
    show(LLThroneLayer::create(LLJson(answer)));
    shows("倒计时: 00:01:40");
    background(30);
    shows("倒计时: 00:01:40");
    wait(1);
    shows("倒计时: 00:01:09");

    answer["time"] = 2;
    show(LLThroneLayer::create(LLJson(answer)));
    wait(2);
    shows("倒计时: 00:00:00");
    EXPECT_EQ(wire.count("thronecompete"), 0);
    wait(1.5);
    EXPECT_EQ(wire.count("thronecompete"), 1);
}

// "gambletime" at 0 asks again on the tick that finds it, and leaves "time" where it was; a refused answer keeps the
// screen as it stands.
TEST_F(Throne, AnEndedBettingTimeAsksAgainWithoutTakingASecondOffTheClock) {
    logIn();
    const struct {
        int gambleTime;
        double wait;
        const char* shown;
    } cases[] = {{0, 1.5, "倒计时: 00:01:40"}, {1, 2.5, "倒计时: 00:01:39"}, {3, 4.5, "倒计时: 00:01:37"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gambleTime);
        Json::Value answer = bracketAnswer(8);
        answer["gambletime"] = c.gambleTime;
        wire.forget();
        wire.refuseNext("thronecompete", 1001, "还没到时候");
        show(LLThroneLayer::create(LLJson(answer)));
        wait(c.wait);
        EXPECT_EQ(wire.count("thronecompete"), 1);
        shows(c.shown);
        wait(2);
        EXPECT_EQ(wire.count("thronecompete"), 1) << "the tick stays stopped";
        shows(c.shown);
    }
}

TEST_F(Throne, ARefusedBetAndALostWayBackLeaveTheirDialogsAsTheyWere) {
    logIn();
    openThrone(*this);
    tap(bracketOf(*this).geometry().semiButtons[0]);
    until("选择晋级的大哥：");
    tap(Thing("选择").exactly().nth(0));
    tap(Thing("wash_point_n.png").nth(0));
    wire.refuseNext("thronegamble", 1005, "大哥,银币不足");
    tap(Thing("竞 猜").exactly());
    shows("大哥,银币不足");
    shows("选择晋级的大哥：");
    wire.loseNext("thronegamble");
    tap(Thing("竞 猜").exactly());
    until("大哥，网络连接失败，请稍后再试");
    shows("选择晋级的大哥：");
    EXPECT_EQ(wire.count("thronegamble"), 2) << "the same choices go again";
    tap("common_closebtn.png");
    untilGone("选择晋级的大哥：");

    tap(bracketOf(*this).geometry().quarterButtons[1]);
    tap(Thing("查看战斗").nth(0));
    tap("跳过战斗");
    until("重 播");
    wire.loseNext("thronecompete");
    tap("返 回");
    until("大哥，网络连接失败，请稍后再试");
    shows("重 播");
    tap("返 回");
    until("登  基");
}

TEST_F(Throne, APlayerJustPastTheGuideMeetsItsLevelGate) {
    logIn(Profile::pastGuide);
    open(kLayerThrone);
    shows("大哥,登基将在22级开启");
    open(kLayerHegemonyRegistration);
    shows("大哥,争霸将在70级开启");
    EXPECT_EQ(wire.count("thronecompete") + wire.count("competition"), 0);
}

}  // namespace
}  // namespace drel
