// The dev server's arena and ring contest: who may be challenged, what a fight's report changes, the day's limits,
// and the contest's rounds, refreshes and box.
#include <algorithm>

#include "battle/rules/Fight.h"
#include "devserver/rules/Rivals.h"
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using PvpServer = ServerTest;

// Finds a row by its place on the ladder rather than its position in the list, and returns a null
// value when the answer has no such place.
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
    // Place 1 is the best, so own - 1 is the neighbour above, who is at least of the player's
    // level, and own + 1 the one below, who is under it.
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
    // The test climbs from its place and fights own - 1 and own - 2; from 21 on both are well
    // outside the best ten, who can't be challenged.
    ASSERT_GE(own, 21);
    EXPECT_EQ(codeOf("fightuser", {{"prid", arena["list"][0]["rid"]}}), 1001) << "the best ten are out of reach";
    EXPECT_EQ(codeOf("fightuser", {{"prid", arena["role"]["rid"]}}), 1001);

    const LLJson above = rowOfRank(arena, own - 1);
    const LLJson fight = ask("fightuser", {{"prid", above["rid"]}});
    ASSERT_EQ(fight["code"].toInt(), 1000);
    EXPECT_FALSE(fight["enemydata"]["troop"].empty());
    // Read after the fight has begun and before its report, so that the difference is what the
    // report paid.
    const int exploit = role()["exploit"].toInt();
    const LLJson won = ask("fightuserresult", {{"prid", above["rid"]}, {"pkid", fight["pkid"]}, {"result", 1}});
    ASSERT_EQ(won["code"].toInt(), 1000);
    EXPECT_EQ(won["num"].toInt(), own - 1);
    EXPECT_EQ(won["role"]["exploit"].toInt(), exploit + won["exploit"].toInt());
    EXPECT_GT(won["exp"].toInt(), 0);
    // The same pkid is reported a second time: the place and the exploit stay as the first report
    // left them.
    const LLJson again = ask("fightuserresult", {{"prid", above["rid"]}, {"pkid", fight["pkid"]}, {"result", 1}});
    EXPECT_EQ(again["num"].toInt(), own - 1);
    EXPECT_EQ(again["role"]["exploit"], won["role"]["exploit"]) << "a report that comes again is paid once";
    EXPECT_EQ(ask("arena")["arenaData"]["num"].toInt(), own - 1);

    // The player now stands at own - 1, so the next one above him is at own - 2.
    const LLJson beaten = rowOfRank(ask("arena"), own - 2);
    const LLJson second = ask("fightuser", {{"prid", beaten["rid"]}});
    const LLJson lost = ask("fightuserresult", {{"prid", beaten["rid"]}, {"pkid", second["pkid"]}, {"result", 0}});
    EXPECT_EQ(lost["num"].toInt(), own - 1);
    // Two fights were begun, 15 - 2. The refused challenges and the repeated report cost nothing.
    EXPECT_EQ(ask("arena")["arenaData"]["times"].toInt(), 13);
}

TEST_F(PvpServer, TheDaysChallengesRunOutAndComeBackWithTheDay) {
    const LLJson arena = ask("arena");
    const LLJson below = rowOfRank(arena, arena["arenaData"]["num"].toInt() + 1);
    // None of these fights is reported: a challenge is used up when the fight begins, not when it
    // ends.
    for (int fight = 0; fight < 15; ++fight) ASSERT_EQ(codeOf("fightuser", {{"prid", below["rid"]}}), 1000);
    EXPECT_EQ(ask("fightuser", {{"prid", below["rid"]}})["errorMsg"].toText(),
              "大哥，今日挑战次数已经用完，请明日再来");
    // The server's clock is moved by hand, and a whole day later all fifteen challenges are back.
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
    // The answer is read as the client reads it and played again with the random numbers it
    // carries. The server's verdict must equal the one this replay reaches, or the client would
    // show a different winner.
    server->edit([&](Player& player) {
        FightAnswer read = FightAnswer::read(fight, kBattleTypePkContest, player.catalogue.cards());
        battle::Fight rules({read.players, read.playerMorale}, {read.enemies, read.enemyMorale},
                            battle::Chance(read.random.toInts()));
        EXPECT_EQ(rules.playOut(), fight["result"].toBool());
    });
    const LLJson after = ask("contest");
    // A challenger is marked as beaten only if the fight was won, but the attempt is taken off
    // pkTimes either way.
    EXPECT_EQ(after["info"]["challengers"][0]["defeat"].toInt(), fight["result"].toBool() ? 1 : 0);
    EXPECT_EQ(after["info"]["pkTimes"].toInt(), contest["info"]["pkTimes"].toInt() - 1);
    EXPECT_EQ(codeOf("contestreward"), 1001) << "nothing to claim before the five are beaten";
}

TEST_F(PvpServer, TwoRefreshesADayAreFreeAndTheNextIsPaid) {
    const int gold = role()["gold"].toInt();
    // Type 1 asks for a refresh. The first leaves one free, the second none, and the gold is
    // untouched until the third.
    for (int left : {1, 0}) EXPECT_EQ(ask("contest", {{"type", 1}})["info"]["freeRefreshTimes"].toInt(), left);
    EXPECT_EQ(role()["gold"].toInt(), gold);
    const LLJson paid = ask("contest", {{"type", 1}});
    EXPECT_EQ(paid["role"]["gold"].toInt(), gold - 20);
    EXPECT_EQ(paid["info"]["refreshCost"].toText(), "20");
}

TEST_F(PvpServer, ANewHourBringsANewRound) {
    const LLJson first = ask("contest")["info"];
    // The answer's time is what is left of the round, so adding exactly that lands on the first
    // second of the next one, with its full hour ahead.
    now += first["time"].toInt();
    const LLJson next = ask("contest")["info"];
    EXPECT_EQ(next["time"].toInt(), kHour);
    EXPECT_NE(next["challengers"], first["challengers"]);
}

TEST_F(PvpServer, OneMineIsDugAtATimeAndItsYieldComesOnlyWhenItsTimeIsUp) {
    const LLJson info = ask("mineinfo");
    EXPECT_EQ(info["totaltimes"].toInt(), 3);
    // State 0 is a mine still closed to this player, and digging it is refused as well.
    EXPECT_EQ(info["mines"][3]["state"].toInt(), 0) << "level 90 or VIP 8";
    EXPECT_EQ(codeOf("minedig", {{"mineid", 4}}), 1001);
    ASSERT_EQ(ask("minedig", {{"mineid", 1}})["usetime"].toInt(), kHour);
    EXPECT_EQ(ask("minedig", {{"mineid", 2}})["errorMsg"].toText(), "大哥,同一时间内只能开采一个矿洞");
    // The dig has only just begun, so its yield can't be claimed yet.
    EXPECT_EQ(codeOf("minedigresult", {{"mineid", 1}}), 1001);

    // One shield is put into the account, to show that it is used before gold.
    server->edit([](Player& player) { player.account.items[21073] = 1; });
    // Type 0 only brings the question and uses nothing up.
    EXPECT_TRUE(ask("mineprotect", {{"mineid", 1}, {"type", 0}}).has("buy"));
    const int gold = role()["gold"].toInt();
    const LLJson protection = ask("mineprotect", {{"mineid", 1}, {"type", 1}});
    EXPECT_EQ(protection["pstate"].toInt(), 2);
    EXPECT_EQ(protection["role"]["gold"].toInt(), gold) << "the 免战牌 pays first";
    // A mine that is already protected can't be protected again.
    EXPECT_EQ(codeOf("mineprotect", {{"mineid", 1}, {"type", 1}}), 1001);

    // Exactly the dig's length: the yield is due in the very second the time is up.
    now += kHour;
    const LLJson result = ask("minedigresult", {{"mineid", 1}});
    EXPECT_EQ(result["num"].toInt(), 10) << "a protected mine is not robbed";
    EXPECT_EQ(result["berobnum"].toInt(), 0);
    // The mine is idle again, and a second claim finds nothing to pay.
    EXPECT_EQ(ask("mineinfo")["mines"][0]["state"].toInt(), 1);
    EXPECT_EQ(codeOf("minedigresult", {{"mineid", 1}}), 1001) << "paid once";
}

TEST_F(PvpServer, TheInventedRobAnUnprotectedDigAndBecomeFoes) {
    ASSERT_EQ(codeOf("minedig", {{"mineid", 3}}), 1000);
    now += 4 * kHour;
    const LLJson result = ask("minedigresult", {{"mineid", 3}});
    ASSERT_GT(result["berobnum"].toInt(), 0);
    // Half of the 6 is 3; whatever was taken is missing from the yield, so the two still add up to
    // 6.
    EXPECT_LE(result["berobnum"].toInt(), 3) << "at most half of the yield";
    EXPECT_EQ(result["num"].toInt() + result["berobnum"].toInt(), 6);
    const LLJson records = ask("minerobrecord")["robrecord"];
    ASSERT_FALSE(records.empty());
    const LLJson foes = ask("minerobInfo", {{"type", "enemy"}})["minestorob"];
    ASSERT_FALSE(foes.empty());
    // Whoever robbed the player turns up in his list of enemies, in the same order as in the
    // record, at least for the first.
    EXPECT_EQ(foes[0]["username"], records[0]["enemyname"]);
}

TEST_F(PvpServer, RobsRunOutThenCostGoldAndAWonRobPaysOnce) {
    const LLJson list = ask("minerobInfo", {{"type", "normal"}});
    EXPECT_EQ(list["totaltimes"].toInt(), 5);
    LLJson open;
    for (LLJson target : list["minestorob"]) {
        // The first target without protection is taken, since only such a one can be robbed.
        if (target["ptime"].toInt() == 0 && open.isNull()) open = target;
    }
    ASSERT_TRUE(open.isObject());
    const LLJson fight = ask("minerob", {{"robid", open["robid"]}, {"type", 0}});
    ASSERT_EQ(fight["code"].toInt(), 1000);
    EXPECT_EQ(fight["robid"], open["robid"]);
    const auto crystals = [this](int tid) {
        int amount = 0;
        server->edit([&](Player& player) { amount = player.account.amountOf(tid); });
        return amount;
    };
    const LLJson won = ask("minerobresult", {{"robid", open["robid"]}, {"result", "win"}});
    const int tid = won["reward"]["tid"].toInt();
    EXPECT_EQ(won["reward"]["num"].toInt(), open["num"].toInt());
    const int gained = crystals(tid);
    // The account may have held such crystals before, so the amount is only bounded from below.
    EXPECT_GE(gained, open["num"].toInt());
    const LLJson again = ask("minerobresult", {{"robid", open["robid"]}, {"result", "win"}});
    // The second report of the same win adds nothing, and the day's count stays at one rob.
    EXPECT_EQ(crystals(tid), gained) << "a report that comes again is paid once";
    EXPECT_EQ(again["times"].toInt(), 1);

    // A round sum makes the price visible at the end: 100 - 20 leaves 80.
    server->edit([](Player& player) { player.account.gold = 100; });
    LLJson next;
    // The target is chosen from the latest list, as the one just robbed may no longer be open.
    for (LLJson target : again["minestorob"]) {
        if (target["ptime"].toInt() == 0 && next.isNull()) next = target;
    }
    ASSERT_TRUE(next.isObject());
    // Four more robs join the one already fought and fill the day's five. None of them is
    // reported, since a rob counts from its start.
    for (int rob = 1; rob < 5; ++rob) ASSERT_EQ(codeOf("minerob", {{"robid", next["robid"]}, {"type", 0}}), 1000);
    // The sixth is refused as a free one with type 0, and accepted with type 1, which pays for it.
    EXPECT_EQ(codeOf("minerob", {{"robid", next["robid"]}, {"type", 0}}), 1001);
    const LLJson bought = ask("minerob", {{"robid", next["robid"]}, {"type", 1}});
    EXPECT_EQ(bought["role"]["gold"].toInt(), 80);
}

}  // namespace
}  // namespace drel::server
