// The ring contest: fights played to the server's result, the round's box and its rewards, the paid refresh, the
// countdown, and each answer kept to its own request.
#include <climits>

#include "battle/LLBattleScene.h"
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "pvp/contest/LLPVPContestLayer.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

// One of the two ways out of a fight's end: fight() waits for this line or for returngame.png and
// presses whichever shows.
constexpr const char* kContinue = "点击屏幕任意位置继续";

// The steps that the tests share. openContest() goes in by the hub's buttons and so needs logIn()
// first. challengers() reads the latest answer to "contest", so its list changes after a refresh
// and after the return from a fight.
class Contest : public GameTest {
protected:
    void openContest() {
        tap("nav_pvp.png");
        tap("nav_alert_dz_btn.png");
        tap("contest_textpic.png");
        until("战斗力");
    }

    LLJson challengers() { return wire.answered("contest")["info"]["challengers"]; }

    // The picture's number is ten times the general's tid: 10102 shows as b_101020.png.
    std::string pictureOf(const LLJson& challenger) { return strf("b_%d.png", challenger["tid"].toInt64() * 10); }

    // Fights the challenger and comes back to the contest; says whether the server gave the win.
    bool fight(const LLJson& challenger) {
        tap(pictureOf(challenger));
        // The fight is played out on the screen before either picture appears, hence the long
        // limit of 400.
        until([this] { return isShown("winlight.png") || isShown("loselight.png"); }, 400);
        const bool won = wire.answered("contestfight")["result"].toBool();
        EXPECT_EQ(isShown("winlight.png"), won) << "the screen ends where the server did";
        until([this] { return isShown(kContinue) || isShown("returngame.png"); }, 60);
        tap(isShown("returngame.png") ? Thing("returngame.png") : Thing(kContinue));
        // After the fifth win the box can stand where the challengers were, so waiting for the
        // view alone would time out.
        until([this] { return isShown("战斗力") || isShown("pvp_box1.png") || isShown("pvp_box2.png"); });
        return won;
    }
};

TEST(ContestPlaces, StandAtTheirPointsOfTheWindow) {
    // Places 1, 2 and 4 take their height from what the window has over 310: 960 leaves 650, and
    // 650 * 0.3 + 90 is 285. Places 0 and 3 scale 575 by the window's height over 960. In the
    // window of 768, 164 is 100 plus half of the 128 it is wider than 640.
    EXPECT_EQ(LLPVPContestLayer::placeOf(0, {640, 960}), (Point{100, 575}));
    EXPECT_EQ(LLPVPContestLayer::placeOf(1, {640, 960}), (Point{100, 650 * 0.3f + 90}));
    EXPECT_EQ(LLPVPContestLayer::placeOf(2, {768, 1024}), (Point{384, 714 * 0.5f + 90}));
    EXPECT_EQ(LLPVPContestLayer::placeOf(3, {768, 1024}), (Point{768 - 164, 1024 * 575.0f / 960}));
    EXPECT_EQ(LLPVPContestLayer::placeOf(4, {640, 1136}), (Point{540, 826 * 0.3f + 90}));
}

TEST_F(Contest, AFightIsPlayedToTheServersResultAndMarksTheChallenger) {
    logIn();
    openContest();
    // Read before the fight, because challengers() returns the new list once the hub has asked
    // again.
    const LLJson first = challengers()[0];
    absent("been_defeated.png");
    const bool won = fight(first);
    EXPECT_EQ(wire.sent("contestfight")["prid"].toInt(), first["rid"].toInt());
    EXPECT_EQ(wire.count("contest"), 2) << "the hub opens on the contest again";
    // The fight may go either way, so the mark and the defeat field are compared with its outcome.
    // The number of fights left is 9 in both cases.
    EXPECT_EQ(isShown("been_defeated.png"), won);
    EXPECT_EQ(challengers()[0]["defeat"].toInt(), won ? 1 : 0);
    EXPECT_EQ(wire.answered("contest")["info"]["pkTimes"].toInt(), 9);
}

TEST_F(Contest, BeatingAllFiveOpensTheBoxWhoseRewardsComeWithTheNextView) {
    logIn();
    // A veteran's formation against the challengers of a low level.
    devServer().edit([](server::Player& player) { player.setLevel(5); });
    open(kLayerPkContest);
    until("战斗力");
    // Ten tries allow for lost fights on the way to five wins. The loop over the challengers stops
    // after one fight, because the list it walks is then out of date, and the next try reads the
    // new one.
    for (int tries = 0; tries < 10 && !isShown("pvp_box1.png") && !isShown("pvp_box2.png"); ++tries) {
        for (LLJson challenger : challengers()) {
            if (challenger["defeat"].toInt() == 0) {
                fight(challenger);
                break;
            }
        }
    }
    ASSERT_TRUE(isShown("pvp_box1.png") || isShown("pvp_box2.png"));
    shows("恭喜大哥击败全部擂主");
    const int silver = devServer().account().silver;
    tap(isShown("pvp_box2.png") ? "pvp_box2.png" : "pvp_box1.png");
    until("获得物品详情");
    EXPECT_GT(devServer().account().silver, silver);
    // The client's copper is the same amount that the server calls silver.
    EXPECT_EQ(player().getCopper(), devServer().account().silver);
    EXPECT_TRUE(player().getShouldReloadItems());
    tap("common_closebtn.png");
    until("战斗力");
    EXPECT_EQ(countOf("been_defeated.png"), 5);

    // A beaten challenger can still be pressed; the server decides.
    const int fights = wire.count("contestfight");
    // The view on the screen now came with the answer to "contestreward", so its challengers are
    // read from there and not from the last "contest".
    tap(pictureOf(wire.answered("contestreward")["info"]["challengers"][0]));
    until([&] { return wire.count("contestfight") == fights + 1; });
}

TEST_F(Contest, WithoutFreeRefreshesThePriceShowsAndIsCharged) {
    logIn();
    openContest();
    shows("免费次数:x2");
    tap("刷 新");
    until("免费次数:x1");
    tap("刷 新");
    until("gold_icon.png");
    // An exact match keeps a longer text that merely contains 20 from passing as the price.
    shows(Thing("20").exactly());
    const int gold = player().getGold();
    tap("刷 新");
    until([&] { return player().getGold() == gold - 20; });
    // One ask on opening, two free refreshes and the paid one make 4. A type of 1 marks an ask
    // made by the button; the countdown's own ask carries no type.
    EXPECT_EQ(wire.count("contest"), 4);
    EXPECT_EQ(wire.sent("contest")["type"].toInt(), 1);
}

// A challenger without a known general shows the placeholder card's picture, which challenges him all the same.
TEST_F(Contest, AChallengerWithoutHisGeneralIsStillChallengedByHisPicture) {
    logIn();
    // The change applies to the next answer, so it has to be set before the contest is opened.
    wire.changeNext("contest", [](Json::Value& answer) { answer["info"]["challengers"][0].removeMember("tid"); });
    openContest();
    tap("s_210130.png");
    until([this] { return wire.count("contestfight") == 1; });
    EXPECT_EQ(wire.sent("contestfight")["prid"].toInt(), challengers()[0]["rid"].toInt());
}

TEST_F(Contest, ATimeOfZeroAsksAgainASecondLaterAndTheRewardViewKeepsTheCountdown) {
    logIn();
    wire.changeNext("contest", [](Json::Value& answer) { answer["info"]["time"] = 0; });
    openContest();
    EXPECT_EQ(wire.count("contest"), 1);
    // After 0.6 seconds nothing may have been asked yet; after 1.2 the second has passed and the
    // ask is out. An ask without that pause would repeat without end while the server answers 0.
    wait(0.6);
    EXPECT_EQ(wire.count("contest"), 1);
    wait(0.6);
    until([&] { return wire.count("contest") == 2; });

    // A time below zero, however far, counts as none left.
    wire.changeNext("contest", [](Json::Value& answer) { answer["info"]["time"] = INT_MIN; });
    tap("刷 新");
    until([&] { return wire.count("contest") == 3; });
    wait(1.2);
    until([&] { return wire.count("contest") == 4; });
    EXPECT_FALSE(wire.sent("contest").has("type"));

    wire.changeNext("contest", [](Json::Value& answer) { answer["info"]["time"] = 3; });
    tap("刷 新");
    until([&] { return wire.count("contest") == 5; });
    // This answer brings the box and no time. About 1.8 of the 3 seconds are left when it comes,
    // so the wait of 2 runs past the end: the button's ask is the sixth and the countdown's the
    // seventh.
    wire.replaceNext("contest", jsonObject({{"code", 1000}, {"rewardType", "1"}}));
    wait(1.2);
    tap("刷 新");
    until("pvp_box1.png");
    wait(2);
    until([&] { return wire.count("contest") == 7; });
    EXPECT_FALSE(wire.sent("contest").has("type")) << "the countdown runs on under the box";
}

TEST_F(Contest, TheCountdownsAskLeavesTheFightItsOwnAnswer) {
    logIn();
    wire.changeNext("contest", [](Json::Value& answer) { answer["info"]["time"] = 1; });
    openContest();
    const LLJson first = challengers()[0];
    // With the answers held, the countdown of 1 second ends while the fight's request is still
    // open. Both answers then arrive together, and the battle opens only if the fight's request
    // gets its own.
    holdAnswers();
    tap(pictureOf(first));
    wait(1.5);
    releaseAnswers();
    EXPECT_EQ(wire.count("contest"), 2);
    until([&] { return nodeOf<LLBattleScene>() != nullptr; });
}

TEST_F(Contest, ARefusedAskOfTheCountdownLeavesItStopped) {
    logIn();
    wire.changeNext("contest", [](Json::Value& answer) { answer["info"]["time"] = 1; });
    openContest();
    // Set after the contest has opened, so that it meets the countdown's ask and not the opening
    // one.
    wire.refuseNext("contest", 1001, "大哥,擂台正在换人");
    until([&] { return wire.count("contest") == 2; });
    shows("大哥,擂台正在换人");
    wait(3);
    EXPECT_EQ(wire.count("contest"), 2);
    shows("战斗力");
}

TEST_F(Contest, ARefusedOrFailedAnswerKeepsTheViewThatShows) {
    logIn();
    openContest();
    wire.refuseNext("contestfight", 1001, "大哥,今天的挑战次数已经用完");
    tap(pictureOf(challengers()[1]));
    shows("大哥,今天的挑战次数已经用完");
    shows("战斗力");
    // A refusal shows the server's own words, a lost answer the client's message about the
    // network. Neither clears the view: its five combat powers, one for each challenger, still
    // stand.
    wire.loseNext("contest");
    tap("刷 新");
    shows("大哥，网络连接失败，请稍后再试");
    EXPECT_EQ(countOf("战斗力"), 5);
}

}  // namespace
}  // namespace drel
