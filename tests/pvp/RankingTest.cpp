// The leaderboards: the hub's half-hour cache, the tabs and their kept answers, pages that slide and wrap, a row's
// formation, and the board that stays when an answer brings none.
#include <algorithm>
#include <cmath>

#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "engine/base/Clock.h"
#include "pvp/ranking/KeptRankings.h"
#include "pvp/ranking/LLTopRankingLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "tests/support/TextColours.h"

namespace drel {
namespace {

using Rankings = GameTest;

void openRankings(Tester& tester) {
    tester.tap("home_rankbtn.png");
    tester.until("排行榜每隔1小时更新");
}

// The limit itself is already stale: 1799 seconds is fresh, 1800 is not.
TEST(RankingCache, LastsHalfAnHourFromTheBoardsTime) {
    constexpr double kNow = 1'736'900'000;
    const LLJson kept = LLJson::parse(R"({"list":[{}]})");
    struct Case {
        double age;
        bool fresh;
    };
    for (const Case& c : {Case{600, true}, Case{1799, true}, Case{1800, false}, Case{31 * 60, false}}) {
        EXPECT_EQ(LLTopRankingLayer::isFresh(kept.with("refreshtime", kNow - c.age), kNow), c.fresh) << c.age;
    }
    // Neither a board that has rows but no time nor an empty value counts as fresh.
    EXPECT_FALSE(LLTopRankingLayer::isFresh(kept, kNow)) << "without a time it is always asked again";
    EXPECT_FALSE(LLTopRankingLayer::isFresh({}, kNow));
}

TEST_F(Rankings, TheBoardsComeInPagesOfTenThatSlideAndWrap) {
    logIn();
    openRankings(*this);
    // The first request names no type and brings the power board; the other tabs' requests do name
    // one.
    EXPECT_FALSE(wire.sent("top").has("type"));
    const LLJson rows = wire.answered("top")["list"];
    ASSERT_EQ(rows.size(), 30);
    shows("1/3");
    shows(rows[0]["username"].toText());
    shows("我的战斗力:");
    const Rect list = rectOf(rows[0]["username"].toText());

    // The drags start 100 points under the first name, which keeps them on the rows and off the
    // tabs above.
    const Point middle{320, list.y - 100};
    drag(middle, {middle.x - 150, middle.y});
    wait(0.5);
    shows("1/3");  // a short swipe snaps back
    // A swipe of 250 points turns the page where 150 did not, and the third one goes from the last
    // page round to the first.
    for (const char* page : {"2/3", "3/3", "1/3"}) {
        drag(middle, {middle.x - 250, middle.y});
        wait(0.5);
        shows(page);
    }
    // This swipe is 250 points long too, so it stays on the first page because of its direction
    // and not its length: wrapping goes forward only.
    drag({middle.x - 100, middle.y}, {middle.x + 150, middle.y});
    wait(0.5);
    shows("1/3");  // the first page has none before it
    shows(rows[0]["username"].toText());
    // All three pages come from the one answer of 30 rows; turning them asks for nothing.
    EXPECT_EQ(wire.count("top"), 1);
}

TEST_F(Rankings, EveryRowOfAPageTakesSixPointsUnderIt) {
    logIn();
    openRankings(*this);
    LLScrollView& page = *nodeOf<LLTopRankingLayer>()->pager()->pageView();
    std::vector<NinePatch*> rows;
    for (NinePatch* patch : nodesUnder<NinePatch>(page.getContainer())) {
        // A row's own panel lies exactly two levels under the container. Patches deeper down are
        // parts of a row and would spoil the count of ten.
        if (patch->parent()->parent() == page.getContainer()) rows.push_back(patch);
    }
    ASSERT_EQ(rows.size(), 10u);
    // The first figure is the content's height, the others the rows' tops: 1760, 1584, 1408 and so
    // on down to 176. Ten steps of 176 fill the height exactly, so the last row has its gap under
    // it too.
    std::vector<float> expected{1760};
    for (int row = 0; row < 10; ++row) expected.push_back(1760 - 176.0f * row);
    EXPECT_EQ(contentAndTops(page, rows), expected);
}

TEST_F(Rankings, EachTabKeepsItsAnswerForHalfAnHourAndTheLevelIsThePlayers) {
    logIn();
    openRankings(*this);
    tap("ranktop_lvfont.png");
    until("我的等级:");
    EXPECT_EQ(wire.sent("top")["type"].toText(), "rolelv");
    // The figure under this tab is compared with the player's own level and not with a field of
    // the answer.
    shows(strf("%d", player().getLevel()));
    tap("ranktop_junxianfont.png");
    until("我的军衔:");
    EXPECT_EQ(wire.sent("top")["type"].toText(), "exploit");
    shows("声望:");
    shows("军衔:");
    // One request came from opening the screen and one from each of the two tabs.
    EXPECT_EQ(wire.count("top"), 3);

    tap("ranktop_battlefont.png");
    until("我的战斗力:");
    EXPECT_EQ(wire.count("top"), 3) << "kept from the hub's request";
    // Boards are kept by tab: 0 is power, 1 level and 2 exploit. Putting the level board back with
    // a time 1860 seconds ago makes it stale without moving the clock, so its tab asks again.
    const LLJson level = keptRankings().get(1);
    keptRankings().set(1, level.with("refreshtime", std::trunc(wallClock()) - 31 * 60));
    tap("ranktop_lvfont.png");
    until("我的等级:");
    EXPECT_EQ(wire.count("top"), 4);
    // At 600 seconds the exploit board is still fresh, so the count stays at four.
    keptRankings().set(2, keptRankings().get(2).with("refreshtime", std::trunc(wallClock()) - 10 * 60));
    tap("ranktop_junxianfont.png");
    until("我的军衔:");
    EXPECT_EQ(wire.count("top"), 4);
}

TEST_F(Rankings, TheTabsAreWiderThanTheirPicturesAndTheShownOneStartsItsBoardAgain) {
    logIn();
    openRankings(*this);
    // The third tab reaches from 370 to 520 points on the bar; at their pictures' width it would end at 420.
    untilBannersGone();
    // 505 lies inside the tab's 370 to 520 but beyond 420, so the tap lands only if the tab is
    // wider than its picture.
    tap(Point{pointWithPlank(505, 0).x, winSize().height - 180});
    until("我的军衔:");
    EXPECT_EQ(wire.sent("top")["type"].toText(), "exploit");

    // The second page has to show first, or a return to the first page could not be seen.
    drag({320, 400}, {70, 400});
    wait(0.5);
    shows("2/3");
    tap("ranktop_junxianfont.png");
    wait(0.5);
    shows("1/3");
    EXPECT_EQ(wire.count("top"), 2) << "the kept answer is shown again";
}

// The panels under the title's texts and the tabs are drawn as their opaque centres and blended edges: each
// character of what lies over them still leaves its mark, in every stretch of its width as wide as it is high.
TEST_F(Rankings, TheTitlesTextsAndTheTabsShowOverTheirPanels) {
    logIn();
    openRankings(*this);
    untilBannersGone();
    const Size window = winSize();
    for (const char* thing : {"排行榜每隔1小时更新", "我的排名:", "我的战斗力:", "ranktop_battlefont.png",
                              "ranktop_lvfont.png", "ranktop_junxianfont.png"}) {
        SCOPED_TRACE(thing);
        const std::optional<desktop::Shown> shown = Thing(thing).find();
        ASSERT_TRUE(shown);
        // The screen is drawn with and without the one node; whatever differs is the mark it
        // leaves over its panel. The node is shown again before any check, so the next thing is
        // compared on a complete screen.
        const Snapshot with = pixels();
        shown->node->setVisible(false);
        const Snapshot without = pixels();
        shown->node->setVisible(true);
        // Pixels per point: rectangles are in points and snapshots in pixels, so a 1280 pixel
        // snapshot of a 640 point window gives 2.
        const float scale = static_cast<float>(with.width) / window.width;
        const Rect rect = shown->rect;
        // One differing pixel in the stretch is enough.
        const auto marked = [&](float from, float to) {
            for (int x = static_cast<int>(from * scale); x < static_cast<int>(to * scale); ++x) {
                for (int y = static_cast<int>(rect.y * scale); y < static_cast<int>(rect.top() * scale); ++y) {
                    if (with.at(x, y) != without.at(x, y)) return true;
                }
            }
            return false;
        };
        // Stretches are as wide as the text is high, and a rest shorter than half of that is left
        // out. At height 24 and width 100 they start at 0, 24, 48 and 72; at width 110 one more
        // runs from 96 and is cut at 110.
        for (float from = rect.x; from + rect.height / 2 <= rect.right(); from += rect.height) {
            EXPECT_TRUE(marked(from, std::min(from + rect.height, rect.right()))) << "from " << from;
        }
    }
}

// Captions are ordinary texts; the title's notes are cyan and the figures after a row's captions white.
TEST_F(Rankings, EachBoardWritesItsCaptionsInYellowAndItsFiguresInWhite) {
    logIn();
    openRankings(*this);
    untilBannersGone();
    LLJson first = wire.answered("top")["list"][0];
    std::string name = first["username"].toText();
    // The captions repeat in each row, so near() ties them to the first player's. exactly() keeps
    // short texts apart from longer ones that contain them: a rank of 1 from "1/3", and a row's
    // caption from "我的战斗力:" in the title.
    expectColours({
        {"排行榜每隔1小时更新", palette::kHint},
        {"我的排名:", palette::kHint},
        {"我的战斗力:", palette::kValue},
        {Thing("第              名").near(name), palette::kValue},
        {Thing(first["rank"].toText()).exactly().near(name), palette::kValue},
        {Thing(name).exactly(), palette::kValue},
        {Thing("战斗力:").exactly().near(name), palette::kValue},
        {Thing(first["battle"].toText()).exactly().near(name), kWhite},
        {"1/3", kWhite},
    });

    tap("ranktop_junxianfont.png");
    until("我的军衔:");
    wait(0.5);
    // The exploit board has its own order, so its first player is read afresh from the newest
    // answer.
    first = wire.answered("top")["list"][0];
    name = first["username"].toText();
    expectColours({
        {"我的军衔:", palette::kValue},
        {Thing("军衔:").exactly().near(name), palette::kValue},
        {Thing(first["lvname"].toText()).exactly().near(name), kWhite},
        {Thing("声望:").exactly().near(name), palette::kValue},
        {Thing(first["exploit"].toText()).exactly().near(name), kWhite},
    });
}

TEST_F(Rankings, APlaceBelowOneReadsZeroAndTabsWaitForASlideToEnd) {
    logIn();
    // The answer's place is made negative before the screen opens; the title then writes 0 and not
    // -3.
    wire.changeNext("top", [](Json::Value& answer) { answer["rank"] = -3; });
    openRankings(*this);
    shows(Thing("0").exactly());
    // There is no wait after this drag, because the tap must fall while the page still slides. The
    // assertion makes sure of that; otherwise the tap would change the board and the checks would
    // mean something else.
    drag({320, 400}, {60, 400});
    ASSERT_TRUE(nodeOf<LLTopRankingLayer>()->pager()->isSliding());
    tap("ranktop_lvfont.png");
    EXPECT_EQ(wire.count("top"), 1);
    EXPECT_EQ(nodeOf<LLTopRankingLayer>()->board(), 0);
    // The slide itself isn't disturbed by the refused tap and ends on the second page.
    wait(0.5);
    shows("2/3");
}

TEST_F(Rankings, ARowShowsItsPlayersFormation) {
    logIn();
    openRankings(*this);
    const LLJson first = wire.answered("top")["list"][0];
    tap(Thing("阵 容").near(first["username"].toText()));
    // The request carries the row's own player id, which shows that the button belongs to the row
    // it stands in.
    EXPECT_EQ(wire.sent("roletroop")["orid"].toInt(), first["rid"].toInt());
    until("common_closebtn.png");
}

// Three ways to get no board follow: an empty list, a refusal with a message and a lost answer.
// After each the power board, number 0, must still be the current one.
TEST_F(Rankings, ABoardThatBringsNoRowsLeavesTheOneShown) {
    logIn();
    openRankings(*this);
    const std::string first = wire.answered("top")["list"][0]["username"].toText();
    wire.changeNext("top", [](Json::Value& answer) { answer["list"] = Json::Value(Json::arrayValue); });
    tap("ranktop_lvfont.png");
    shows("暂无数据");
    shows("我的战斗力:");
    EXPECT_EQ(nodeOf<LLTopRankingLayer>()->board(), 0);
    EXPECT_TRUE(keptRankings().get(1).isNull()) << "an empty answer is not kept";

    wire.refuseNext("top", 1001, "大哥,排行榜正在统计");
    tap("ranktop_junxianfont.png");
    shows("大哥,排行榜正在统计");
    EXPECT_EQ(nodeOf<LLTopRankingLayer>()->board(), 0);
    // The level tab can be used again here because its empty answer was not kept: the tap sends a
    // request, and there is one to lose.
    wire.loseNext("top");
    tap("ranktop_lvfont.png");
    shows("大哥，,你的网络不给力啊");
    EXPECT_EQ(nodeOf<LLTopRankingLayer>()->board(), 0);

    // The later pages are still drawn as the board shown.
    const Point middle{320, 400};
    drag(middle, {middle.x - 250, middle.y});
    wait(0.5);
    shows("2/3");
    shows("战斗力:");
}

// Unlike a tab that fails later, the first answer has no earlier board to fall back on, so neither
// the title nor any row appears.
TEST_F(Rankings, AFirstAnswerWithoutRowsShowsAnEmptyScreen) {
    logIn();
    wire.changeNext("top", [](Json::Value& answer) { answer["list"] = Json::Value(Json::arrayValue); });
    tap("home_rankbtn.png");
    shows("暂无数据");
    absent("排行榜每隔1小时更新");
    absent("阵 容");
    // The arrows and the counter's frame stand from the start; the counter waits for a board.
    EXPECT_EQ(Thing("arrow.png").findAll().size(), 2u);
    const auto frames = Thing("info_frame.png").findAll();
    // Other parts of the screen may use the same frame picture, so the counter's is told by its
    // height of 100 points, give or take one.
    EXPECT_TRUE(
        std::ranges::any_of(frames, [](const desktop::Shown& shown) { return std::abs(shown.rect.y - 100) < 1; }));
    // No page count may be written for a board of no pages.
    for (const char* code : {"1/0", "0/0"}) absent(code);
}

}  // namespace
}  // namespace drel
