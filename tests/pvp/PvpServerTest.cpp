// The dev server's arena and ring contest: who may be challenged, what a fight's report changes, the day's limits,
// and the contest's rounds, refreshes and box.
#include <algorithm>

#include "battle/rules/Fight.h"
#include "devserver/rules/Rivals.h"
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using PvpServer = ServerTest;

LLJson rowOfRank(const LLJson& arena, int rank) {
    for (LLJson row : arena["list"]) {
        if (row["num"].toInt() == rank) return row;
    }
    return {};
}

TEST_F(PvpServer, ThePlayerComesOnTheLadderAmongTheInventedOfHisLevel) {
    const LLJson arena = ask("arena");
    ASSERT_EQ(arena["code"].toInt(), 1000);
    const int own = arena["arenaData"]["num"].toInt();
    const int level = arena["role"]["rolelv"].toInt();
    EXPECT_GE(rowOfRank(arena, own - 1)["rolelv"].toInt(), level);
    EXPECT_LT(rowOfRank(arena, own + 1)["rolelv"].toInt(), level);
    EXPECT_EQ(arena["list"][0]["num"].toInt(), 1);
    EXPECT_EQ(arena["arenaData"]["times"].toInt(), 15);
    EXPECT_EQ(arena["role"]["arenatimes"].toInt(), 15);
    EXPECT_EQ(ask("arena")["arenaData"]["num"].toInt(), own) << "the second visit finds the same place";
}

TEST_F(PvpServer, AWonReportTakesThePlaceOnceAndALostOneOnlyPays) {
    const LLJson arena = ask("arena");
    const int own = arena["arenaData"]["num"].toInt();
    ASSERT_GE(own, 21);
    EXPECT_EQ(codeOf("fightuser", {{"prid", arena["list"][0]["rid"]}}), 1001) << "the best ten are out of reach";
    EXPECT_EQ(codeOf("fightuser", {{"prid", arena["role"]["rid"]}}), 1001);

    const LLJson above = rowOfRank(arena, own - 1);
    const LLJson fight = ask("fightuser", {{"prid", above["rid"]}});
    ASSERT_EQ(fight["code"].toInt(), 1000);
    EXPECT_FALSE(fight["enemydata"]["troop"].empty());
    const int exploit = role()["exploit"].toInt();
    const LLJson won = ask("fightuserresult", {{"prid", above["rid"]}, {"pkid", fight["pkid"]}, {"result", 1}});
    ASSERT_EQ(won["code"].toInt(), 1000);
    EXPECT_EQ(won["num"].toInt(), own - 1);
    EXPECT_EQ(won["role"]["exploit"].toInt(), exploit + won["exploit"].toInt());
    EXPECT_GT(won["exp"].toInt(), 0);
    const LLJson again = ask("fightuserresult", {{"prid", above["rid"]}, {"pkid", fight["pkid"]}, {"result", 1}});
    EXPECT_EQ(again["num"].toInt(), own - 1);
    EXPECT_EQ(again["role"]["exploit"], won["role"]["exploit"]) << "a report that comes again is paid once";
    EXPECT_EQ(ask("arena")["arenaData"]["num"].toInt(), own - 1);

    const LLJson beaten = rowOfRank(ask("arena"), own - 2);
    const LLJson second = ask("fightuser", {{"prid", beaten["rid"]}});
    const LLJson lost = ask("fightuserresult", {{"prid", beaten["rid"]}, {"pkid", second["pkid"]}, {"result", 0}});
    EXPECT_EQ(lost["num"].toInt(), own - 1);
    EXPECT_EQ(ask("arena")["arenaData"]["times"].toInt(), 13);
}

TEST_F(PvpServer, TheDaysChallengesRunOutAndComeBackWithTheDay) {
    const LLJson arena = ask("arena");
    const LLJson below = rowOfRank(arena, arena["arenaData"]["num"].toInt() + 1);
    for (int fight = 0; fight < 15; ++fight) ASSERT_EQ(codeOf("fightuser", {{"prid", below["rid"]}}), 1000);
    EXPECT_EQ(ask("fightuser", {{"prid", below["rid"]}})["errorMsg"].toText(),
              "大哥，今日挑战次数已经用完，请明日再来");
    now += kDay;
    const int exploit = role()["exploit"].toInt();
    const LLJson tomorrow = ask("arena");
    EXPECT_EQ(tomorrow["arenaData"]["times"].toInt(), 15);
    EXPECT_GT(tomorrow["role"]["exploit"].toInt(), exploit) << "the day's first visit pays the place";
}

TEST_F(PvpServer, AContestFightIsDecidedByTheRulesThatTheClientPlays) {
    const LLJson contest = ask("contest");
    const LLJson challengers = contest["info"]["challengers"];
    ASSERT_EQ(challengers.size(), 5);
    EXPECT_GT(contest["info"]["time"].toInt(), 0);
    EXPECT_LE(contest["info"]["time"].toInt(), kHour);
    for (LLJson challenger : challengers) EXPECT_TRUE(isInvented(challenger["rid"].toInt()));

    const LLJson fight = ask("contestfight", {{"prid", challengers[0]["rid"]}});
    ASSERT_EQ(fight["code"].toInt(), 1000);
    EXPECT_GT(fight["exploit"].toInt(), 0);
    server->edit([&](Player& player) {
        FightAnswer read = FightAnswer::read(fight, kBattleTypePkContest, player.catalogue.cards());
        battle::Fight rules({read.players, read.playerMorale}, {read.enemies, read.enemyMorale},
                            battle::Chance(read.random.toInts()));
        EXPECT_EQ(rules.playOut(), fight["result"].toBool());
    });
    const LLJson after = ask("contest");
    EXPECT_EQ(after["info"]["challengers"][0]["defeat"].toInt(), fight["result"].toBool() ? 1 : 0);
    EXPECT_EQ(after["info"]["pkTimes"].toInt(), contest["info"]["pkTimes"].toInt() - 1);
    EXPECT_EQ(codeOf("contestreward"), 1001) << "nothing to claim before the five are beaten";
}

TEST_F(PvpServer, TwoRefreshesADayAreFreeAndTheNextIsPaid) {
    const int gold = role()["gold"].toInt();
    for (int left : {1, 0}) EXPECT_EQ(ask("contest", {{"type", 1}})["info"]["freeRefreshTimes"].toInt(), left);
    EXPECT_EQ(role()["gold"].toInt(), gold);
    const LLJson paid = ask("contest", {{"type", 1}});
    EXPECT_EQ(paid["role"]["gold"].toInt(), gold - 20);
    EXPECT_EQ(paid["info"]["refreshCost"].toText(), "20");
}

TEST_F(PvpServer, ANewHourBringsANewRound) {
    const LLJson first = ask("contest")["info"];
    now += first["time"].toInt();
    const LLJson next = ask("contest")["info"];
    EXPECT_EQ(next["time"].toInt(), kHour);
    EXPECT_NE(next["challengers"], first["challengers"]);
}

}  // namespace
}  // namespace drel::server
