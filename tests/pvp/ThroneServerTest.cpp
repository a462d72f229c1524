// The dev server's throne: a day's bracket on its clock, bets that are paid, and stored battles that the client's own
// rules play to the same end.
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using ThroneServer = ServerTest;

// Finds the nth match of a round, counted from 0 in the answer's order. nth goes down only when
// the round fits, since && stops before it otherwise: with nth 1 the first fitting match lowers it
// to 0 and the second is returned. Without such a match the result is an empty value, whose fields
// read as absent.
LLJson matchOfRound(const LLJson& answer, int round, int nth = 0) {
    for (LLJson match : answer["group"]) {
        if (match["round"].toInt() == round && nth-- == 0) return match;
    }
    return {};
}

// The fight as the client plays a replay: from the answer's sides and its random sequence.
bool clientPlays(DevServer& server, const LLJson& answer) {
    bool won = false;
    // The player is borrowed from the server for its card catalogue, which the answer needs to be
    // read into fighters.
    server.edit([&](Player& player) {
        FightAnswer read = FightAnswer::read(answer, kBattleTypeReplay, player.catalogue.cards());
        // The fight draws its chances from the answer's sequence, so the same answer gives the
        // same end each time.
        battle::Fight fight({read.players, read.playerMorale}, {read.enemies, read.enemyMorale},
                            battle::Chance(answer["random"].toInts()));
        won = fight.playOut();
    });
    return won;
}

TEST_F(ThroneServer, RunsTheDaysRoundsOnItsClockWithBothCountsAboveZero) {
    // At nine the first round is an hour away, at ten, and bets close at 9:55, which leaves 55
    // minutes.
    now = startOfDay(20000) + 9 * kHour;
    LLJson morning = ask("thronecompete");
    EXPECT_EQ(morning["time"].toInt(), kHour);
    EXPECT_EQ(morning["gambletime"].toInt(), kHour - 5 * kMinute);
    EXPECT_EQ(morning["gamblestate"].toInt(), 1);
    // Eight entrants make four, two and one matches, all listed from the morning on.
    EXPECT_EQ(morning["group"].size(), 7);
    EXPECT_FALSE(matchOfRound(morning, 1).has("winner"));

    // At 9:58 the time for bets has run out. The count then shows the time to the round instead of
    // zero or less.
    now = startOfDay(20000) + 10 * kHour - 2 * kMinute;
    const LLJson closed = ask("thronecompete");
    EXPECT_EQ(closed["gamblestate"].toInt(), 0) << "bets close five minutes before the round";
    EXPECT_EQ(closed["gambletime"].toInt(), closed["time"].toInt());
    EXPECT_GT(closed["gambletime"].toInt(), 0);

    // By 21:00 the final is decided, and midnight is three hours off.
    now = startOfDay(20000) + 21 * kHour;
    const LLJson evening = ask("thronecompete");
    EXPECT_EQ(evening["state"].toInt(), 2);
    EXPECT_EQ(evening["time"].toInt(), 3 * kHour) << "to the next day's draw";
    const LLJson final = matchOfRound(evening, 3);
    EXPECT_EQ(final["state"].toInt(), 1);
    EXPECT_TRUE(final["winner"].toInt() == final["rid"].toInt() ||
                final["winner"].toInt() == final["rivalrid"].toInt());
    const LLJson semi = matchOfRound(evening, 2);
    EXPECT_EQ(semi["winner"].toInt(), final["rid"].toInt()) << "the first semi-final's winner goes first";
}

// A match goes to the first with two wins, so it holds two or three battles. Each one is fetched
// and played by the client's code, and the server's result, the logged name and the client's end
// must agree.
TEST_F(ThroneServer, EachStoredBattleIsPlayedToTheSameEndByTheClientsRules) {
    const LLJson match = matchOfRound(ask("thronecompete"), 1);
    const LLJson log = ask("thronebattlelog", {{"againstid", match["id"].value()}});
    ASSERT_GE(log["log"].size(), 2);
    ASSERT_LE(log["log"].size(), 3);
    std::map<std::string, int> wins;
    for (LLJson battle : log["log"]) {
        const LLJson review = ask("thronebattlereview", {{"battleid", battle["id"].value()}});
        ASSERT_EQ(review["code"].toInt(), kCodeSuccess);
        const bool firstWon = clientPlays(*server, review);
        EXPECT_EQ(firstWon, review["result"].toBool());
        EXPECT_EQ(battle["winner"].toText(), firstWon ? review["username"].toText() : review["rivalusername"].toText());
        ++wins[battle["winner"].toText()];
        // A second request must bring the same sequence and formations. Were they drawn anew, a
        // replay could end differently from the logged result.
        const LLJson again = ask("thronebattlereview", {{"battleid", battle["id"].value()}});
        EXPECT_EQ(again["random"].value(), review["random"].value());
        EXPECT_EQ(again["troop"].value(), review["troop"].value());
    }
    const std::string winner =
        match["winner"].toInt() == match["rid"].toInt() ? match["username"].toText() : match["rivalusername"].toText();
    // The bracket's winner has to be the one who took two of the battles, which ties the match to
    // its log.
    EXPECT_EQ(wins[winner], 2);
    // An id that belongs to no stored battle is refused.
    EXPECT_EQ(codeOf("thronebattlereview", {{"battleid", 7}}), kCodeRefused);
}

TEST_F(ThroneServer, ABetIsChargedOncePerRoundAndPaidTwiceOverWhenRight) {
    const LLJson semi = matchOfRound(ask("thronecompete"), 2);
    // Read before any bet, so that the refused ones below would show if they cost silver.
    const int silver = role()["silver"].toInt();
    const LLJson info = ask("thronegambleinfo", {{"againstid", semi["id"].value()}});
    ASSERT_EQ(info["players"].size(), 2);
    const int target = info["players"][0]["rid"].toInt();
    // The target isn't one of the match's two players, so the bet is refused although the match is
    // open.
    EXPECT_EQ(codeOf("thronegamble", {{"againstid", semi["id"].value()}, {"target", 12345}, {"grade", 0}}),
              kCodeRefused);
    const LLJson placed = ask("thronegamble", {{"againstid", semi["id"].value()}, {"target", target}, {"grade", 1}});
    EXPECT_EQ(placed["role"]["silver"].toInt(), silver - 50000);
    // The other semi-final, with nth 1, belongs to the same round. A bet on it is refused because
    // of the round, not because of the match.
    const LLJson other = matchOfRound(ask("thronecompete"), 2, 1);
    EXPECT_EQ(
        codeOf("thronegamble", {{"againstid", other["id"].value()}, {"target", other["rid"].value()}, {"grade", 0}}),
        kCodeRefused)
        << "one bet a round";
    // The state tells a placed bet, 2, from open betting, 1, and closed betting, 0.
    EXPECT_EQ(ask("thronecompete")["gamblestate"].toInt(), 2);

    // Three hours later the semi-finals are over. Grade 1 costs 50000 and pays 100000 when right,
    // so the player ends 50000 up or 50000 down.
    now += 3 * kHour;
    const LLJson decided = matchOfRound(ask("thronecompete"), 2);
    const bool right = decided["winner"].toInt() == target;
    EXPECT_EQ(role()["silver"].toInt(), silver - 50000 + (right ? 100000 : 0));
    const LLJson log = ask("thronegamblelog");
    ASSERT_EQ(log["log"].size(), 1);
    EXPECT_EQ(log["log"][0]["quizname"].toText(), info["players"][0]["name"].toText());
    EXPECT_EQ(log["log"][0]["reward"].toText(), right ? "猜中了,获得银币100000" : "未猜中,损失银币50000");
    EXPECT_EQ(codeOf("thronegamble", {{"againstid", semi["id"].value()}, {"target", target}, {"grade", 0}}),
              kCodeRefused)
        << "a decided match takes no bets";
}

// Two players bet on either side of a semi-final and stay away until the next day, when that bracket has gone: the
// right one is paid all the same.
TEST_F(ThroneServer, ABetIsPaidWhenThePlayerComesBackOnAnotherDay) {
    // Builds the request by hand with a player name of its own, which lets several players share
    // one server. The given members are added last.
    const auto askAs = [this](const char* name, const std::string& action,
                              std::initializer_list<JsonMember> members = {}) {
        Json::Value request = jsonObject({{"action", action}, {"cname", name}, {"service", 1}});
        for (const JsonMember& member : members) request[member.key] = member.value;
        return server->answer(request);
    };
    const LLJson semi = matchOfRound(ask("thronecompete"), 2);
    const LLJson info = ask("thronegambleinfo", {{"againstid", semi["id"].value()}});
    ASSERT_EQ(info["players"].size(), 2);
    const char* bettors[] = {"tester", "rival"};
    int silver[2] = {};
    // The two bettors take opposite sides, so exactly one is right whatever the draw. The silver
    // noted is what remains after the charge, so later the right one has 100000 more and the other
    // the same.
    for (int side = 0; side < 2; ++side) {
        const LLJson placed =
            askAs(bettors[side], "thronegamble",
                  {{"againstid", semi["id"].value()}, {"target", info["players"][side]["rid"].value()}, {"grade", 1}});
        ASSERT_EQ(placed["code"].toInt(), kCodeSuccess);
        silver[side] = placed["role"]["silver"].toInt();
    }

    now += 3 * kHour;
    // A third player asks for the result, so that neither bettor visits the server before the next
    // day. It is asked before the day changes, while this bracket can still be read.
    const int winner = matchOfRound(askAs("witness", "thronecompete"), 2)["winner"].toInt();
    now += kDay;
    for (int side = 0; side < 2; ++side) {
        const bool right = info["players"][side]["rid"].toInt() == winner;
        // Coming back to the throne is enough to be paid: the silver is read from the very answer
        // that the bettor's first request brings.
        EXPECT_EQ(askAs(bettors[side], "thronecompete")["role"]["silver"].toInt(), silver[side] + (right ? 100000 : 0))
            << bettors[side];
    }
}

// The asker comes first and the entrant second. The level is checked to be text, while the
// capacity is a number and each place checked in the formation is an array, as the answer's shape
// requires.
TEST_F(ThroneServer, ComparesTheAskersFormationWithAnEntrants) {
    const LLJson match = matchOfRound(ask("thronecompete"), 1);
    const LLJson compare = ask("troopcompare", {{"target", match["rid"].value()}});
    ASSERT_EQ(compare["troopdata"].size(), 2);
    EXPECT_EQ(compare["troopdata"][1]["username"].toText(), match["username"].toText());
    EXPECT_TRUE(compare["troopdata"][0]["rolelv"].isText());
    EXPECT_GT(compare["troopdata"][0]["capacity"].toInt(), 0);
    EXPECT_TRUE(compare["troopdata"][0]["troop"][0].isArray());
}

}  // namespace
}  // namespace drel::server
