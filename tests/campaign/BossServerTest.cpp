// The dev server's boss events: their clock, the shared pool of hit points, the invented attackers, the fights that
// it decides, the revives, and the settled run.
#include <set>

#include "battle/rules/Fight.h"
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using BossServer = ServerTest;

// Counted from midnight, so it reads 12:30. Tests add it to the start of a day and so don't depend
// on the hour at which the server's clock begins.
constexpr Time kHulaoStart = 12 * kHour + 30 * kMinute;

// Replays the fight from the answer alone: both teams and the random numbers come out of it, so
// the result can be held against the server's own. The fight's length is written when a pointer is
// given; null leaves it out.
bool clientWins(const LLJson& answer, eBattleType type, const CardSource& cards, int* milliseconds = nullptr) {
    FightAnswer read = FightAnswer::read(answer, type, cards);
    battle::Fight fight({read.players, 0}, {read.enemies, 0}, battle::Chance(read.random.toInts()));
    const bool won = fight.playOut();
    if (milliseconds) *milliseconds = static_cast<int>(fight.now());
    return won;
}

TEST_F(BossServer, TheHulaoPassOpensAtHalfPastNoonForHalfAnHour) {
    LLJson content = ask("worldboss")["content"];
    EXPECT_EQ(content["state"].toInt(), 0);
    // While the state is 0, starttime counts down to the opening. Once the state is 1 the same
    // field counts down to the end, so ten seconds into the run it reads 1800 - 10 = 1790.
    EXPECT_EQ(content["starttime"].toInt(), 30 * kMinute);
    EXPECT_EQ(content["bosslv"].toInt(), 40);
    EXPECT_EQ(ask("worldbossinfo")["errorMsg"].toText(), "大哥,活动已结束");
    now = startOfDay(dayOf(now)) + kHulaoStart + 10;
    content = ask("worldboss")["content"];
    EXPECT_EQ(content["state"].toInt(), 1);
    EXPECT_EQ(content["starttime"].toInt(), 30 * kMinute - 10);
    EXPECT_EQ(ask("luggage")["role"]["bossstate"].toInt(), 1);
}

TEST_F(BossServer, AnAttackIsAFightThatTheClientReplaysAndTakesItsDamageOffTheSharedPool) {
    now = startOfDay(dayOf(now)) + kHulaoStart + kMinute;
    const LLJson before = ask("worldbossinfo");
    ASSERT_EQ(before["code"].toInt(), 1000);
    const std::int64_t hp = before["bosshp"].toInt64();
    // The request claims a damage of 1. The clock stands still between the two worldbossinfo
    // requests, so what the pool loses in between is this attack's and must equal the player's own
    // total.
    const LLJson answer = ask("attackboss", {{"damage", 1}, {"tid", 10000}});
    ASSERT_EQ(answer["code"].toInt(), 1000) << answer["errorMsg"].toText();
    int milliseconds = 0;
    server->edit([&](Player& player) {
        EXPECT_EQ(clientWins(answer, kBattleTypeHuLaoGuan, player.catalogue.cards(), &milliseconds),
                  answer["result"].toBool());
    });
    std::printf("the fight lasts %d ms\n", milliseconds);
    EXPECT_LT(milliseconds, 90'000) << "the boss ends a fight well before the clock";
    const LLJson after = ask("worldbossinfo");
    const std::int64_t dealt = hp - after["bosshp"].toInt64();
    EXPECT_GT(dealt, 0);
    EXPECT_EQ(after["damage"].toInt64(), dealt);
    EXPECT_EQ(after["attacknum"].toInt(), 1);
    EXPECT_EQ(after["nexttime"].toInt(), 60);
    EXPECT_EQ(after["log"][0]["username"].toText(), server->account().name);
    EXPECT_GT(answer["goods"][0]["num"].toInt(), 0);
    EXPECT_EQ(ask("attackboss", {{"damage", 1}, {"tid", 10000}})["errorMsg"].toText(), "大哥,复活后才可再次攻击");

    const int gold = server->account().gold;
    // The clock doesn't move between the revives: type 2 takes 20 gold and type 1 takes 5,
    // together 25. Each counts as an attack too, so one attack and two revives make 3.
    EXPECT_EQ(ask("worldbossrelive", {{"type", 2}, {"damage", 1}, {"tid", 10000}})["code"].toInt(), 1000);
    EXPECT_EQ(server->account().gold, gold - 20);
    EXPECT_EQ(ask("worldbossrelive", {{"type", 1}, {"damage", 1}, {"tid", 10000}})["code"].toInt(), 1000);
    EXPECT_EQ(server->account().gold, gold - 25);
    EXPECT_EQ(ask("worldbossinfo")["attacknum"].toInt(), 3);
}

TEST_F(BossServer, InventedPlayersStrikeOnTheClockUntilTheBossDiesAndTheRunIsSettled) {
    now = startOfDay(dayOf(now)) + kHulaoStart;
    ask("worldbossinfo");
    std::int64_t hp = INT64_MAX;
    unsigned newest = 0;
    // The last round is minute 29, still inside the half hour, so the state 2 checked afterwards
    // comes from the boss's death and not from the time running out.
    for (int minute = 1; minute < 30; ++minute) {
        now += kMinute;
        const LLJson info = ask("worldbossinfo");
        if (info["code"].toInt() != 1000) {
            EXPECT_EQ(info["code"].toInt(), 1003);
            break;
        }
        EXPECT_LT(info["bosshp"].toInt64(), hp);
        hp = info["bosshp"].toInt64();
        std::set<int> datelines;
        // insert reports false for a value already in the set, so two entries of one answer may
        // not share a dateline.
        for (LLJson entry : info["log"]) EXPECT_TRUE(datelines.insert(entry["dateline"].toInt()).second);
        EXPECT_GE(info["log"][0]["dateline"].toUInt(), newest) << "the newest first";
        newest = info["log"][0]["dateline"].toUInt();
        EXPECT_LE(info["log"].size(), 20);
    }
    const LLJson content = ask("worldboss")["content"];
    EXPECT_EQ(content["state"].toInt(), 2);
    EXPECT_FALSE(content["killusername"].toText().empty());
    EXPECT_GT(content["killtime"].toInt(), 10);
    EXPECT_EQ(content["top"].size(), 3);
    EXPECT_EQ(codeOf("attackboss", {{"damage", 1}, {"tid", 10000}}), 1003);
    const LLJson killTop = ask("worldbosskilltop");
    EXPECT_EQ(killTop["kill"]["username"].toText(), content["killusername"].toText());
    EXPECT_EQ(killTop["top"].size(), 10);
    EXPECT_EQ(killTop["lucky"].size(), 3);

    now = startOfDay(dayOf(now) + 1) + kHulaoStart;
    EXPECT_EQ(ask("worldboss")["content"]["bosslv"].toInt(), 41) << "a killed boss comes back stronger";
}

TEST_F(BossServer, TheEvilBossesPoolIsBeyond32BitsAndGoesAsText) {
    const LLJson content = ask("evilboss")["content"];
    EXPECT_EQ(content["bosslv"].toInt(), 80);
    // Takes the opening hour from the server's own countdown and goes a minute past it.
    now += content["starttime"].toInt() + kMinute;
    const LLJson info = ask("evilbossinfo");
    ASSERT_EQ(info["code"].toInt(), 1000) << info["errorMsg"].toText();
    EXPECT_TRUE(info["totalhp"].isText());
    // 80 * 70,000,000 is 5,600,000,000, beyond even an unsigned 32-bit number; the 64-bit first
    // factor keeps the product from overflowing int.
    EXPECT_EQ(info["totalhp"].toInt64(), std::int64_t{80} * 70'000'000);
}

}  // namespace
}  // namespace drel::server
