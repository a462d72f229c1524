/*
 * Checks how LLBattleManager turns the server's answer into two sides, a battle area, morale, a
 * result and a random set. The answers differ in shape from one battle type to the next, so read()
 * fills a short template and hands it to the manager with the type. The tests then look at the
 * roles through getEnemyArray() and getPlayerArray() and at the Fighter inside each role. The
 * fixture logs in first, before a manager is created.
 */
#include <gmock/gmock.h>

#include "battle/LLBattleManager.h"
#include "battle/LLBattleRole.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

class BattleManager : public GameTest {
protected:
    BattleManager() { logIn(); }

    // In the text, E and P stand for an enemy's troop and the player's.
    static RefPtr<LLBattleManager> read(int type, std::string_view text) {
        // A letter counts as a troop only straight after a colon, so the E and P inside keys stay
        // as they are. "troop":P becomes "troop":[{"tid":10002}], while a space after the colon
        // would leave the letter in place and break the JSON.
        std::string json;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const bool isTroop = at > 0 && text[at - 1] == ':' && (text[at] == 'E' || text[at] == 'P');
            json += !isTroop ? std::string(1, text[at]) : text[at] == 'E' ? R"([{"tid":11001}])" : R"([{"tid":10002}])";
        }
        return LLBattleManager::create(LLJson::parse(json), static_cast<eBattleType>(type), kSceneInitHome);
    }
};

TEST_F(BattleManager, FindsTheSidesOfEveryType) {
    const char* const bare = R"({"mapid":7,"enemydata":E,"roledata":{"troop":P,"morale":2},"result":true})";
    const char* const usual =
        R"({"mapid":7,"enemydata":{"troop":E,"morale":1},"roledata":{"troop":P,"morale":2},"result":true,"random":[5]})";
    const char* const replay =
        R"({"mapid":7,"rivaltroop":{"troop":E,"morale":1},"troop":{"troop":P,"morale":2},"result":true,"random":[5]})";
    const char* const war = R"({"mapid":7,"battleresult":{"enemyData":{"troop":E,"morale":1},
        "playerData":{"troop":P,"morale":2},"result":true,"random":[5]}})";
    constexpr int kRandomArea = -1;
    // The rows together cover types 0 to 15. Every answer carries a result, and the bare one
    // carries a morale for the player, yet the flags say which types take them over: type 0 must
    // report morale 0 and no win.
    const struct {
        std::vector<int> types;
        const char* answer;
        int area;
        bool morale;
        bool decided;
    } cases[] = {
        {{0, 1, 3, 7}, bare, 7, false, false},
        {{2, 5}, usual, kRandomArea, true, false},
        {{6, 8, 9}, usual, kRandomArea, false, false},
        {{4, 13, 14, 15}, usual, kRandomArea, false, true},
        {{12}, usual, kRandomArea, true, true},
        {{10}, replay, 7, true, true},
        {{11}, war, 0, true, true},
    };
    for (const auto& test : cases) {
        for (const int type : test.types) {
            SCOPED_TRACE(type);
            const auto battle = read(type, test.answer);
            // The size is asserted, not just expected, because the lines below index the first
            // element.
            ASSERT_EQ(battle->getEnemyArray().size(), 1u);
            ASSERT_EQ(battle->getPlayerArray().size(), 1u);
            EXPECT_EQ(battle->getEnemyArray()[0]->getTid(), 11001);
            EXPECT_FALSE(battle->getEnemyArray()[0]->fighter().announcesSuperSkill);
            EXPECT_EQ(battle->getPlayerArray()[0]->fighter().announcesSuperSkill, type != kBattleTypeReplay);
            EXPECT_EQ(battle->getEnemyMorale(), test.morale ? 1 : 0);
            EXPECT_EQ(battle->getPlayerMorale(), test.morale ? 2 : 0);
            EXPECT_EQ(battle->getIsWin(), test.decided);
            EXPECT_EQ(battle->getRandomSet().isNull(), !test.decided);
            const int area = battle->getBattleArea();
            EXPECT_TRUE(test.area == kRandomArea ? area >= 1 && area <= 4 : area == test.area) << area;
        }
    }
    EXPECT_TRUE(read(16, usual)->getPlayerArray().empty());
}

TEST_F(BattleManager, ReadsHitPointsBeyond32BitsAndTheRebirthFlag) {
    // Hit points may come as numbers or as strings. The first maximum exceeds 32 bits, and the
    // missing canreborn leaves the rebirth allowed. In the second record the maximum of 500 is
    // below the 700 hit points and is raised to them.
    const auto battle = read(kBattleTypeTask, R"({"enemydata":[
        {"tid":15006,"hp":3000000000,"mhp":"9000000000","retsthp":"2500000000"},
        {"tid":11001,"hp":"700","mhp":500,"canreborn":false}]})");
    const battle::Fighter& boss = battle->getEnemyArray()[0]->fighter();
    EXPECT_EQ(std::tuple(boss.hp, boss.maxHp, boss.hpFromServer), std::tuple(3000000000, 9000000000, 2500000000));
    EXPECT_TRUE(boss.rebirthAllowed);
    const battle::Fighter& other = battle->getEnemyArray()[1]->fighter();
    EXPECT_EQ(other.maxHp, 700);
    EXPECT_FALSE(other.rebirthAllowed);
}

TEST_F(BattleManager, OnlyTheGuidedFirstStageBringsThreeAllies) {
    const char* const answer = R"({"taskid":30001,"roledata":{"troop":P}})";
    const auto guided = read(kBattleTypeGuideTask, answer);
    std::vector<int> ids;
    for (const LLBattleRole* role : guided->getPlayerArray()) ids.push_back(role->getTid());
    // The three allies stand before the troop from the answer, so 10002 comes last.
    EXPECT_THAT(ids, testing::ElementsAre(10000, 10100, 10101, 10002));
    EXPECT_EQ(guided->getPlayerArray()[2]->fighter().actionCount, 0);
    EXPECT_EQ(read(kBattleTypeTask, answer)->getPlayerArray().size(), 1u);
}

}  // namespace
}  // namespace drel
