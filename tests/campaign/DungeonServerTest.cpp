// The dev server's dungeons: when they open and close, their fights and reports.
#include <set>

#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using DungeonServer = ServerTest;

// Day 0 was a Thursday. 20000 is 2857 weeks and one day, so this is a Friday.
constexpr int kFriday = 20000;  // days since 1970

// Searches all activities, as a dungeon's id doesn't tell which one it is in. An unknown id gives
// an empty value.
LLJson dungeonIn(const LLJson& answer, int id) {
    for (LLJson activity : answer["task"]) {
        for (LLJson dungeon : activity["content"]) {
            if (dungeon["dunid"].toInt() == id) return dungeon;
        }
    }
    return {};
}

TEST_F(DungeonServer, EveryDungeonHasTimeLeftABooleanStateAndAnActivityOfItsOwn) {
    // Steps of 37 minutes share no factor with 60, so the samples drift through the hour and don't
    // keep hitting the same minutes. Eight days take in each weekday and the turn of the week.
    for (int minute = 0; minute <= 8 * 24 * 60; minute += 37) {  // across every window and day
        now = startOfDay(kFriday) + minute * kMinute;
        const LLJson answer = ask("specialtask");
        ASSERT_EQ(answer["code"].toInt(), 1000);
        std::set<int> types;
        for (LLJson activity : answer["task"]) {
            // insert tells whether the type is new, so a second activity of the same type fails
            // here.
            EXPECT_TRUE(types.insert(activity["type"].toInt()).second);
            ASSERT_FALSE(activity["content"].empty());
            for (LLJson dungeon : activity["content"]) {
                EXPECT_GT(dungeon["time"].toInt(), 0) << minute;
                // The raw value is checked, because toBool alone wouldn't show that the server had
                // sent a number.
                EXPECT_TRUE(dungeon["state"].value().isBool());
            }
        }
        EXPECT_EQ(types.size(), 5u);
    }
}

TEST_F(DungeonServer, DungeonsOpenAndCloseOnTheClock) {
    // secondsLeft runs to the closing of an open dungeon and to the opening of a closed one. 50002
    // closes at 14:00 and opens at 19:00, hence 5 hours. The closing minute itself is closed
    // already: 50101 has a minute left at 12:19 and is shut at 12:20, until 13:00. 50401 waits 22
    // hours, until ten on Saturday.
    const struct {
        int hour;
        int minute;
        int dungeon;
        bool open;
        int secondsLeft;
    } cases[] = {
        {12, 0, 50002, true, 2 * kHour},   {14, 0, 50002, false, 5 * kHour},     {20, 59, 50002, true, kMinute},
        {12, 19, 50101, true, kMinute},    {12, 20, 50101, false, 40 * kMinute}, {23, 30, 50101, false, 30 * kMinute},
        {12, 0, 50401, false, 22 * kHour}, {12, 0, 50201, false, 12 * kHour},    {23, 59, 50001, true, kMinute},
    };
    for (const auto& [hour, minute, id, open, secondsLeft] : cases) {
        now = startOfDay(kFriday) + hour * kHour + minute * kMinute;
        const LLJson dungeon = dungeonIn(ask("specialtask"), id);
        EXPECT_EQ(dungeon["state"].toBool(), open) << id << " at " << hour << ":" << minute;
        EXPECT_EQ(dungeon["time"].toInt(), secondsLeft) << id << " at " << hour << ":" << minute;
    }
}

TEST_F(DungeonServer, AWonFightIsPaidOnceAndCountsAgainstTheDay) {
    // Noon lies inside the dungeon's window.
    now = startOfDay(kFriday) + 12 * kHour;
    const int silver = role()["silver"].toInt();
    const LLJson fight = ask("fighting", {{"type", 2}, {"taskid", 50002}});
    ASSERT_EQ(fight["code"].toInt(), 1000);
    EXPECT_EQ(fight["taskid"].toInt(), 50002);
    EXPECT_EQ(fight["enemydata"].size(), 4);
    EXPECT_FALSE(fight["roledata"]["troop"].empty());
    EXPECT_EQ(fight["role"]["provender"].toInt(), 100 - 6);

    const LLJson won = ask("fightresult", {{"type", 2}, {"taskid", 50002}, {"result", 1}});
    EXPECT_EQ(won["money"].toInt(), 12000);
    EXPECT_EQ(ask("fightresult", {{"type", 2}, {"taskid", 50002}, {"result", 1}})["money"].toInt(), 12000)
        << "the answer again, for a report whose answer was lost";
    // Two reports were answered with 12000, but the silver has grown by one payment.
    EXPECT_EQ(role()["silver"].toInt(), silver + 12000);
    EXPECT_EQ(dungeonIn(ask("specialtask"), 50002)["fight"].toInt(), 2);

    ask("fighting", {{"type", 2}, {"taskid", 50002}});
    EXPECT_TRUE(ask("fightresult", {{"type", 2}, {"taskid", 50002}, {"result", 0}})["money"].isNull());
    EXPECT_EQ(dungeonIn(ask("specialtask"), 50002)["fight"].toInt(), 2) << "a lost fight costs only its food";

    // The first win left 2 of 3 fights. These two wins use them up, while the lost fight took
    // none.
    for (int fight = 0; fight < 2; ++fight) {
        ask("fighting", {{"type", 2}, {"taskid", 50002}});
        ask("fightresult", {{"type", 2}, {"taskid", 50002}, {"result", 1}});
    }
    EXPECT_EQ(codeOf("fighting", {{"type", 2}, {"taskid", 50002}}), 1001) << "no fights left today";
    now = startOfDay(kFriday + 1) + 12 * kHour;
    EXPECT_EQ(dungeonIn(ask("specialtask"), 50002)["fight"].toInt(), 3);
}

TEST_F(DungeonServer, AFightIsRefusedWhenClosedUnknownOrTheBagsAreFull) {
    // Between the two windows of 50002, which is shut from 14:00 to 19:00.
    now = startOfDay(kFriday) + 15 * kHour;
    EXPECT_EQ(ask("fighting", {{"type", 2}, {"taskid", 50002}})["errorMsg"].toText(), "大哥,副本尚未开启");
    EXPECT_EQ(codeOf("fighting", {{"type", 2}, {"taskid", 12345}}), 1001);
    EXPECT_EQ(codeOf("fightresult", {{"type", 2}, {"taskid", 50001}, {"result", 1}}), 1001) << "nothing fought";
    // The bag holds just as many generals as the player has, so there is no room for another.
    server->edit([](Player& player) { player.account.generalCapacity = player.account.cardCount(kCardTypeRole); });
    EXPECT_EQ(codeOf("fighting", {{"type", 2}, {"taskid", 50001}}), 1006);
    EXPECT_EQ(role()["provender"].toInt(), 100) << "a refusal charges nothing";
}

}  // namespace
}  // namespace drel::server
