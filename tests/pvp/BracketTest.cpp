// The bracket that both tournaments draw: where its slots, buttons and paths lie, who is through, and what is lit.
#include <gmock/gmock.h>

#include "engine/base/Format.h"
#include "pvp/tournament/Bracket.h"

namespace drel::tournament {
namespace {

constexpr Size kWindow{640, 960};

// A throne group: the quarter-finals between role ids 1 to 8, with the winners given, then the rest.
LLJson throneGroup(const std::vector<std::pair<int, int>>& decided) {
    Json::Value group(Json::arrayValue);
    for (int match = 0; match < 4; ++match) {
        group.append(jsonObject({{"round", 1},
                                 {"id", match + 1},
                                 {"rid", 2 * match + 1},
                                 {"tid", 10102},
                                 {"rivalrid", 2 * match + 2},
                                 {"rivaltid", 10103}}));
    }
    // A pair is the match's index, counted from 0, and the role id of its winner: {1, 4} gives the
    // second quarter-final, between 3 and 4, to role 4. A match not listed gets no winner field
    // and stays undecided.
    for (auto [index, winner] : decided) group[index]["winner"] = winner;
    return LLJson(group);
}

// Heights count upwards, so slot 0 at cy + 210 is the top of the left column and slot 7 at cy -
// 210 the foot of the right one, both 250 from the middle.
TEST(Bracket, PutsTheSlotsButtonsAndPathsWhereTheMetricsSay) {
    const BracketGeometry throne = bracketGeometry(kThroneMetrics, kWindow);
    const float cy = 960 * 0.46f;
    EXPECT_EQ(throne.centre, Point(320, cy));
    EXPECT_EQ(throne.slots[0], Point(70, cy + 210));
    EXPECT_EQ(throne.slots[7], Point(570, cy - 210));
    // 136 from the middle, not 142 and 140, where a button would overlap the icons' column 250 out.
    EXPECT_EQ(throne.quarterButtons[3], Point(320 + 136, cy - 140));
    EXPECT_EQ(throne.semiButtons[0], Point(320 - 136, cy));
    for (const BracketMetrics& metrics : {kThroneMetrics, hegemonyMetrics(true), hegemonyMetrics(false)}) {
        const BracketGeometry geometry = bracketGeometry(metrics, kWindow);
        // Half the icon's width from the slot's centre is the icon's inner edge; the button's left
        // edge must stand at least 4 beyond it, whichever metrics are used.
        const float iconEdge = geometry.slots[0].x + metrics.iconWidth / 2;
        EXPECT_GE(geometry.quarterButtons[0].x - kMatchButton.width / 2, iconEdge + 4);
        EXPECT_GE(geometry.semiButtons[0].x - kMatchButton.width / 2, iconEdge + 4);
    }
    // From beside the icon to the centre's edge, meeting its neighbour at the third and fifth points.
    const Path expected{Point{122, cy + 203}, Point{154, cy + 203}, Point{154, cy + 138},
                        Point{204, cy + 138}, Point{204, cy + 3},   Point{269, cy + 3}};
    EXPECT_EQ(throne.paths[0], expected);
    // Slots 0 and 1 share index 2, slots 0 and 3 share index 4. Lit lines end at these points, so
    // moving one path alone would leave lines that no longer meet.
    EXPECT_EQ(throne.paths[1][2], throne.paths[0][2]);
    EXPECT_EQ(throne.paths[3][4], throne.paths[0][4]);
    // The right side is no exact mirror: 320 + 52 + 147 is 519, while 122 reflected in a window of
    // 640 would be 518.
    EXPECT_EQ(throne.paths[4][0], Point(320 + 52 + 147, cy + 203));

    EXPECT_EQ(bracketGeometry(hegemonyMetrics(true), kWindow).slots[0].x, 320 - 237);
    EXPECT_EQ(bracketGeometry(hegemonyMetrics(false), kWindow).slots[0].x, 320 - 240);
    EXPECT_EQ(bracketGeometry(kThroneMetrics, kWindow, 16).centre.y, cy + 16);
}

TEST(Bracket, RisesOnlyAsFarAsACornerAtItsFootNeeds) {
    // The lowest slot stands at 441.6 - 210 = 231.6, and its names end 58 + 24 lower, at 149.6.
    // The corner's top is 106 + 56 = 162, so with a gap of 4 the bracket rises by 16.4.
    const float footOfNames = 960 * 0.46f - 210 - 58 - 24;
    EXPECT_FLOAT_EQ(liftClearOf(kThroneMetrics, kWindow, {10, 106, 56, 56}), 162 + 4 - footOfNames);
    // This corner's top is 76, which even with the gap stays under 149.6; the lift is then 0 and
    // not a negative number.
    EXPECT_EQ(liftClearOf(kThroneMetrics, kWindow, {10, 20, 56, 56}), 0);
    EXPECT_EQ(liftClearOf(kThroneMetrics, kWindow, {300, 106, 56, 56}), 0);  // not under the slot
    EXPECT_EQ(liftClearOf(kThroneMetrics, kWindow, {}), 0);
}

TEST(Bracket, SplitsTheGroupByRoundAndLeavesTheRestOut) {
    Json::Value group = throneGroup({}).value();
    // The surplus tests the limits: the fifth quarter-final and the third semi-final are dropped,
    // the later of two finals stays, and round 4 belongs to no part of the bracket.
    group.append(jsonObject({{"round", 1}, {"id", 5}}));  // a fifth quarter-final
    for (int id : {6, 7, 8}) group.append(jsonObject({{"round", 2}, {"id", id}}));
    group.append(jsonObject({{"round", 3}, {"id", 9}}));
    group.append(jsonObject({{"round", 3}, {"id", 10}}));
    group.append(jsonObject({{"round", 4}, {"id", 11}}));
    const Bracket bracket = throneBracket(LLJson(group));
    ASSERT_EQ(bracket.quarters.size(), 4u);
    EXPECT_EQ(bracket.quarters[3].id, 4);
    ASSERT_EQ(bracket.semis.size(), 2u);
    EXPECT_EQ(bracket.semis[1].id, 7);
    EXPECT_EQ(bracket.final->id, 10);  // the last of round 3
    EXPECT_FALSE(throneBracket(LLJson()).final);
}

TEST(Bracket, ReadsEachTournamentsWinner) {
    struct Case {
        Json::Value record;
        Side winner;
    };
    // The throne's winner is a role id, to be compared with both players: 2 equals rivalrid and
    // means the second side, while 9 is neither of them and leaves the match undecided.
    const Case cases[] = {
        {jsonObject({{"rid", 1}, {"rivalrid", 2}, {"winner", 2}}), Side::second},
        {jsonObject({{"rid", 1}, {"rivalrid", 2}, {"winner", 1}}), Side::first},
        {jsonObject({{"rid", 1}, {"rivalrid", 2}}), Side::none},
        {jsonObject({{"rid", 1}, {"rivalrid", 2}, {"winner", 9}}), Side::none},
    };
    for (const Case& c : cases) EXPECT_EQ(throneMatch(LLJson(c.record)).winner, c.winner) << c.record;

    // The hegemony's result names the side by a number, and 0 is a real win. A null would convert
    // to 0 as well, so it has to be told apart before the number is read.
    const Case hegemony[] = {
        {jsonObject({{"result", 1}}), Side::first},
        {jsonObject({{"result", 0}}), Side::second},
        {jsonObject({{"result", 2}}), Side::none},
        {jsonObject({{"result", Json::Value()}}), Side::none},  // null is undecided, not a win of the second
        {jsonObject({}), Side::none},
        {jsonObject({{"result", "0"}}), Side::none},
    };
    for (const Case& c : hegemony) EXPECT_EQ(hegemonyMatch(LLJson(c.record)).winner, c.winner) << c.record;
}

TEST(Bracket, LightsEachWinnersPathAsFarAsHeCame) {
    Json::Value group = throneGroup({{0, 1}, {1, 4}, {2, 6}, {3, 7}}).value();
    group.append(jsonObject({{"round", 2}, {"id", 5}, {"rid", 1}, {"rivalrid", 4}, {"winner", 4}}));
    group.append(jsonObject({{"round", 2}, {"id", 6}, {"rid", 6}, {"rivalrid", 7}}));
    const Bracket semi = throneBracket(LLJson(group));
    const BracketGeometry geometry = bracketGeometry(kThroneMetrics, kWindow);

    // Slots 0 to 7 hold role ids 1 to 8, and a level is the number of matches won. Role 4, in slot
    // 3, has won twice; the undecided semi-final between 6 and 7 adds nothing to either.
    std::vector<int> levels;
    for (const Progress& entry : progressOf(semi)) levels.push_back(entry.level);
    EXPECT_THAT(levels, ::testing::ElementsAre(1, 0, 0, 2, 0, 1, 1, 0));
    const auto lines = progressLines(geometry, progressOf(semi));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].size(), 5u);  // slot 3 reaches the semi-final's meeting point
    EXPECT_EQ(lines[1].back(), geometry.paths[3][4]);
    EXPECT_EQ(lines[2].size(), 3u);

    group.append(jsonObject({{"round", 3}, {"id", 7}, {"rid", 4}, {"rivalrid", 6}, {"winner", 4}}));
    const auto final = progressLines(geometry, progressOf(throneBracket(LLJson(group))));
    EXPECT_EQ(final[1].size(), 6u);
    EXPECT_EQ(final[1].back(), geometry.paths[3][5]);
}

TEST(Bracket, LightsNothingUnlessAllEightAreDrawn) {
    Json::Value group = throneGroup({{0, 1}, {1, 3}}).value();
    group[1]["rivalrid"] = 0;  // an empty slot
    const auto progress = progressOf(throneBracket(LLJson(group)));
    // Role id 0 makes no entry, which leaves seven entries for eight paths. Roles 1 and 3 have
    // won, yet their paths stay dark too.
    EXPECT_EQ(progress.size(), 7u);
    EXPECT_TRUE(progressLines(bracketGeometry(kThroneMetrics, kWindow), progress).empty());
}

TEST(Bracket, TellsPlayersOfTwoServersWithOneRoleIdApart) {
    // The first quarter-final is won by role 7 of server 2; role 7 of server 1 plays in the last one and loses.
    Json::Value group(Json::arrayValue);
    for (int match = 0; match < 4; ++match) {
        group.append(jsonObject({{"round", 3},
                                 {"againstid", match + 1},
                                 {"rid", 10 + match},
                                 {"service", 1},
                                 {"tid", 10102},
                                 {"rivalrid", 20 + match},
                                 {"rivalservice", 1},
                                 {"rivaltid", 10103},
                                 {"result", 1}}));
    }
    // Role 7 of server 2 now stands in slot 0 and role 7 of server 1, the rival of the last match,
    // in slot 7.
    group[0]["rid"] = 7;
    group[0]["service"] = 2;
    group[3]["rivalrid"] = 7;
    group[2]["result"] = 0;
    group.append(jsonObject({{"round", 2},
                             {"againstid", 5},
                             {"rid", 7},
                             {"service", 2},
                             {"rivalrid", 11},
                             {"rivalservice", 1},
                             {"result", 1}}));
    const auto progress = progressOf(hegemonyBracket(LLJson(group)));
    ASSERT_EQ(progress.size(), 8u);
    // Counted by role id alone, the two wins of server 2's player would also go to his namesake in
    // slot 7, who must stay at 0.
    EXPECT_EQ(progress[0].level, 2);
    EXPECT_EQ(progress[7].level, 0);
    const Contestant other{.rid = 7, .service = 1};
    EXPECT_EQ(findDrawn(progress, other), &progress[7]);
    EXPECT_EQ(findDrawn(progress, Contestant{.rid = 7, .service = 3}), nullptr);
    EXPECT_EQ(findDrawn(progress, Contestant{.rid = 7}), &progress[0]) << "without a server, the first of that id";
}

}  // namespace
}  // namespace drel::tournament
