// The dev server's hegemony: a season's sign-up and preliminaries, two divisions across servers whose players can
// share a role id, bets that add to a contestant's worth, and stored battles that the client's rules play alike.
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using HegemonyServer = ServerTest;

// The value is a day number counted from the Unix epoch, without an hour; startOfDay() turns it
// into a time, to which noon is added separately.
constexpr int kWednesdayNoon = 20103;  // the fifteenth of January 2025, a Wednesday

// Every test starts at Wednesday noon, when the quarter-finals have been decided. A test for
// another day sets "now" itself before it asks, since the server works out the season's state from
// that clock.
class HegemonySeason : public HegemonyServer {
protected:
    HegemonySeason() { now = startOfDay(kWednesdayNoon) + 12 * kHour; }
};

TEST_F(HegemonySeason, SignsUpOnMondayAndDrawsTheDivisionsOnWednesday) {
    now = startOfDay(kWednesdayNoon - 2) + 12 * kHour;  // Monday
    const LLJson ready = ask("competition")["ready"];
    ASSERT_TRUE(ready.isObject());
    EXPECT_EQ(ready["state"].toInt(), 2) << "a veteran has signed up already";
    // From Monday noon to the end of Tuesday are 12 hours and one whole day, which is when the
    // sign-up closes.
    EXPECT_EQ(ready["time"].toInt(), kDay + 12 * kHour);
    EXPECT_EQ(codeOf("competesign", {{"seasonid", ready["seasonid"].value()}}), kCodeRefused) << "only once";

    now = startOfDay(kWednesdayNoon) + 12 * kHour;
    const LLJson fight = ask("competition")["fight"];
    ASSERT_TRUE(fight.isObject());
    EXPECT_EQ(fight["type"].toInt(), 1) << "a player of level 80 is in heaven";
    // A day and 8 hours from Wednesday noon is Thursday at 20:00.
    EXPECT_EQ(fight["time"].toInt(), kDay + 8 * kHour);
    EXPECT_EQ(fight["state"].toInt(), 1);
    // Four quarter-finals, two semi-finals and the final are listed from the start. Rounds count
    // down to 1 for the final, so round 3 is the quarter-finals, and a match not yet played has no
    // result field at all.
    EXPECT_EQ(fight["group"].size(), 7);
    int decided = 0;
    for (LLJson match : fight["group"]) decided += match["round"].toInt() == 3 && match.has("result");
    EXPECT_EQ(decided, 4);

    const LLJson preliminaries = ask("competepreliminaries", {{"type", 1}});
    ASSERT_EQ(preliminaries["list"].size(), 8);
    int own = 0;
    for (LLJson group : preliminaries["list"]) {
        for (LLJson match : group["rounds"]) {
            // The player may stand on either side of a match, and his role id also exists on other
            // servers, so both sides are compared by id and server together.
            own += (match["rid"].toInt() == 10001 && match["service"].toInt() == 1) ||
                   (match["rivalrid"].toInt() == 10001 && match["rivalservice"].toInt() == 1);
        }
    }
    EXPECT_EQ(own, 2) << "the player plays the two others of his group";
    // Without a type the answer is the player's own division; a type asks for the other one
    // whatever his level.
    EXPECT_TRUE(ask("competition", {{"type", 2}})["fight"]["type"].toInt() == 2);
}

TEST_F(HegemonySeason, ShowsPlayersOfOtherServersWithTheRoleIdsOfThisOne) {
    const LLJson worth = ask("competecontestantsworth", {{"seasonid", 2}, {"type", 1}});
    ASSERT_EQ(worth["list"].size(), 8);
    // Collects, for each role id, the servers it appears on. A set with two members shows that an
    // id alone does not name a player.
    std::map<int, std::set<int>> servicesOfRid;
    const LLJson preliminaries = ask("competepreliminaries", {{"type", 1}});
    for (LLJson group : preliminaries["list"]) {
        for (LLJson match : group["rounds"]) servicesOfRid[match["rid"].toInt()].insert(match["service"].toInt());
    }
    EXPECT_TRUE(servicesOfRid[10001].contains(1) && servicesOfRid[10001].size() >= 2)
        << "role 10001 is on this server and on another";

    const LLJson first = worth["list"][0];
    const LLJson compare =
        ask("competetroopcompare",
            {{"target", first["rid"].value()}, {"tarservice", first["service"].value()}, {"type", 1}});
    // Two formations come back, and the one at index 1 is the target's. The names are compared
    // because the role id could fit a player of another server.
    ASSERT_EQ(compare["troopdata"].size(), 2);
    EXPECT_EQ(compare["troopdata"][1]["username"].toText(), first["username"].toText());
    // A server that has no such player is refused, where a search by role id alone would still
    // have found somebody.
    EXPECT_EQ(codeOf("competetroopcompare", {{"target", first["rid"].value()}, {"tarservice", 9}, {"type", 1}}),
              kCodeRefused);
}

TEST_F(HegemonySeason, ABetAddsToTheWorthOfOnlyThatContestantOnce) {
    const LLJson list = ask("competecontestantsworth", {{"seasonid", 2}, {"type", 1}});
    // State 1 means that a bet may be placed and 2 that it has been, both in this list and in the
    // answer to the bet.
    EXPECT_EQ(list["state"].toInt(), 1);
    const LLJson target = list["list"][3];
    const int silver = role()["silver"].toInt();
    const LLJson bet = ask(
        "competegamble",
        {{"tarrid", target["rid"].value()}, {"tarservice", target["service"].value()}, {"seasonid", 2}, {"type", 1}});
    EXPECT_EQ(bet["state"].toInt(), 2);
    // The stake is taken at once, and the same answer already carries the player's lowered silver.
    EXPECT_EQ(bet["role"]["silver"].toInt(), silver - list["bet"].toInt());
    EXPECT_EQ(codeOf("competegamble", {{"tarrid", target["rid"].value()},
                                       {"tarservice", target["service"].value()},
                                       {"seasonid", 2},
                                       {"type", 1}}),
              kCodeRefused);
    const LLJson after = ask("competecontestantsworth", {{"seasonid", 2}, {"type", 1}});
    EXPECT_EQ(after["state"].toInt(), 2);
    for (LLJson contestant : after["list"]) {
        const bool isTarget = contestant["rid"].toInt() == target["rid"].toInt() &&
                              contestant["service"].toInt() == target["service"].toInt();
        // The worth grows by exactly one stake, which also shows that the refused second bet added
        // nothing.
        if (isTarget) EXPECT_EQ(contestant["worth"].toInt(), target["worth"].toInt() + list["bet"].toInt());
    }
    const LLJson fight = ask("competition", {{"type", 1}})["fight"];
    EXPECT_EQ(fight["gambletarget"].toText(), target["username"].toText());
    // Here tarservice is the server's name for the screen, while in the requests the field of that
    // name holds its number.
    EXPECT_EQ(fight["tarservice"].toText(), target["servicename"].toText());
}

TEST_F(HegemonySeason, ItsBattlesArePlayedToTheSameEndByTheClientsRules) {
    const LLJson fight = ask("competition")["fight"];
    LLJson quarter;
    for (LLJson match : fight["group"]) {
        // Keeps the first decided match: once quarter is set, it is no longer null and later
        // matches are passed over.
        if (match.has("result") && quarter.isNull()) quarter = match;
    }
    const LLJson log = ask("competebattlelog", {{"againstid", quarter["againstid"].value()}, {"type", 1}});
    // A match goes to whoever first wins two battles, so the higher score is 2 and the other 0 or
    // 1.
    EXPECT_EQ(std::max(log["goal1"].toInt(), log["goal2"].toInt()), 2);
    EXPECT_EQ(log["goal1"].toInt() > log["goal2"].toInt(), quarter["result"].toInt() == 1);
    for (LLJson battle : log["list"]) {
        const LLJson review = ask("competebattlereview", {{"battleid", battle["id"].value()}, {"type", 1}});
        bool firstWon = false;
        // The stored battle is read as the client reads it, and edit() is used to reach the card
        // catalogue. Chance is fed the stored random numbers, so the rules make the same draws as
        // the server did; one draw more or fewer on either side could end the fight differently.
        server->edit([&](Player& player) {
            FightAnswer read = FightAnswer::read(review, kBattleTypeReplay, player.catalogue.cards());
            firstWon = battle::Fight({read.players, read.playerMorale}, {read.enemies, read.enemyMorale},
                                     battle::Chance(review["random"].toInts()))
                           .playOut();
        });
        EXPECT_EQ(firstWon, review["result"].toBool());
        EXPECT_EQ(battle["winner"].toText(), firstWon ? log["p1"].toText() : log["p2"].toText());
    }
    const LLJson group = ask("competepreliminaries", {{"type", 2}})["list"][0]["rounds"][0];
    // The id alone does not find a battle: the same preliminary is answered with type 2 and
    // refused with type 1.
    EXPECT_EQ(ask("competebattlereview", {{"battleid", group["id"].value()}, {"type", 2}})["code"].toInt(),
              kCodeSuccess);
    EXPECT_EQ(codeOf("competebattlereview", {{"battleid", group["id"].value()}, {"type", 1}}), kCodeRefused)
        << "a preliminary is not in a bracket";
}

TEST_F(HegemonySeason, PaysTheBetOnTheChampionFiveTimesAfterFridaysFinal) {
    const LLJson list = ask("competecontestantsworth", {{"seasonid", 2}, {"type", 1}});
    const LLJson target = list["list"][0];
    const int silver = role()["silver"].toInt();
    // The bet has to be placed before the clock moves on, because after the final it is refused.
    ask("competegamble",
        {{"tarrid", target["rid"].value()}, {"tarservice", target["service"].value()}, {"seasonid", 2}, {"type", 1}});
    now = startOfDay(kWednesdayNoon + 2) + 21 * kHour;  // Friday evening, after the final
    const LLJson fight = ask("competition")["fight"];
    EXPECT_EQ(fight["state"].toInt(), 2);
    LLJson final;
    for (LLJson match : fight["group"]) {
        if (match["round"].toInt() == 1) final = match;
    }
    ASSERT_TRUE(final.has("result"));
    // A result of 1 gives the title to the rid side, anything else to the rival. The winner is
    // then compared with the target by id and server.
    const bool first = final["result"].toInt() == 1;
    const bool right = final[first ? "rid" : "rivalrid"].toInt() == target["rid"].toInt() &&
                       final[first ? "service" : "rivalservice"].toInt() == target["service"].toInt();
    // The champion is not fixed in advance, so both outcomes are allowed for. With a stake of 500,
    // a right bet ends at -500 + 2500 = 2000 more silver than before, a wrong one at 500 less.
    EXPECT_EQ(role()["silver"].toInt(), silver - list["bet"].toInt() + (right ? 5 * list["bet"].toInt() : 0));
    EXPECT_EQ(codeOf("competegamble", {{"tarrid", list["list"][0]["rid"].value()},
                                       {"tarservice", list["list"][0]["service"].value()},
                                       {"seasonid", 2},
                                       {"type", 1}}),
              kCodeRefused)
        << "no bets once the final is over";
    const LLJson eight = ask("competequarterfinals", {{"groupid", fight["groupid"].value()}, {"type", 1}});
    EXPECT_EQ(eight["list"]["rounds"].size(), 7);
    EXPECT_EQ(ask("competelastseason", {{"type", 2}})["list"].size(), 8);
}

// Each of the eight has a bettor, and none comes back before the next season has begun: only the champion's is paid.
TEST_F(HegemonySeason, ABetOnTheChampionIsPaidWhenThePlayerComesBackNextSeason) {
    const LLJson list = ask("competecontestantsworth", {{"seasonid", 2}, {"type", 1}});
    ASSERT_EQ(list["list"].size(), 8);
    // ask() speaks for the test's own player. This one puts another name into the request, so that
    // each bettor is a separate player with his own silver and his own single bet.
    const auto askAs = [this](const std::string& name, const std::string& action,
                              std::initializer_list<JsonMember> members) {
        Json::Value request = jsonObject({{"action", action}, {"cname", name}, {"service", 1}});
        for (const JsonMember& member : members) request[member.key] = member.value;
        return server->answer(request);
    };
    std::vector<int> silver;
    for (int index = 0; index < 8; ++index) {
        const LLJson target = list["list"][index];
        const LLJson placed = askAs("bettor" + std::to_string(index), "competegamble",
                                    {{"tarrid", target["rid"].value()},
                                     {"tarservice", target["service"].value()},
                                     {"seasonid", 2},
                                     {"type", 1}});
        ASSERT_EQ(placed["code"].toInt(), kCodeSuccess);
        // The silver is noted after the stake has gone, so that the later difference is the
        // payment alone.
        silver.push_back(placed["role"]["silver"].toInt());
    }
    now += 7 * kDay;
    int paid = 0;
    for (int index = 0; index < 8; ++index) {
        // The silver is read from the very answer to the first request of the new season, so the
        // payment must have been made before that answer was written.
        paid += askAs("bettor" + std::to_string(index), "competition", {})["role"]["silver"].toInt() - silver[index];
    }
    // Each of the eight contestants has one bettor, so exactly one of them named the champion. A
    // refund to a loser or a second payment would raise the sum above five stakes.
    EXPECT_EQ(paid, 5 * list["bet"].toInt());
}

}  // namespace
}  // namespace drel::server
