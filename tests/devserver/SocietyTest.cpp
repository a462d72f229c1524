/*
 * Checks the rules for unions, the ladder and chat channels on the plain record types, with no
 * server or account behind them. Each test starts from one empty record, puts it through a short
 * run of calls and reads its containers directly, so the steps within a test depend on the ones
 * before them.
 */
#include <gtest/gtest.h>

#include "devserver/rules/Society.h"

namespace drel::server {
namespace {

TEST(DevServerSociety, AUnionPassesToItsNextMemberAndEndsWithItsLast) {
    UnionRoll roll;
    const int first = roll.found("桃园", 11).id;
    roll.unions.at(first).members.push_back(12);
    EXPECT_EQ(roll.unionOf(12)->name, "桃园");
    EXPECT_EQ(roll.unionOf(13), nullptr);

    EXPECT_NE(roll.found("赤壁", 12).id, first) << "founding leaves the union before";
    EXPECT_EQ(roll.unionOf(12)->name, "赤壁");
    roll.leave(11);
    EXPECT_FALSE(roll.unions.contains(first));
    roll.unions.begin()->second.members.push_back(13);
    // With 12 gone, 13 is the one member left and must have become the leader.
    roll.leave(12);
    EXPECT_EQ(roll.unionOf(13)->leader, 13);
    roll.leave(99);
    EXPECT_EQ(roll.unions.size(), 1u);
}

TEST(DevServerSociety, TheLadderSwapsOnlyUpward) {
    Ladder ladder;
    for (int rid : {1, 2, 3}) ladder.enter(rid);
    EXPECT_EQ(ladder.enter(2), 2) << "once";
    ladder.swapIfHigher(3, 1);
    EXPECT_EQ(ladder.rids, (std::vector<int>{3, 2, 1}));
    ladder.swapIfHigher(3, 1);
    EXPECT_EQ(ladder.rids, (std::vector<int>{3, 2, 1})) << "beating a lower one changes nothing";
    // Role 4 is appended first, which gives 3, 2, 1, 4, and only then trades places with 2.
    ladder.swapIfHigher(4, 2);
    EXPECT_EQ(ladder.rids, (std::vector<int>{3, 4, 1, 2})) << "a newcomer enters at the bottom first";
    EXPECT_EQ(ladder.rankOf(5), 0);
}

TEST(DevServerSociety, AChannelKeepsItsNewestLinesInOrder) {
    ChatChannels channels;
    for (int line = 0; line < ChatChannels::kKeptLines + 3; ++line) channels.add("union:1", {1, "甲", "话", 100});
    const auto& lines = channels.lines.at("union:1");
    EXPECT_EQ(std::ssize(lines), ChatChannels::kKeptLines);
    // Every line comes in dated 100, so each later one is moved on by one, and the last of
    // kKeptLines + 3 lines ends at 100 + kKeptLines + 2.
    EXPECT_EQ(channels.newest("union:1"), 100 + ChatChannels::kKeptLines + 2) << "no two lines share a date line";
    EXPECT_EQ(channels.newest(ChatChannels::kWorld), 0);
}

}  // namespace
}  // namespace drel::server
