// The PvP hub and its arena ladder: the rows by rank, the scroll to the player's row, a challenge fought and
// reported, the formation of one of the best ten, and the level gate of the contest's tab.
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "model/card/LLCamp.h"
#include "model/card/LLRoleCardData.h"
#include "pvp/arena/LLRankingListLayer.h"
#include "pvp/hub/LLPVPLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/TextColours.h"

namespace drel {
namespace {

// The ArenaRows cases check two plain functions, one choosing what a row offers and one the list's
// scroll offset, without starting the game. The Arena and PvpHub cases log in, play the real
// screens against the dev server and compare what shows with the requests and answers that wire
// recorded. Logging in comes first, then the arena is opened by taps, and changes to an answer
// must be set before the step that asks for it. The newest answer to a request replaces the one
// before, so values needed for comparison are taken before a fight.
constexpr const char* kContinue = "点击屏幕任意位置继续";

using Arena = GameTest;
using PvpHub = GameTest;

// The text waited for marks the player's own row, so the arena's answer has arrived and been laid
// out by the time this returns.
void openArena(Tester& tester) {
    tester.tap("nav_pvp.png");
    tester.tap("nav_alert_dz_btn.png");
    tester.until("我在这里");
}

// A fight can end on a page with a return button or on one that continues at a touch. Whichever
// shows first ends the wait, whose limit has to cover the whole fight.
void leaveResult(Tester& tester) {
    tester.until([&] { return tester.isShown(kContinue) || tester.isShown("returngame.png"); }, 400);
    tester.tap(tester.isShown("returngame.png") ? Thing("returngame.png") : Thing(kContinue));
}

// Ranks 1 to 10 can be challenged from rank 20 or better, but only looked at from 21 on. Rank 11
// is open to rank 21, and a row ranked below the player's is for bullying. The player's id decides
// before any rank: rank 3 with the own id is still the own row.
TEST(ArenaRows, OfferWhatTheRanksAllow) {
    struct Case {
        int rank, ownRank, rid;
        ArenaRowKind kind;
    };
    constexpr int kOwn = 7;
    for (const Case& c : {Case{3, 25, 1, ArenaRowKind::lookOnly}, Case{3, 20, 1, ArenaRowKind::challenge},
                          Case{10, 21, 1, ArenaRowKind::lookOnly}, Case{11, 21, 1, ArenaRowKind::challenge},
                          Case{26, 25, 1, ArenaRowKind::bully}, Case{25, 25, kOwn, ArenaRowKind::own},
                          Case{3, 25, kOwn, ArenaRowKind::own}}) {
        EXPECT_EQ(arenaRowKind({.rank = c.rank, .rid = c.rid}, c.ownRank, kOwn), c.kind)
            << c.rank << " by " << c.ownRank;
    }
}

TEST(ArenaRows, ScrollSoThatTheRowAfterThePlayersEndsTheView) {
    std::vector<ArenaRival> rows;
    for (int rid = 1; rid <= 12; ++rid) rows.push_back({.rank = rid, .rid = rid});
    const Point lowest{0, -1360};  // 12 rows of 155 in a view of 500
    struct Case {
        int own;
        float y;
    };
    // For player 6 the seventh row ends the view, leaving 5 rows of 155 below it, so the offset is
    // -775. For player 1 ten rows would give -1550, which is held at the lowest offset, -1360. The
    // last two players, and one who is not in the list, get the bottom at 0.
    for (const Case& c : {Case{6, -155 * 5}, Case{12, 0}, Case{11, 0}, Case{99, 0}, Case{1, -1360}}) {
        EXPECT_EQ(arenaOffset(rows, c.own, 1860, 500, lowest), (Point{0, c.y})) << c.own;
    }
    // With the content shorter than the view the top shows; an empty list keeps it.
    const std::vector<ArenaRival> two(rows.begin(), rows.begin() + 2);
    // Two rows make 310, and 500 - 310 = 190 is the offset that puts them at the top. With no rows
    // the whole 500 is left over.
    EXPECT_EQ(arenaOffset(two, 1, 310, 500, {0, 190}), (Point{0, 190}));
    EXPECT_EQ(arenaOffset({}, 1, 0, 500, {0, 500}), (Point{0, 500}));
}

TEST_F(Arena, AChallengeIsFoughtReportedAndTheLadderFollowsTheResult) {
    logIn();
    openArena(*this);
    const LLJson standing = wire.answered("arena")["arenaData"];
    const int own = standing["num"].toInt();
    shows(standing["addexploit"].toText());
    shows(strf("%d/%d", standing["curexp"].toInt(), standing["nextexp"].toInt()));
    LLJson above;
    // The rival sought is the one a single rank better, since beating him has a result that can be
    // foretold. Were he not in the list, the assertion below would stop the test before a tap on
    // nothing.
    for (LLJson row : wire.answered("arena")["list"]) {
        if (row["num"].toInt() == own - 1) above = row;
    }
    ASSERT_TRUE(above.isObject());
    const std::string name = above["username"].toText();
    // The button's text is repeated along the ladder, so the rival's name picks the right row.
    tap(Thing("挑 战").near(name));
    EXPECT_EQ(wire.sent("fightuser")["prid"].toInt(), above["rid"].toInt());

    leaveResult(*this);
    // The ladder asks again on return, so from here on the newest arena answer is the one after
    // the fight.
    until("我在这里");
    const LLJson report = wire.sent("fightuserresult");
    EXPECT_EQ(report["prid"].toInt(), above["rid"].toInt());
    // The report must carry the fight's own number as given in the answer that began it.
    EXPECT_EQ(report["pkid"].toInt(), wire.answered("fightuser")["pkid"].toInt());
    const int after = wire.answered("arena")["arenaData"]["num"].toInt();
    // The fight's outcome is not fixed, so both are allowed for: a win moves the player up one
    // rank, a loss leaves him where he was. The challenge is used up either way.
    EXPECT_EQ(after, report["result"].toInt() == 1 ? own - 1 : own);
    EXPECT_EQ(wire.answered("arena")["arenaData"]["times"].toInt(), standing["times"].toInt() - 1);
    EXPECT_EQ(devServer().account().exploit, player().getExploitValue());
}

TEST_F(Arena, WithNoChallengesLeftAPressIsRefusedHere) {
    logIn();
    // The change applies to the next arena answer only, so it has to be set before the arena
    // opens.
    wire.changeNext("arena", [](Json::Value& answer) { answer["arenaData"]["times"] = 0; });
    openArena(*this);
    tap(Thing("挑 战").nth(0));
    shows("大哥，今日挑战次数已经用完，请明日再来");
    // The refusal comes from the client itself, with no request sent.
    EXPECT_EQ(wire.count("fightuser"), 0);
}

TEST_F(Arena, AFightsPicturesAreDecodedWhileItsRequestIsOut) {
    logIn();
    openArena(*this);
    // What the main thread decoded or waited for from the challenge to the fight's first frame, what was let go of
    // having gone but the waiting layer's picture. The fight ends back on the ladder.
    const RefPtr<Texture> waiting = textureCache().get("swordloading.png");
    const auto challenge = [this] {
        // The pool is emptied first, because references still waiting in it would keep textures in
        // use and trimming would pass them over. The waiting layer's picture survives through the
        // reference held above.
        AutoreleasePool::drain();
        textureCache().trimTo(0);
        std::vector<std::string> waited;
        {
            // The watch ends with this block, before the way back, so pictures decoded for the
            // result page and the ladder are not counted.
            const PictureWatch watch;
            tap(Thing("挑 战").nth(0));
            until("speed_up_btn_1.png");
            waited = watch.waited();
        }
        leaveResult(*this);
        until("我在这里");
        return waited;
    };
    const std::vector<std::string> first = challenge();
    for (const char* common : {"battleEffect_font.pvr.ccz", "battleEffect16.pvr.ccz", "battleEffect23.pvr.ccz"}) {
        EXPECT_THAT(first, testing::Not(testing::Contains(common))) << "were foreseen";
    }
    std::vector<std::string> formation;
    for (int unit = 0; unit < LLBaseCamp::kUnitCount; ++unit) {
        // A place in the formation may be empty, and then has no picture to look for.
        if (const LLRoleCardData* role = player().getCamp()->roleAtIndex(unit)) {
            formation.push_back(strf("b_%d.png", role->getIconId()));
        }
    }
    // With an empty formation the loop below would pass without checking anything.
    ASSERT_FALSE(formation.empty());
    for (const std::string& body : formation) EXPECT_THAT(first, testing::Not(testing::Contains(body)));

    // Giving the same answer again makes the second fight need the same pictures as the first,
    // apart from the field.
    wire.replaceNext("fightuser", wire.answered("fightuser").value());  // the same foe
    EXPECT_THAT(challenge(), testing::Each(testing::StartsWith("battleArea_")))
        << "the rest was learnt from the last such fight, but for the field, which each fight draws anew";
}

TEST_F(Arena, ARowsPlaceNameAndLevelAreInTheYellowOfItsTexts) {
    logIn();
    openArena(*this);
    const std::string own = std::to_string(wire.answered("arena")["arenaData"]["num"].toInt());
    // The player's rank, name or level may also occur in other rows, and a short number inside a
    // longer one, hence the exact match beside the marker of the own row.
    expectColours({
        {Thing(own).exactly().near("我在这里"), palette::kValue},
        {Thing("第              名").near("我在这里"), palette::kValue},
        {Thing(player().getName()).exactly().near("我在这里"), palette::kValue},
        {Thing(std::to_string(player().getLevel())).exactly().near("我在这里"), palette::kValue},
        {"我在这里", palette::kValue},
        {"斗阵次数:", palette::kValue},
    });
}

TEST_F(Arena, OutsideTheBestTwentyTheBestTenAreOnlyLookedAt) {
    logIn();
    openArena(*this);
    // The case holds only while the account stands outside the best twenty; higher up, the first
    // row would offer a challenge instead.
    ASSERT_GE(wire.answered("arena")["arenaData"]["num"].toInt(), LLRankingListLayer::kLookOnlyFrom);
    const LLJson first = wire.answered("arena")["list"][0];
    ASSERT_EQ(first["num"].toInt(), 1);
    // The ladder opens at the player's row, so the first place has to be scrolled into view.
    scrollTo(first["username"].toText(), {320, 540}, {320, 150});
    tap(Thing("查看阵容").near(first["username"].toText()));
    EXPECT_EQ(wire.sent("roletroop")["orid"].toInt(), first["rid"].toInt());
    until("common_closebtn.png");
}

TEST_F(Arena, AFailedOrRefusedArenaAnswerKeepsWhatShows) {
    logIn();
    openArena(*this);
    const std::string times = textOf(Thing("斗阵次数:"));
    // The server's refusal is shown in its own words, and the formation page must not open.
    wire.refuseNext("roletroop", 1001, "大哥,找不到这位玩家");
    const LLJson first = wire.answered("arena")["list"][0];
    scrollTo(first["username"].toText(), {320, 540}, {320, 150});
    tap(Thing("查看阵容").near(first["username"].toText()));
    shows("大哥,找不到这位玩家");
    absent("common_closebtn.png");
    // This time no answer comes at all: the client shows its own network message and the ladder
    // stays.
    wire.loseNext("fightuser");
    // The list still stands at the top from the step before, so it is dragged the other way, first
    // to the player's row and then on to the weaker rivals below it.
    scrollTo("我在这里", {320, 250}, {320, 540});
    scrollTo(Thing("虐 他").nth(0), {320, 250}, {320, 400});
    tap(Thing("虐 他").nth(0));
    shows("大哥，你的网络不给力啊");
    shows("我在这里");
}

TEST_F(PvpHub, TheContestTabOpensAtThirtyAndOnlyItHasRules) {
    logIn(Profile::pastGuide);
    // One level short of the gate. Opening the contest directly, as below, still works at this
    // level; only the tab is guarded.
    devServer().edit([](server::Player& player) { player.setLevel(LLPVPLayer::kContestLevel - 1); });
    open(kLayerPkContest);
    until("战斗力");
    shows("common_rule_textpic.png");
    tap("contest_textpic.png");
    shows("大哥,擂台赛将在30级开启,加油练级吧");  // the gate comes before the tab shown
    EXPECT_EQ(nodeOf<LLPVPLayer>()->getLayerType(), LLPVPLayer::kContest);
    wait(3);
    tap("pvp_textpic.png");
    until("我在这里");
    absent("common_rule_textpic.png");
    const int asked = wire.count("arena");
    tap("pvp_textpic.png");
    wait(0.5);
    EXPECT_EQ(wire.count("arena"), asked) << "the tab shown is not built again";
    // The press still makes its sound although nothing is rebuilt.
    EXPECT_EQ(sounds().back(), "bs_50.mp3");

    tap("contest_textpic.png");
    shows("大哥,擂台赛将在30级开启,加油练级吧");
    EXPECT_EQ(nodeOf<LLPVPLayer>()->getLayerType(), LLPVPLayer::kArena);
    // The one request came from opening the page directly, and neither refused press added
    // another.
    EXPECT_EQ(wire.count("contest"), 1);
}

TEST_F(PvpHub, TheContestTabIsStretchedTo160PointsOverlappingTheArenasBy5) {
    logIn();
    openArena(*this);
    // The contest's tab reaches from 130 to 290 points on the bar; its picture alone would end at 260.
    wait(1);
    // A banner could lie over the bar and take the tap.
    untilBannersGone();
    // At 280 the tap is beyond the picture's end at 260 but within the stretched tab, which ends
    // at 290.
    tap(Point{pointWithPlank(280, 0).x, winSize().height - 180});
    until("战斗力");
    EXPECT_EQ(nodeOf<LLPVPLayer>()->getLayerType(), LLPVPLayer::kContest);
}

TEST_F(PvpHub, TheRulePageCoversTheContestWhichAsksAgainWhenItComesBack) {
    logIn();
    openArena(*this);
    tap("contest_textpic.png");
    until("战斗力");
    EXPECT_EQ(wire.count("contest"), 1);
    // The rule button mirrors the arena's tab, 70 points from the bar's right end, and rests on its dark face.
    const Point rule = rectOf("common_rule_textpic.png").center();
    EXPECT_NEAR(rule.x, pointWithPlank(640 - 70, 0).x, 0.5);
    EXPECT_NEAR(rule.y, winSize().height - 180, 0.5);
    // The dark face is found as the picture nearest to the rule's text and must lie beneath its
    // centre.
    EXPECT_TRUE(rectOf(Thing("common_btnbg1_h.png").near("common_rule_textpic.png")).contains(rule));
    tap("common_rule_textpic.png");
    until("规则说明");
    shows("擂台赛30级开启");
    tap("common_closebtn.png");
    until("战斗力");
    // The count going from 1 to 2 shows that closing the rules makes the contest ask the server
    // again instead of showing its old answer.
    EXPECT_EQ(wire.count("contest"), 2);
    EXPECT_EQ(nodeOf<LLPVPLayer>()->getLayerType(), LLPVPLayer::kContest);
}

}  // namespace
}  // namespace drel
