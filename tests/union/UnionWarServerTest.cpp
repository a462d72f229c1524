// The dev server's stronghold war: declarations and their clock, fights whose defenders keep their wounds, spying, the
// garrison and its tea eggs, the lineup and the depot.
#include <numeric>

#include "devserver/features/UnionWar.h"
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using UnionWarServer = ServerTest;

const int kRebelTown = war::townId(0);     // held by nobody, with a few troops
const int kShieldedTown = war::townId(2);  // an invented union's, protected at first
const int kHeldTown = war::townId(3);      // an invented union's, open to attack

// Finds a town by its id rather than its place in the list. An id that isn't listed gives an empty
// LLJson.
LLJson townIn(const LLJson& map, int id) {
    for (LLJson town : map["list"]) {
        if (town["id"].toInt() == id) return town;
    }
    return {};
}

// The invented unions fight on meanwhile, so a line may have others after it.
bool logHas(const LLJson& log, const std::string& line) {
    // The whole text has to match. The first match decides, and it counts only if its type came as
    // a number.
    for (LLJson entry : log["list"]) {
        if (entry["msg"].toText() == line) return entry["type"].isNumber();
    }
    return false;
}

std::int64_t totalOf(const LLJson& hpLeft) {
    std::int64_t total = 0;
    // Overkill may leave a fighter below nought, and that mustn't eat into the others' points: -5
    // and 40 make 40.
    for (LLJson fighter : hpLeft["troop"]) total += std::max<std::int64_t>(fighter["retsthp"].toInt64(), 0);
    return total;
}

TEST_F(UnionWarServer, AFightIsTheClientsOwnAndTheDefenderKeepsHisWoundsIntoTheNext) {
    // An army of beginners, so that the defenders don't fall at once.
    server->edit([](Player& player) {
        for (Card& card : player.account.cards) card.level = 1;
    });
    ASSERT_EQ(codeOf("strongproclaimwar", {{"id", kHeldTown}}), 1000);
    LLJson attack = ask("strongholdmap")["myattackinfo"];
    // The first defender starts unhurt, which gives the loop its starting point for comparing
    // names and hit points.
    ASSERT_EQ(attack["eHp"].toInt64(), attack["eMaxHp"].toInt64());
    EXPECT_EQ(attack["time"].toInt(), 30 * 60);

    int carried = 0;
    for (int fight = 0; fight < 10; ++fight) {
        SCOPED_TRACE(fight);
        const LLJson answer = ask("strongholdfight", {{"id", kHeldTown}});
        ASSERT_EQ(answer["code"].toInt(), 1000);
        // The edit serves as the way to the player's card catalogue, and the lambda changes
        // nothing. The client's own battle rules replay the fight from the answer's fighters,
        // morale and random numbers, and have to reach the server's result.
        server->edit([&](Player& player) {
            FightAnswer read = FightAnswer::read(answer, kBattleTypeUnionWar, player.catalogue.cards());
            battle::Fight rules({read.players, read.playerMorale}, {read.enemies, read.enemyMorale},
                                battle::Chance(read.random.toInts()));
            EXPECT_EQ(rules.playOut(), answer["battleresult"]["result"].toBool());
            // A matching winner isn't enough: after the replay each enemy must also have the hit
            // points that the server reported.
            for (const battle::Fighter& enemy : read.enemies) EXPECT_EQ(enemy.hp, enemy.hpFromServer);
        });
        const LLJson next = ask("strongholdmap")["myattackinfo"];
        // If 120 points are left over all his fighters, the next report must name the same
        // defender with an eHp of 120. With nothing left, a fresh one stands there at his maximum.
        const std::int64_t left = totalOf(answer["battleresult"]["enemyData"]);
        if (left > 0) {
            ++carried;
            EXPECT_EQ(next["ejname"].toText(), attack["ejname"].toText());
            EXPECT_EQ(next["eHp"].toInt64(), left);
        } else {
            EXPECT_EQ(next["eHp"].toInt64(), next["eMaxHp"].toInt64()) << "the next defender is fresh";
        }
        attack = next;
    }
    // Without a surviving defender in ten fights, the branch about wounds would not have been
    // tested at all.
    EXPECT_GT(carried, 0);
    // The loop has used up the day's ten attacks, so this eleventh one is refused.
    EXPECT_EQ(ask("strongholdfight", {{"id", kHeldTown}})["errorMsg"].toText(), "大哥,每天最多进攻10次");
}

TEST_F(UnionWarServer, AWarIsDeclaredOnAnOpenTownOnlyAndEndsOnItsClock) {
    EXPECT_EQ(ask("strongproclaimwar", {{"id", kShieldedTown}})["errorMsg"].toText(), "大哥,该据点正处于保护期");
    // The second kind of offer brings three reinforcements. They are hired before the declaration
    // so that their loss can be seen when the attack ends.
    ASSERT_EQ(codeOf("strongholdrecruitreinforcements", {{"type", 2}}), 1000);
    EXPECT_EQ(ask("strongholdreinforcements")["reforcenum"].toInt(), 3);
    ASSERT_EQ(codeOf("strongproclaimwar", {{"id", kHeldTown}}), 1000);
    EXPECT_EQ(ask("strongproclaimwar", {{"id", kRebelTown}})["errorMsg"].toText(), "大哥,势力正在进攻其他据点");
    EXPECT_EQ(townIn(ask("strongholdmap"), kHeldTown)["beAttack"].toInt(), 1);

    // Exactly the attack's 30 minutes pass on the test's clock, so the end itself already counts
    // as over.
    now += 30 * kMinute;
    const LLJson map = ask("strongholdmap");
    EXPECT_TRUE(map["myattackinfo"].isNull());
    EXPECT_EQ(ask("strongholdreinforcements")["reforcenum"].toInt(), 0) << "the reinforcements go with the attack";
    EXPECT_TRUE(logHas(ask("strongholdfightlog"), "洛阳铁卫进攻邺城失败"));
}

TEST_F(UnionWarServer, TakingTheRebelsTownGivesTheUnionItsStrongholdAndTrophies) {
    // Read before the war, because the trophies are checked as a difference of 300.
    const int reserve = ask("strongholddepot")["resource"].toInt();
    ASSERT_EQ(codeOf("strongproclaimwar", {{"id", kRebelTown}}), 1000);
    LLJson map;
    // The map starts empty, so the first round runs. The loop ends with the fight that takes the
    // town, and ten rounds are the day's limit.
    for (int fight = 0; fight < 10 && map["mystronghold"].isNull(); ++fight) {
        ASSERT_EQ(codeOf("strongholdfight", {{"id", kRebelTown}}), 1000);
        map = ask("strongholdmap");
    }
    ASSERT_EQ(map["mystronghold"]["id"].toInt(), kRebelTown);
    // The test's clock hasn't moved since the capture, so the full hour is still there.
    EXPECT_EQ(map["mystronghold"]["time"].toInt(), 3600);
    EXPECT_TRUE(map["myattackinfo"].isNull());
    EXPECT_EQ(townIn(map, kRebelTown)["ismy"].toInt(), 1);
    EXPECT_EQ(ask("strongholddepot")["resource"].toInt(), reserve + 300);
    EXPECT_EQ(ask("strongproclaimwar", {{"id", kHeldTown}})["errorMsg"].toText(), "大哥,势力已占有据点,不能再宣战");

    // Another town leads to its enemy, the own one to the stronghold.
    EXPECT_FALSE(ask("strongholdinfo", {{"id", kHeldTown}})["strongholdinfo"].isNull());
    const LLJson own = ask("strongholdinfo", {{"id", kRebelTown}});
    EXPECT_TRUE(own["strongholdinfo"].isNull());
    EXPECT_EQ(own["id"].toInt(), own["mystronghold"]["id"].toInt());
}

TEST_F(UnionWarServer, SpyingPaysForOnePostAndShowsWhoHoldsIt) {
    const LLJson info = ask("strongholdinfo", {{"id", kHeldTown}});
    ASSERT_EQ(info["id"].toInt(), kHeldTown);
    // The list starts with post 1, whose price is read here, before the spying, for the sum below.
    const LLJson marshal = info["strongholdinfo"]["list"][0];
    ASSERT_EQ(marshal["jobid"].toInt(), 1);
    EXPECT_EQ(marshal["estate"].toInt(), 0);
    EXPECT_EQ(marshal["tid"].toInt(), 0) << "nothing shows before spying";

    const int gold = role()["gold"].toInt();
    const LLJson spied = ask("strongholdsurvey", {{"id", kHeldTown}, {"jobid", 1}});
    ASSERT_EQ(spied["code"].toInt(), 1000);
    EXPECT_EQ(role()["gold"].toInt(), gold - marshal["eprice"].toInt());
    EXPECT_EQ(spied["list"][0]["estate"].toInt(), 1);
    EXPECT_GT(spied["list"][0]["tid"].toInt(), 0);
    EXPECT_FALSE(spied["list"][0]["epname"].toText().empty());
    // Spying on post 1 leaves the next post hidden.
    EXPECT_EQ(spied["list"][1]["estate"].toInt(), 0);
    EXPECT_NE(codeOf("strongholdsurvey", {{"id", kHeldTown}, {"jobid", 1}}), 1000) << "once";

    // The second post hasn't been spied on yet, so the refusal can come from the gold alone.
    server->edit([](Player& player) { player.account.gold = 5; });
    EXPECT_EQ(codeOf("strongholdsurvey", {{"id", kHeldTown}, {"jobid", 2}}), kCodeTooLittleGold);
}

TEST_F(UnionWarServer, TheGarrisonServesItsTimeAndLeavesWhenTheEggsRunOut) {
    // holdTown takes the town's index, the same 0 that townId turns into kRebelTown, and saves the
    // test the fights.
    server->edit([](Player& player) { war::holdTown(player, 0); });
    ASSERT_EQ(codeOf("strongholdrecruitdefending", {{"id", kRebelTown}, {"type", 2}}), 1000);
    LLJson garrison = ask("strongholddefendinginfo", {{"id", kRebelTown}});
    EXPECT_EQ(garrison["reforcenum"].toInt(), 10);
    EXPECT_EQ(garrison["time"].toInt(), 2 * 3600);
    EXPECT_EQ(garrison["eggnum"].toInt(), 0);

    now += kHour;  // ten troops eat ten eggs an hour, and there are none
    garrison = ask("strongholddefendinginfo", {{"id", kRebelTown}});
    EXPECT_EQ(garrison["reforcenum"].toInt(), 0);
    EXPECT_TRUE(logHas(ask("strongholdfightlog"), "洛阳的守军缺少茶叶蛋,军心涣散"));

    ASSERT_EQ(codeOf("strongholdrecruitdefending", {{"id", kRebelTown}, {"type", 2}}), 1000);
    // The supply must be 50 eggs: ten troops eat 10 in the next hour and 40 are left.
    ASSERT_EQ(codeOf("strongholdsupply", {{"id", kRebelTown}}), 1000);
    now += kHour;
    garrison = ask("strongholddefendinginfo", {{"id", kRebelTown}});
    EXPECT_EQ(garrison["eggnum"].toInt(), 40);
    EXPECT_EQ(garrison["reforcenum"].toInt(), 10);
    // This completes the two hours of service. The troops go although there were 40 eggs an hour
    // before, so hunger isn't the reason.
    now += kHour;
    EXPECT_EQ(ask("strongholddefendinginfo", {{"id", kRebelTown}})["reforcenum"].toInt(), 0) << "the service has ended";
    EXPECT_NE(codeOf("strongholddefendinginfo", {{"id", kHeldTown}}), 1000) << "not ours";
}

TEST_F(UnionWarServer, AMemberHoldsOnePostAndTheLeaderAllotsTheTrophies) {
    server->edit([](Player& player) { war::holdTown(player, 0); });
    const LLJson members = ask("strongholdgenerallist", {{"id", kRebelTown}})["list"];
    ASSERT_GE(members.size(), 3);
    const int rid = members[1]["rid"].toInt();
    ASSERT_EQ(codeOf("strongholdchangegeneral", {{"id", kRebelTown}, {"jobid", 1}, {"generalid", rid}}), 1000);
    // The same member is named for a second post. He leaves the first, so the lineup keeps a
    // single entry.
    const LLJson lineup = ask("strongholdchangegeneral", {{"id", kRebelTown}, {"jobid", 2}, {"generalid", rid}});
    ASSERT_EQ(lineup["list"].size(), 1) << "he moves";
    EXPECT_EQ(lineup["list"][0]["jobid"].toInt(), 2);
    EXPECT_GT(lineup["list"][0]["tid"].toInt(), 0);
    EXPECT_EQ(ask("strongholdgenerallist", {{"id", kRebelTown}})["list"][1]["jname"].toText(), "军师");
    EXPECT_EQ(ask("strongholdgeneraltroop", {{"id", kRebelTown}})["enable"].toInt(), 1);
    EXPECT_NE(codeOf("strongholdchangegeneral", {{"id", kRebelTown}, {"jobid", 1}, {"generalid", 500001}}), 1000);

    const LLJson depot = ask("strongholddepot");
    const int reserve = depot["resource"].toInt();
    EXPECT_EQ(depot["canuse"].toInt(), 1);
    // The 50 leave the reserve and must turn up in the supplies of the same member, who stands
    // second in both lists.
    EXPECT_EQ(ask("strongholdallottrophy", {{"mrid", rid}, {"num", 50}})["resource"].toInt(), reserve - 50);
    EXPECT_EQ(ask("strongholddepot")["list"][1]["supplies"].toInt(), 50);
    // The amount is the reserve from before the allotment. With 300 at first, 250 would be left
    // and 300 asked for.
    EXPECT_NE(codeOf("strongholdallottrophy", {{"mrid", rid}, {"num", reserve}}), 1000) << "more than is left";
}

}  // namespace
}  // namespace drel::server
