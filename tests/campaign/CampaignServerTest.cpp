// The dev server's campaign: what a fight costs and pays, sweeps, rewards, and whether a new player can win.
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

constexpr int kFirstChapter = 30000;
constexpr int kSecondChapter = 30100;
constexpr int kFirstEliteChapter = 35000;

// Sends the campaign's requests to the dev server as a client would. A fight takes two of them:
// fight asks for it and pays its food, report tells the outcome. The tests move the clock through
// now and change the player through server->edit.
class CampaignServer : public ServerTest {
protected:
    // The profile can be chosen so that a derived fixture runs the same steps with a stronger
    // player.
    explicit CampaignServer(Profile profile = Profile::pastGuide) : ServerTest(profile) {}

    // Version -1 fits no table, so the answer carries the whole list. Type 1 is the normal
    // campaign and 3 the elite one.
    LLJson table(int type = 1) { return ask("tasklist", {{"type", type}, {"taskversion", -1}}); }

    // The ids come from the server's own table, in its order. A chapter it doesn't have gives an
    // empty list, and a loop over that checks nothing.
    std::vector<int> stagesOf(int chapter, int type = 1) {
        std::vector<int> stages;
        for (LLJson record : table(type)["tasklist"]) {
            if (record["btid"].toInt() != chapter) continue;
            for (LLJson stage : record["info"]) stages.push_back(stage["stid"].toInt());
        }
        return stages;
    }

    LLJson fight(int chapter, int stage, int type = 1) {
        return ask("fighting", {{"type", type}, {"taskid", stage}, {"btaskid", chapter}});
    }

    // A loss is told with the stage and the result alone. A win also names its chapter and type,
    // and no fallen generals, which earns three stars.
    LLJson report(int chapter, int stage, bool won, int type = 1) {
        if (!won) return ask("fightresult", {{"taskid", stage}, {"result", 0}});
        return ask("fightresult",
                   {{"taskid", stage}, {"result", 1}, {"btaskid", chapter}, {"type", type}, {"dienum", 0}});
    }

    // Of ten fights against the stage, each on a day of its own and with the food refilled.
    int winsOf(int chapter, int stage, int type = 1) {
        int wins = 0;
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            // A new day gives the stage its fights back, and full food pays for the next one.
            // Otherwise later rounds could be refused for reasons that have nothing to do with the
            // battle.
            now += 24 * kHour;
            server->edit([](Player& player) { player.account.food = Account::kFullFood; });
            const LLJson answer = fight(chapter, stage, type);
            EXPECT_EQ(answer["code"].toInt(), 1000) << answer["errorMsg"].toText();
            // The battle is played out from the server's answer, and its real outcome is reported.
            // So a stage counts as won on the server only if the formation could beat it.
            const bool won = playerWins(answer, seed);
            EXPECT_EQ(report(chapter, stage, won, type)["code"].toInt(), 1000);
            wins += won;
        }
        return wins;
    }
};

TEST_F(CampaignServer, ANewPlayerWinsTheFirstChapterAndNeedsGrowthForTheSecond) {
    const std::vector<int> first = stagesOf(kFirstChapter);
    ASSERT_GE(first.size(), 5u);
    EXPECT_EQ(first[0], 30001);
    EXPECT_EQ(first[1], 30005) << "the guide fights these two";
    // The order matters: a stage opens when the one before it is won, and winsOf leaves that win
    // behind on the server.
    for (int stage : first) EXPECT_GE(winsOf(kFirstChapter, stage), 8) << stage;

    EXPECT_EQ(role()["taskid"].toInt(), first.back());
    for (int stage : stagesOf(kSecondChapter)) {
        // One lucky win in ten is allowed, to show that the new player's formation is too weak
        // here.
        EXPECT_LE(winsOf(kSecondChapter, stage), 1) << stage;
        break;  // the rest is closed until this one is won
    }
}

TEST_F(CampaignServer, EachChapterHasFiveStagesOrMore) {
    const LLJson normal = table(1);
    const LLJson elite = table(3);
    EXPECT_GE(normal["tasklist"].size(), 8);
    EXPECT_GE(elite["tasklist"].size(), 3);
    for (const LLJson& kind : {normal, elite}) {
        for (LLJson chapter : kind["tasklist"]) {
            EXPECT_GE(chapter["info"].size(), 5) << chapter["bname"].toText();
            EXPECT_FALSE(chapter["event"]["rewards"].empty());
            for (LLJson stage : chapter["info"]) {
                EXPECT_GT(stage["provender"].toInt(), 0);
                EXPECT_GT(stage["exp"].toInt(), 0);
            }
        }
    }
}

TEST_F(CampaignServer, TheTableIsResentOnlyForAnotherVersion) {
    const LLJson first = table();
    const int version = first["taskversion"].toInt();
    EXPECT_GT(version, 0);
    // The client sends the version it has. The answer leaves out the table but still carries the
    // stars, one element for each chapter, since progress changes while the table doesn't.
    const LLJson again = ask("tasklist", {{"type", 1}, {"taskversion", version}});
    EXPECT_FALSE(again.has("tasklist"));
    EXPECT_EQ(again["taskversion"].toInt(), version);
    EXPECT_EQ(again["stars"].size(), first["tasklist"].size());
}

TEST_F(CampaignServer, AFightCostsFoodAndOnlyAWinCountsAndPays) {
    const LLJson before = role();
    const LLJson answer = fight(kFirstChapter, 30001);
    ASSERT_EQ(answer["code"].toInt(), 1000);
    EXPECT_EQ(answer["taskid"].toInt(), 30001);
    EXPECT_EQ(answer["btaskid"].toInt(), kFirstChapter);
    EXPECT_FALSE(answer["enemydata"].empty());
    EXPECT_FALSE(answer["roledata"]["troop"].empty());
    // The 3 food are taken when the fight begins, before its outcome is known.
    EXPECT_EQ(answer["role"]["provender"].toInt(), before["provender"].toInt() - 3);

    EXPECT_EQ(report(kFirstChapter, 30001, false)["code"].toInt(), 1000);
    EXPECT_EQ(ask("taskdetaillist", {{"type", 1}, {"btaskid", kFirstChapter}})["info"][0]["num"].toInt(), 0);
    EXPECT_EQ(fight(kFirstChapter, 30005)["code"].toInt(), 1001) << "the next stage opens with a win";

    // The lost report has used up the fight, so the stage is fought again before a win can be
    // reported.
    fight(kFirstChapter, 30001);
    const LLJson won = report(kFirstChapter, 30001, true);
    EXPECT_EQ(won["state"]["num"].toInt(), 1);
    EXPECT_EQ(won["state"]["star"].toInt(), 3);
    EXPECT_GT(won["exp"].toInt(), 0);
    EXPECT_EQ(won["role"]["taskid"].toInt(), 30001);
    // The silver rises by just the sum the report names, compared with the state before both
    // fights.
    EXPECT_EQ(won["role"]["silver"].toInt(), before["silver"].toInt() + won["money"].toInt());
}

TEST_F(CampaignServer, AReportSentAgainIsAnsweredAgainButPaidOnce) {
    fight(kFirstChapter, 30001);
    const LLJson first = report(kFirstChapter, 30001, true);
    // No fight lies between the two reports. The second gets the same experience and state, and
    // the player's silver and experience stay where the first put them.
    const LLJson again = report(kFirstChapter, 30001, true);
    EXPECT_EQ(again["code"].toInt(), 1000);
    EXPECT_EQ(again["exp"], first["exp"]);
    EXPECT_EQ(again["state"], first["state"]);
    EXPECT_EQ(again["role"]["silver"], first["role"]["silver"]);
    EXPECT_EQ(again["role"]["exp"], first["role"]["exp"]);
    // The win has opened 30005, but no fight was begun there, so the report is turned down.
    EXPECT_EQ(report(kFirstChapter, 30005, true)["code"].toInt(), 1001) << "a stage that wasn't fought";
}

TEST_F(CampaignServer, FightsAreRefusedForFoodFightsLeftAndFullBags) {
    // One food less than the 3 that the stage costs.
    server->edit([](Player& player) { player.account.food = 2; });
    EXPECT_EQ(fight(kFirstChapter, 30001)["code"].toInt(), kCodeTooLittleFood);
    // Food is full again, so the refusal that follows can only come from the general bag. In the
    // same way the next step widens that bag before it closes the one for equipment.
    server->edit([](Player& player) {
        player.account.food = Account::kFullFood;
        player.account.generalCapacity = 1;
    });
    EXPECT_EQ(fight(kFirstChapter, 30001)["code"].toInt(), 1006);
    server->edit([](Player& player) {
        player.account.generalCapacity = 50;
        player.account.equipCapacity = 0;
    });
    EXPECT_EQ(fight(kFirstChapter, 30001)["code"].toInt(), 1007);
    server->edit([](Player& player) { player.account.equipCapacity = 50; });
    // Ten wins use up the day's fights at this stage. The food is refilled each time so that it
    // can't be what stops the next fight.
    for (int win = 0; win < 10; ++win) {
        server->edit([](Player& player) { player.account.food = Account::kFullFood; });
        fight(kFirstChapter, 30001);
        report(kFirstChapter, 30001, true);
    }
    EXPECT_EQ(fight(kFirstChapter, 30001)["errorMsg"].toText(), "大哥,挑战次数不足");
    now += 24 * kHour;
    EXPECT_EQ(fight(kFirstChapter, 30001)["code"].toInt(), 1000) << "the count starts afresh each day";
    EXPECT_EQ(fight(kFirstEliteChapter, 35001, 3)["code"].toInt(), 1001) << "no normal chapter is cleared yet";
}

// The same steps with the veteran, who is strong enough for the late stages and has the campaign
// still to play.
class CampaignVeteran : public CampaignServer {
protected:
    CampaignVeteran() : CampaignServer(Profile::veteran) {}

    // Goes through the chapter in the table's order, as each win opens the next stage. Each is
    // reported without losses, so the chapter ends with three stars throughout. A refused fight
    // ends this helper but not the test that called it.
    void winAll(int chapter, int type = 1) {
        for (int stage : stagesOf(chapter, type)) {
            ASSERT_EQ(fight(chapter, stage, type)["code"].toInt(), 1000) << stage;
            report(chapter, stage, true, type);
        }
    }
};

TEST_F(CampaignVeteran, ASweepNeedsThreeStarsAndVipThreeAndPaysEachRound) {
    // The same request is sent again after each change below, so its answer shows which condition
    // is still missing.
    const auto sweep = [&] {
        return ask("cleartask", {{"type", 1}, {"taskid", 30001}, {"btaskid", kFirstChapter}, {"times", 3}});
    };
    EXPECT_EQ(sweep()["errorMsg"].toText(), "大哥,满星过关才能扫荡");
    fight(kFirstChapter, 30001);
    report(kFirstChapter, 30001, true);

    // The stars are there now, so the VIP level is all that can stop the sweep. 12000 points are
    // enough to lift it past the third level.
    server->edit([](Player& player) { player.account.vipPoints = 0; });
    EXPECT_EQ(sweep()["errorMsg"].toText(), "大哥,vip3才能进行扫荡");
    server->edit([](Player& player) { player.account.vipPoints = 12000; });

    const int food = role()["provender"].toInt();
    const LLJson swept = sweep();
    ASSERT_EQ(swept["code"].toInt(), 1000) << swept["errorMsg"].toText();
    EXPECT_EQ(swept["logs"].size(), 3);
    EXPECT_GT(swept["logs"][0]["exp"].toInt(), 0);
    // One fight and three sweeps make 4 of the day's ten. The three rounds cost 3 food each, 9
    // together. Six fights are left, so seven rounds are refused as a whole.
    EXPECT_EQ(swept["state"]["num"].toInt(), 4);
    EXPECT_EQ(swept["role"]["provender"].toInt(), food - 9);
    EXPECT_EQ(
        ask("cleartask", {{"type", 1}, {"taskid", 30001}, {"btaskid", kFirstChapter}, {"times", 7}})["code"].toInt(),
        4000)
        << "only six fights are left";
}

TEST_F(CampaignVeteran, AChaptersRewardIsClaimedOnceAllItsStagesHaveThreeStars) {
    // The reward's event id is the chapter's id plus 3000000, here 3030000.
    const auto claim = [&] {
        return ask("receivereward", {{"eid", 3000000 + kFirstChapter}, {"type", 1}, {"btaskid", kFirstChapter}});
    };
    EXPECT_EQ(claim()["errorMsg"].toText(), "本章全部关卡三星通过才可领取奖励");
    winAll(kFirstChapter);
    // The reward's state goes from 1, claimable, to 2, claimed, and a second claim is refused.
    EXPECT_EQ(table()["stars"][0]["reward"]["state"].toInt(), 1);
    EXPECT_EQ(table()["stars"][0]["star"].toInt(), 3);

    const int gold = role()["gold"].toInt();
    const LLJson claimed = claim();
    ASSERT_EQ(claimed["code"].toInt(), 1000);
    EXPECT_EQ(claimed["btaskid"].toInt(), kFirstChapter);
    EXPECT_EQ(claimed["role"]["gold"].toInt(), gold + 50);
    EXPECT_EQ(claim()["errorMsg"].toText(), "大哥,你已领取该奖励");
    EXPECT_EQ(table()["stars"][0]["reward"]["state"].toInt(), 2);
}

TEST_F(CampaignVeteran, AGrownFormationWinsTheLastStages) {
    // Sets the last stages won to those just before 30720 and 35220, which opens the two without
    // fighting through the whole campaign.
    server->edit([](Player& player) {
        player.account.stage = 30715;
        player.account.eliteStage = 35215;
    });
    EXPECT_GE(winsOf(30700, 30720), 8);
    EXPECT_GE(winsOf(35200, 35220, 3), 8);
}

TEST_F(CampaignVeteran, AClearedNormalChapterOpensAnEliteOne) {
    winAll(kFirstChapter);
    EXPECT_EQ(fight(kFirstEliteChapter, 35001, 3)["code"].toInt(), 1000);
    // An elite win moves heroictaskid, the elite campaign's own record of the last stage won.
    EXPECT_EQ(report(kFirstEliteChapter, 35001, true, 3)["role"]["heroictaskid"].toInt(), 35001);
    EXPECT_EQ(fight(35100, 35101, 3)["code"].toInt(), 1001) << "the second needs the second normal chapter";
}

}  // namespace
}  // namespace drel::server
