// The dev server's eight-formation trial: the ladder, the fights it decides, the bonuses, the rewards and the day.
#include "devserver/rules/Records.h"
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using TrialServer = ServerTest;

// Level 40 clears the gate at 38, while the rest of the early profile stays, with a troop of one
// general that is too weak for the hardest formation.
class WeakTrialServer : public ServerTest {
protected:
    WeakTrialServer() : ServerTest(Profile::pastGuide) {
        server->edit([](Player& player) { player.setLevel(40); });
    }
};

// Plays the fight as the client does, from the answer's sides and random sequence.
bool clientWins(const LLJson& answer, const CardSource& cards) {
    // The draws must be the answer's own and in its order, because another sequence could decide
    // the same fight differently.
    FightAnswer read = FightAnswer::read(answer, kBattleTypeBaZhen, cards);
    return battle::Fight({read.players, 0}, {read.enemies, 0}, battle::Chance(read.random.toInts())).playOut();
}

TEST_F(TrialServer, TheClientsRulesReplayEveryFightToTheServersResultAndTheAnswerHoldsTheNextState) {
    // The advance bonus has to be settled before the first fight, which is refused with 1001
    // otherwise. The inner request reads the percent on offer, since no other value is accepted.
    ask("eightsidedaddbuff", {{"type", "atk"}, {"val", ask("eightsided")["fightinfo"]["buff"]}, {"star", 0}});
    int wins = 0;
    for (int fight = 0; fight < 6; ++fight) {
        const LLJson before = ask("eightsided");
        const int level = before["fightinfo"]["level"].toInt();
        // A win leaves a choice pending, and fights are refused until it is made. The first offer
        // is taken because the stars held always cover it, as checked after each win below.
        if (before["fightinfo"]["buffstate"].toInt() == 1) {
            const LLJson offer = before["buff"][0];
            ask("eightsidedaddbuff", {{"type", offer["buff"]}, {"val", offer["val"]}, {"star", offer["star"]}});
        }
        // Five cleared levels set rewardstate to 1, which blocks the next fight too, so a run of
        // wins must claim before its sixth.
        if (before["fightinfo"]["rewardstate"].toInt() == 1) ask("eightsidedReward");
        // The type cycles through 0, 1, 2, so each formation is met twice. The level sent is the
        // count already cleared.
        const LLJson answer = ask("eightsidfight", {{"type", fight % 3}, {"level", level}});
        ASSERT_EQ(answer["code"].toInt(), 1000) << answer["errorMsg"].toText();
        // This goes through edit only to reach the player's card catalogue; the player isn't
        // changed.
        server->edit([&](Player& player) {
            EXPECT_EQ(clientWins(answer, player.catalogue.cards()), answer["result"].toBool()) << fight;
        });
        const bool won = answer["result"].toBool();
        wins += won;
        EXPECT_EQ(answer["fightinfo"]["level"].toInt(), level + (won ? 1 : 0));
        EXPECT_EQ(answer["fightinfo"]["buffstate"].toInt(), won ? 1 : 0);
        EXPECT_EQ(answer["enemylist"].size(), 3);
        EXPECT_EQ(answer["atkbuff"].toInt(), answer["fightinfo"]["atkbuff"].toInt());
        const LLJson state = ask("eightsided");
        // The client keeps a fight's answer as its trial state instead of asking again, so these
        // four parts must equal what a fresh request returns.
        for (const char* key : {"fightinfo", "enemylist", "buff", "reward"}) {
            EXPECT_EQ(state[key], answer[key]) << key << " after fight " << fight;
        }
        if (won) {
            const int price = answer["buff"][0]["star"].toInt();
            EXPECT_LE(price, answer["fightinfo"]["star"].toInt()) << "one offer can always be paid";
        }
    }
    EXPECT_GE(wins, 1);
}

TEST_F(TrialServer, TheBonusesInForceGoIntoThePlayersTroop) {
    const LLJson first = ask("eightsidfight", {{"type", 0}, {"level", 0}});
    EXPECT_EQ(first["code"].toInt(), 1001) << "yesterday's bonus comes first";
    ask("eightsidedaddbuff", {{"type", "hp"}, {"val", 14}, {"star", 0}});
    const LLJson answer = ask("eightsidfight", {{"type", 0}, {"level", 0}});
    ASSERT_EQ(answer["hpbuff"].toInt(), 14);
    server->edit([&](Player& player) {
        // This is the same troop without the trial's bonuses. The product is taken before the
        // division and the fraction dropped: 1005 points give 114570 / 100 = 1145. Attack stays
        // plain, as only hp was chosen.
        const Json::Value plain = fightSide(player.catalogue, player.account)["troop"][0];
        const LLJson boosted = answer["roledata"]["troop"][0];
        EXPECT_EQ(boosted["mhp"].toInt(), plain["hp"].asInt() * 114 / 100);
        EXPECT_EQ(boosted["atk"].toInt(), plain["atk"].asInt());
    });
}

TEST_F(TrialServer, ABonusIsBoughtOnlyAsOfferedAndOnce) {
    const LLJson state = ask("eightsided");
    // Yesterday's stars give one percent for three: 42 make 14 here, and 6 make 2 in the test of
    // the new day.
    EXPECT_EQ(state["fightinfo"]["ytotalstar"].toInt(), 42);
    EXPECT_EQ(state["fightinfo"]["buff"].toInt(), 14);
    EXPECT_EQ(codeOf("eightsidedaddbuff", {{"type", "atk"}, {"val", 30}, {"star", 0}}), 1001);
    EXPECT_EQ(ask("eightsidedaddbuff", {{"type", "def"}, {"val", 14}, {"star", 0}})["buff"].toInt(), 14);
    // The first choice uses the advance bonus up, so the very same request is refused the second
    // time.
    EXPECT_EQ(codeOf("eightsidedaddbuff", {{"type", "def"}, {"val", 14}, {"star", 0}}), 1001);
    EXPECT_EQ(codeOf("eightsidedaddbuff", {{"type", "atk"}, {"val", 3}, {"star", 3}}), 1001) << "nothing offered";

    const LLJson won = ask("eightsidfight", {{"type", 0}, {"level", 0}});
    ASSERT_TRUE(won["result"].toBool()) << "a veteran beats the easiest formation";
    // The win on type 0 brings 3 stars. The third offer costs 30 and is refused, and the refusal
    // leaves the choice open for the cheap one below.
    const LLJson dear = won["buff"][2];
    EXPECT_EQ(codeOf("eightsidedaddbuff", {{"type", dear["buff"]}, {"val", dear["val"]}, {"star", dear["star"]}}), 1001)
        << "3 stars don't pay for 30";
    EXPECT_EQ(codeOf("eightsidedaddbuff", {{"type", "magic"}, {"val", 3}, {"star", 3}}), 1001);
    EXPECT_EQ(codeOf("eightsidfight", {{"type", 0}, {"level", 1}}), 1001) << "the choice comes first";
    const LLJson cheap = won["buff"][0];
    ASSERT_EQ(codeOf("eightsidedaddbuff", {{"type", cheap["buff"]}, {"val", cheap["val"]}, {"star", cheap["star"]}}),
              1000);
    const LLJson after = ask("eightsided")["fightinfo"];
    EXPECT_EQ(after["star"].toInt(), 0);
    EXPECT_EQ(after["buffstate"].toInt(), 0);
    // A bought percent adds to the one in force. Defence already holds 14 from the advance bonus,
    // so 3 more make 17, while another type starts from 0.
    EXPECT_EQ(after[cheap["buff"].toText() + "buff"].toInt(), cheap["buff"].toText() == "def" ? 17 : 3);
}

TEST_F(TrialServer, FiveLevelsPayTheirRewardOnceIntoTheBag) {
    ask("eightsidedaddbuff", {{"type", "atk"}, {"val", 14}, {"star", 0}});
    LLJson state = ask("eightsided");
    // A lost fight leaves the level as it was, so the bound of ten ends a run of losses, which the
    // level check after the loop then reports.
    for (int fight = 0; fight < 10 && state["fightinfo"]["level"].toInt() < 5; ++fight) {
        ask("eightsidfight", {{"type", 0}, {"level", state["fightinfo"]["level"]}});
        state = ask("eightsided");
        // After a win the offers are listed and one must be bought before the next fight; without
        // a pending choice there is no first offer and nothing to buy.
        const LLJson offer = state["buff"][0];
        if (!offer.isNull())
            ask("eightsidedaddbuff", {{"type", offer["buff"]}, {"val", offer["val"]}, {"star", offer["star"]}});
    }
    state = ask("eightsided");
    ASSERT_EQ(state["fightinfo"]["level"].toInt(), 5);
    EXPECT_EQ(state["fightinfo"]["rewardstate"].toInt(), 1);
    // Five wins on type 0 at 3 stars each make 15.
    EXPECT_EQ(state["fightinfo"]["fstar"].toInt(), 15);
    EXPECT_EQ(state["fightinfo"]["nextlevel"].toInt(), 5);
    EXPECT_EQ(codeOf("eightsidfight", {{"type", 0}, {"level", 5}}), 1001) << "the reward comes first";
    // The silver is read before the claim, so that the difference is the reward's alone.
    const int silver = server->account().silver;
    const LLJson reward = state["reward"];
    ASSERT_EQ(reward[0]["tid"].toInt(), kSilver);
    ASSERT_EQ(ask("eightsidedReward")["code"].toInt(), 1000);
    EXPECT_EQ(server->account().silver, silver + reward[0]["num"].toInt());
    EXPECT_EQ(codeOf("eightsidedReward"), 1001);
    EXPECT_EQ(ask("eightsided")["fightinfo"]["rewardstate"].toInt(), 2);
}

TEST_F(WeakTrialServer, LostFightsCostTheDaysChallengesUntilANewDay) {
    const LLJson state = ask("eightsided");
    EXPECT_EQ(state["fightinfo"]["times"].toInt(), 3);
    // Each loss leaves the level at 0, so the same request stays valid, and the challenges left go
    // 2, 1, 0.
    for (int fight = 0; fight < 3; ++fight) {
        const LLJson answer = ask("eightsidfight", {{"type", 2}, {"level", 0}});
        ASSERT_FALSE(answer["result"].toBool()) << "a new player's one general loses to the hardest formation";
        EXPECT_EQ(answer["fightinfo"]["times"].toInt(), 2 - fight);
        EXPECT_EQ(answer["role"]["eightsidedtimes"].toInt(), 2 - fight);
    }
    const LLJson refused = ask("eightsidfight", {{"type", 0}, {"level", 0}});
    EXPECT_EQ(refused["errorMsg"].toText(), "挑战次数不足");

    now += kDay;
    const LLJson tomorrow = ask("eightsided");
    EXPECT_EQ(tomorrow["fightinfo"]["times"].toInt(), 3);
    EXPECT_EQ(tomorrow["fightinfo"]["ytotalstar"].toInt(), 0) << "no stars were won";
}

TEST_F(TrialServer, ANewDayStartsTheLadderAgainAndYesterdaysStarsBuyTheAdvanceBonus) {
    ask("eightsidedaddbuff", {{"type", "atk"}, {"val", 14}, {"star", 0}});
    ASSERT_TRUE(ask("eightsidfight", {{"type", 1}, {"level", 0}})["result"].toBool());
    // The win's bonus choice is still open when the day turns. The new day drops it together with
    // the 14 percent on attack and the level.
    now += kDay;
    const LLJson progress = ask("eightsided")["fightinfo"];
    EXPECT_EQ(progress["ytotalstar"].toInt(), 6);
    EXPECT_EQ(progress["buff"].toInt(), 2);
    EXPECT_EQ(progress["level"].toInt(), 0);
    EXPECT_EQ(progress["atkbuff"].toInt(), 0);
    EXPECT_EQ(progress["buffstate"].toInt(), 0);
    // Two more days put a day without a win between the 6 stars and today, so they no longer
    // count.
    now += 2 * kDay;
    EXPECT_EQ(ask("eightsided")["fightinfo"]["ytotalstar"].toInt(), 0) << "only the day before counts";
}

// The profile's own level is kept, which is below the 38 that the trial asks for.
class NewTrialServer : public ServerTest {
protected:
    NewTrialServer() : ServerTest(Profile::pastGuide) {}
};

TEST_F(NewTrialServer, OpensAtLevel38) {
    EXPECT_EQ(ask("eightsided")["errorMsg"].toText(), "大哥,38级开启八阵图");
    EXPECT_EQ(codeOf("eightsidfight", {{"type", 0}, {"level", 0}}), 1001);
}

}  // namespace
}  // namespace drel::server
