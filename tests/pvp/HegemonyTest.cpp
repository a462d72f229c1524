// The hegemony on the screen: players of two servers with one role id, the clock and its refresh, the worth list's
// bets, and the ways back from the reports' replays.
#include "devserver/DevServer.h"
#include "devserver/features/tournament/Hegemony.h"
#include "hub/LLNavigationLayer.h"
#include "pvp/tournament/HegemonyReports.h"
#include "pvp/tournament/HegemonySeason.h"
#include "pvp/tournament/LLBattleReplayLayer.h"
#include "pvp/tournament/LLFailWinLayer.h"
#include "pvp/tournament/LLHegemonyLayer.h"
#include "pvp/tournament/LLHegemonyWorthListLayer.h"
#include "pvp/tournament/RulePages.h"
#include "tests/pvp/HegemonySteps.h"
#include "tests/pvp/ScreenColours.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "tests/support/Places.h"

namespace drel {
namespace {

using Hegemony = GameTest;

// Eight players; role 7 is on server 2 in the first slot and on server 1 in the last, and the one of server 2 wins
// everything.
Json::Value fightObject(int state, int time) {
    Json::Value group(Json::arrayValue);
    // A result of 1 gives every match to the rid side, so slots 0, 2, 4 and 6 win their
    // quarter-finals.
    for (int match = 0; match < 4; ++match) {
        group.append(jsonObject({{"round", 3},
                                 {"againstid", match + 1},
                                 {"result", 1},
                                 {"rid", 10 + match},
                                 {"service", 1},
                                 {"tid", 10102},
                                 {"username", strf("甲%d", match)},
                                 {"servicename", "一区"},
                                 {"rivalrid", 20 + match},
                                 {"rivalservice", 1},
                                 {"rivaltid", 10103},
                                 {"rivalusername", strf("乙%d", match)},
                                 {"rivalservicename", "一区"}}));
    }
    group[0]["rid"] = 7;
    group[0]["service"] = 2;
    group[0]["servicename"] = "二区";
    group[3]["rivalrid"] = 7;
    // One semi-final is enough: it takes role 7 of server 2 on to the final. The final is appended
    // last, at index 5, where the test without servers looks for it.
    group.append(jsonObject({{"round", 2},
                             {"againstid", 5},
                             {"result", 1},
                             {"rid", 7},
                             {"service", 2},
                             {"tid", 10102},
                             {"rivalrid", 11},
                             {"rivalservice", 1},
                             {"rivaltid", 10102}}));
    group.append(jsonObject({{"round", 1},
                             {"againstid", 7},
                             {"result", 1},
                             {"rid", 7},
                             {"service", 2},
                             {"tid", 10102},
                             {"username", "甲0"},
                             {"servicename", "二区"},
                             {"rivalrid", 12},
                             {"rivalservice", 1},
                             {"rivaltid", 10102}}));
    return jsonObject({{"type", 1},
                       {"btitle", "天榜争霸"},
                       {"seasonid", 2},
                       {"groupid", 21},
                       {"time", time},
                       {"state", state},
                       {"title", "第3届"},
                       {"group", group}});
}

TEST_F(Hegemony, TellsPlayersOfTwoServersWithOneRoleIdApart) {
    logIn();
    auto* hegemony = show(LLHegemonyLayer::create(LLJson(fightObject(2, 0))));
    const auto& lit = hegemony->bracket()->litPaths();
    // One line for each quarter-final's winner, in the order of the slots, so index 0 is the
    // champion's.
    ASSERT_EQ(lit.size(), 4u);
    EXPECT_EQ(lit[0].size(), 6u) << "the champion of server 2 reaches the centre";
    EXPECT_EQ(hegemony->progress()[7].level, 0) << "his namesake of server 1 lost";
    shows(Thing("二区").near("甲0"));

    const tournament::BracketGeometry geometry = hegemony->bracket()->geometry();
    // The refusal keeps the bracket on the screen, so that the centre can be pressed next. What
    // counts here is the request: slot 7 must ask for server 1 and the centre for server 2, with
    // the same role id.
    wire.refuseNext("competetroopcompare", 1001, "大哥,找不到这位玩家");
    tap(geometry.slots[7]);
    EXPECT_EQ(wire.sent("competetroopcompare")["target"].toInt(), 7);
    EXPECT_EQ(wire.sent("competetroopcompare")["tarservice"].toInt(), 1);
    wire.refuseNext("competetroopcompare", 1001, "大哥,找不到这位玩家");
    tap(geometry.centre);
    EXPECT_EQ(wire.sent("competetroopcompare")["tarservice"].toInt(), 2);
    EXPECT_EQ(wire.count("competetroopcompare"), 2);
}

// The final's record names no server: its players are found by their role ids.
TEST_F(Hegemony, AFinalWithoutServersLightsTheChampionsWholePathAndHisIconAsks) {
    logIn();
    Json::Value fight = fightObject(2, 0);
    // A reference, so that the fields are removed from the fight itself before the layer is made
    // from it.
    Json::Value& final = fight["group"][5];
    final.removeMember("service");
    final.removeMember("rivalservice");
    auto* hegemony = show(LLHegemonyLayer::create(LLJson(fight)));
    const auto& lit = hegemony->bracket()->litPaths();
    ASSERT_EQ(lit.size(), 4u);
    EXPECT_EQ(lit[0].size(), 6u);
    // Without a server the first drawn player of that role id is taken. Role 7 stands in slot 0
    // and in slot 7, so the champion's third win goes to slot 0.
    EXPECT_EQ(hegemony->progress()[0].level, 3);

    wire.refuseNext("competetroopcompare", 1001, "大哥,找不到这位玩家");
    tap(hegemony->bracket()->geometry().centre);
    EXPECT_EQ(wire.count("competetroopcompare"), 1);
    EXPECT_EQ(wire.sent("competetroopcompare")["target"].toInt(), 7);
    // The record of the final cannot supply this 2; it comes from the player found in slot 0.
    EXPECT_EQ(wire.sent("competetroopcompare")["tarservice"].toInt(), 2);
}

TEST_F(Hegemony, OutsideItsCountingStateTheClockNeitherShowsNorAsks) {
    logIn();
    // The layer is made directly, without a request, so the count of "competition" starts at 0.
    // The wait of 600 is longer than the 500 given, so a clock that ran unseen would have asked by
    // the end.
    show(LLHegemonyLayer::create(LLJson(fightObject(0, 500))));
    absent("倒计时");
    wait(600);
    EXPECT_EQ(wire.count("competition"), 0);
}

// The sign-up's time loses a second a tick and the background at the next one, and at 0 it stops and asks nothing.
TEST_F(Hegemony, TheSignUpTakesTheBackgroundAtTheNextTickAndStopsAtZero) {
    logIn();
    // After one tick 29 seconds are left. Then 100 pass in the background: the text stays at 29
    // until the next tick, which takes them off together. The result would be below zero and is
    // shown as 00:00:00.
    show(LLHegemonyRegistrationLayer::create(
        LLJson(jsonObject({{"time", 30}, {"state", 1}, {"seasonid", 1}, {"title", "天下"}}))));
    shows("00:00:30");
    wait(1);
    shows("00:00:29");
    background(100);
    shows("00:00:29");
    wait(1);
    shows("00:00:00");
    wait(3);
    shows("00:00:00");
    // The bracket's clock asks for the competition again when it runs out; the sign-up's must not.
    EXPECT_EQ(wire.count("competition"), 0);
}

// Five of the longest names, each with a server of six characters: every tag at 25 points under its own name, and
// nothing of one entry on another's or past the panel.
TEST_F(Hegemony, LastSeasonsListKeepsEveryNameAndTagApart) {
    logIn();
    const char* names[] = {"WWWWWWWWWW", "六个汉字名字", "mmmmmmmmmm", "关羽张飞赵云", "MMMMMMMMMM"};
    const char* servers[] = {"一区 桃园结义", "二区 长坂雄风", "三区 虎牢争锋", "四区 官渡鏖兵", "五区 赤壁烽火"};
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < 5; ++i) list.append(jsonObject({{"username", names[i]}, {"servicename", servers[i]}}));
    show(LLHegemonyListLayer::create(LLJson(jsonObject({{"type", 3}, {"list", list}}))));
    shows("进入天榜的大哥");
    const Rect panel = rectOf("common_titlebg_transparent.png");
    // Measured from a fresh label at 25 points. A tag that had been shrunk to fit its column would
    // be lower than this.
    const float tagHeight = ui::label("(一区)", 25).get()->size().height;
    std::vector<Rect> boxes;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        const Rect name = rectOf(Thing(names[i]).exactly());
        const Rect tag = rectOf(Thing(strf("(%s)", servers[i])).exactly());
        EXPECT_FLOAT_EQ(tag.height, tagHeight);
        EXPECT_FLOAT_EQ(tag.x, name.x);
        // The tag's top edge touches the name's foot, so the pair needs no further check for
        // overlap between its two parts.
        EXPECT_NEAR(tag.top(), name.y, 0.5);
        // Two columns, 310 apart: entries 0, 2 and 4 start 30 in from the panel's edge, entries 1
        // and 3 at 340.
        EXPECT_FLOAT_EQ(name.x - panel.x, i % 2 * 310 + 30);
        for (const Rect& box : {name, tag}) {
            // A box lies inside the panel when cutting it to the panel takes nothing off its width
            // or height.
            const Rect inside = panel.intersection(box);
            EXPECT_TRUE(inside.width == box.width && inside.height == box.height) << "inside the panel";
            for (const Rect& other : boxes) EXPECT_TRUE(box.intersection(other).isEmpty());
        }
        // Added only after the checks; otherwise the entry's boxes would be compared with
        // themselves and always overlap.
        boxes.insert(boxes.end(), {name, tag});
    }
}

TEST_F(Hegemony, ARefreshInTheSignUpBringsTheSignUpScreen) {
    logIn();
    // A short time makes the clock ask again by itself soon after the bracket has opened.
    wire.changeNext("competition", [](Json::Value& answer) { answer["fight"]["time"] = 2; });
    tap("nav_pvp.png");
    tap("nav_alert_zb_btn.png");
    until("天榜争霸");
    // The season is moved on by five days while the bracket is on the screen, so the clock's next
    // ask is answered with a sign-up and no fight. The hub then has to change the screen and its
    // current type as well.
    devServer().edit([](server::Player& player) { player.shared<server::hegemony::Season>().shift = 5 * 86400; });
    until("报名剩余时间", 5);
    EXPECT_EQ(wire.count("competition"), 2);
    EXPECT_EQ(hub().currentType(), kLayerHegemonyRegistration);
    tap("报 名");
    until("已报名");
    absent("报 名");
}

TEST_F(Hegemony, ABetAddsToTheWorthOfTheContestantOfThatServerOnly) {
    logIn();
    Json::Value list(Json::arrayValue);
    // Two contestants who differ in nothing but the server and the names, so a bet matched by role
    // id alone would land on the wrong row or on both.
    for (int service : {1, 2}) {
        list.append(jsonObject({{"rid", 7},
                                {"service", service},
                                {"username", strf("名%d", service)},
                                {"servicename", strf("%d区", service)},
                                {"tid", 10102},
                                {"worth", 1000}}));
    }
    // The season of 4 and the type of 2 come from the list that was opened; the request must
    // repeat them.
    auto* worth = show(LLHegemonyWorthListLayer::create(
        LLJson(jsonObject({{"bet", 500}, {"state", 1}, {"type", 2}, {"seasonid", 4}, {"list", list}}))));
    // The answer holds no new list, so the client adds the stake to the row itself: 1000 + 500 =
    // 1500 for server 2, while server 1 stays at 1000.
    wire.replaceNext("competegamble", jsonObject({{"code", 1000}, {"state", 1}}));
    tap(Thing("竞 猜").near("名2"));
    until("大哥,恭喜已竞猜");
    const LLJson sent = wire.sent("competegamble");
    EXPECT_EQ(sent["tarrid"].toInt(), 7);
    EXPECT_EQ(sent["tarservice"].toInt(), 2);
    EXPECT_EQ(sent["seasonid"].toInt(), 4);
    EXPECT_EQ(sent["type"].toInt(), 2);
    EXPECT_EQ(worth->table()->records()[0]["worth"].toInt(), 1000);
    EXPECT_EQ(worth->table()->records()[1]["worth"].toInt(), 1500);
    EXPECT_EQ(countOf(Thing("竞 猜").exactly()), 2) << "a state of 1 leaves the bets open";

    // The state in the answer decides whether betting goes on: after 1 both buttons stay, after 2
    // they go from every row, not just from the one pressed.
    wire.replaceNext("competegamble", jsonObject({{"code", 1000}, {"state", 2}}));
    tap(Thing("竞 猜").near("名1"));
    until([&] { return countOf(Thing("竞 猜").exactly()) == 0; });
}

// The longest names with a server of six characters: the worth 15 points under the name and the combat power 35 under
// that, the hint at 150 clear of the chat button, and nothing of a row on another part of it or past its panel.
TEST_F(Hegemony, AWorthRowKeepsItsLinesWhereTheyStandAndApart) {
    logIn();
    const char* names[] = {"WWWWWWWWWW", "六个汉字名字"};
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < 2; ++i) {
        list.append(jsonObject({{"rid", 7 + i},
                                {"service", 1},
                                {"username", names[i]},
                                {"servicename", "三区 虎牢争锋"},
                                {"tid", 10102},
                                {"rolelv", 100},
                                {"worth", 99999},
                                {"capacity", 999999}}));
    }
    // Only the list is exchanged; the stake, the state and the rest stay as the server sent them.
    // It must be set before the worth list is asked for.
    wire.changeNext("competecontestantsworth", [list](Json::Value& answer) { answer["list"] = list; });
    tap("nav_pvp.png");
    tap("nav_alert_zb_btn.png");
    until("天榜争霸");
    untilBannersGone();
    wait(0.5);
    tap("身价");
    until("身价排名");
    wait(0.5);
    EXPECT_NEAR(rectOf("只能选择一名大哥进行竞猜").center().y, 150, 0.5);
    EXPECT_TRUE(rectOf("只能选择一名大哥进行竞猜").intersection(rectOf("common_chat.png")).isEmpty());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        const Rect name = rectOf(Thing(names[i]).exactly());
        // The labels read the same in both rows, so they are picked by their order on the screen
        // and not by their text.
        const Rect worth = rectOf(Thing("身    价:").nth(i));
        const Rect power = rectOf(Thing("战斗力:").nth(i));
        // A rectangle's y is its lower edge, so the worth's middle lies 15 below the name's foot,
        // and the combat power's middle 35 below that.
        EXPECT_NEAR(worth.center().y, name.y - 15, 0.5);
        EXPECT_NEAR(power.center().y, worth.center().y - 35, 0.5);
        const Rect panel = rectOf(Thing("common_titlebg_opaque.png").near(Thing(names[i]).exactly()));
        const Rect parts[] = {name, rectOf(Thing("(三区 虎牢争锋)").nth(i)),
                              rectOf(Thing("lv.png").near(Thing(names[i]).exactly())), worth, power};
        for (const Rect& part : parts) {
            EXPECT_EQ(panel.intersection(part), part) << "inside the panel";
            for (const Rect& other : parts) {
                // The address tells a part from the others, so that it is not compared with
                // itself.
                if (&other != &part) EXPECT_TRUE(part.intersection(other).isEmpty());
            }
        }
    }
}

TEST_F(Hegemony, AReplayOfTheEightGoesBackToItsGroupsReportEvenAfterAReplay) {
    logIn();
    tap("nav_pvp.png");
    tap("nav_alert_zb_btn.png");
    until("天榜争霸");
    wait(0.5);
    // The group is noted from the bracket's answer, to be compared with what the report asks for
    // at the end.
    const int group = wire.answered("competition")["fight"]["groupid"].toInt();
    tap("八 强");
    until("天榜八强战报");
    tap(Thing("查看战斗").nth(0));
    until("战斗回放");
    tap("查看战斗");
    until("跳过战斗");
    tap("跳过战斗");
    // Playing the battle again puts a second replay between the report and the way back; the page
    // to return to and its group have to survive it.
    tap("重 播");
    until("跳过战斗");
    EXPECT_EQ(wire.sent("competebattlereview")["type"].toInt(), 1);
    tap("跳过战斗");
    tap("返 回");
    until("天榜八强战报");
    // The report is asked for anew on the way back, so the replay has to carry the group and the
    // division along; without them the answer would be another report.
    EXPECT_EQ(wire.sent("competequarterfinals")["groupid"].toInt(), group);
    EXPECT_EQ(wire.sent("competequarterfinals")["type"].toInt(), 1);
    EXPECT_EQ(hub().currentType(), kLayerQuarterFinalsReport);
}

// Names, servers, scores, worths and the sign-up's hint are ordinary texts; what their pages colour keeps its colour.
TEST_F(Hegemony, ItsScreensAndDialogsWriteOrdinaryTextsInYellow) {
    logIn();
    openHegemony(*this);
    // The texts listed are the exceptions with their colours; every other text under the given
    // node must have the ordinary one.
    const std::map<std::string, Color> match{{"对阵", palette::kRed}, {"胜利方:", palette::kGreen}};
    tap(Thing("回 放").nth(0));
    until("战斗回放");
    std::map<std::string, Color> replays = match;
    replays.emplace("战斗回放", palette::kCaption);
    expectEveryTextIn(nodeOf<LLHegemonyReplayLayer>(), palette::kValue, replays);
    tap(Thing("查看战斗").nth(0));
    until("跳过战斗");
    tap("跳过战斗");
    until("重 播");
    // The end of a replay has no red or green match lines, so it gets its own short list of
    // exceptions.
    expectEveryTextIn(nodeOf<LLFailWinLayer>(), palette::kValue, {{"阵亡", palette::kRed}});
    tap("返 回");
    until("天榜争霸");
    wait(0.5);

    openFromBracket(*this, "预 赛", "预选赛战报");
    expectEveryTextIn(nodeOf<LLHegemonyReportLayer>(), palette::kValue, match);
    closeToBracket(*this);
    openFromBracket(*this, "八 强", "天榜八强战报");
    expectEveryTextIn(nodeOf<LLHegemonyBaQiangReportLayer>(), palette::kValue, match);
    closeToBracket(*this);
    openFromBracket(*this, "身价", "身价排名");
    // The hint contains the stake, which the server sets, so the expected text is built from its
    // answer.
    const int bet = wire.answered("competecontestantsworth")["bet"].toInt();
    expectEveryTextIn(nodeOf<LLHegemonyWorthListLayer>(), palette::kValue,
                      {{strf("只能选择一名大哥进行竞猜。竞猜金额为：银币%d", bet), palette::kHint}});
}

TEST_F(Hegemony, TheSignUpAndLastSeasonsListWriteOrdinaryTextsInYellow) {
    logIn();
    // Moves the dev server to the next season's Monday, because the hub opens the sign-up only
    // then.
    openHegemonySignUp(*this);
    expectEveryTextIn(nodeOf<LLHegemonyRegistrationLayer>(), palette::kValue, {{"报名剩余时间", palette::kGreen}});
    tap("报 名");
    until("已报名");
    // The note that replaces the button appears after the tap, so the check of the whole layer
    // above could not cover it.
    expectColours({{"已报名", palette::kGreen}});
    tap("上届天榜");
    until("进入天榜的大哥");
    wait(0.5);
    expectEveryTextIn(nodeOf<LLHegemonyListLayer>(), palette::kValue, {{"进入天榜的大哥", palette::kCaption}});
}

TEST_F(Hegemony, TheEarthsReportsReturnToTheEarth) {
    logIn();
    open(kLayerHegemonyEarth);
    until("地榜争霸");
    wait(0.5);
    tap("预 赛");
    until("预选赛战报");
    tap(Thing("查看战斗").nth(0));
    until("跳过战斗");
    // Type 2 has to go with the replay and then with the report asked for on return. If it were
    // lost on the way, closing the report would lead to the other division.
    EXPECT_EQ(wire.sent("competebattlereview")["type"].toInt(), 2);
    tap("跳过战斗");
    tap("返 回");
    until("预选赛战报");
    EXPECT_EQ(wire.sent("competepreliminaries")["type"].toInt(), 2);
    tap("common_closebtn.png");
    until("地榜争霸");
    EXPECT_EQ(hub().currentType(), kLayerHegemonyEarth);
    tap("zb_db_font.png");
    wait(0.5);
    // The two asks are the opening and the return from the report; pressing the picture of the
    // division already shown adds none.
    EXPECT_EQ(wire.count("competition"), 2) << "the division shown is not asked for again";
}

}  // namespace
}  // namespace drel

namespace drel {
namespace {

// The rules scroll in a view as wide as their frame, from 10 over its foot; the text wraps at 560, 28 in.
TEST_F(Hegemony, TheRulesScrollInTheFramesWidthWithTheirText28In) {
    logIn();
    show(LLHegemonyRuleLayer::create());
    // The places are measured after this, since they could still be changing while the layer is
    // being laid out.
    driver.settle();
    const Rect frame = rectOf("common_frame3.png");
    LLScrollView* view = nodesUnder<LLScrollView>(director().runningScene())[0];
    // The frame, the view and the text have different parents. World bounds put them into the
    // window's coordinates, where their edges can be compared.
    const Rect area = view->worldBounds();
    Label* text = nodesUnder<Label>(view->getContainer())[0];
    // A row holds the description for a failure, the place found and the place expected.
    expectPlaces({
        {"the view at the frame's left", area.x, frame.x},
        {"as wide", area.width, frame.width},
        {"10 over its foot", area.y, frame.y + 10},
        {"the text 28 in", text->worldBounds().x, frame.x + 28},
        {"wrapped at 560", text->width(), 560},
    });
}

}  // namespace
}  // namespace drel
