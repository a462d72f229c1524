/*
 * Checks the smallest rules of a fight: how a draw decides a roll, what a single hit or heal does
 * to its target, and whom a Grid picks. LLBattleRobot carries an attacker, a target and a rate,
 * and takes its draws from a Chance in a fixed order, so a short list of draws steers a hit down
 * one path. The grid tests build their sides from locations and compare the locations that come
 * back.
 */
#include <gmock/gmock.h>

#include <climits>

#include "battle/rules/Fight.h"

namespace drel::battle {
namespace {

using Kind = HitOutcome::Kind;

// Draws against a stat of 5000.
constexpr int kYes = 0;
constexpr int kNo = 9999;

// A roll passes if the draw's remainder by 10000, plus one, is below the stat. So 0 fails against
// 1 but passes against 2, and 19998 counts as 9999 and passes against 10000, while 9999 counts as
// 10000 and fails. The fourth roll starts the sequence again.
TEST(BattleChance, RollsBelowTheStatAndRepeatsItsSequence) {
    Chance chance(std::vector{0, 19998, 9999});
    EXPECT_FALSE(chance.roll(1));
    EXPECT_TRUE(chance.roll(10000));
    EXPECT_FALSE(chance.roll(10000));
    EXPECT_TRUE(chance.roll(2));
    EXPECT_EQ(chance.getOneRandomValue(), 19998u);
    EXPECT_EQ(Chance(std::vector<int>()).getOneRandomValue(), 0u);
    // As an unsigned number, -1 is the largest value, which ends in 5.
    EXPECT_EQ(Chance(std::vector{-1}).pick(10), 5u) << "a draw is unsigned";
}

TEST(BattleHit, FollowsDodgeCriticalShieldDefenceAndRebirthInOrder) {
    struct Case {
        const char* name;
        int atk;
        Fighter target;
        std::vector<int> draws;
        Kind kind;
        int damage;
        std::int64_t hp;
        int shield = 0;
    };
    // The draws are taken for the dodge, its counter, the critical and its counter, and a counter
    // is drawn only if the roll before it passed. In "absorbed", 150 doubles to 300 and leaves 200
    // of the shield of 500, with the defence untouched. In "shield before defence", 300 loses 200
    // to the shield and 30 to the defence, which leaves 70.
    const Case cases[] = {
        {"plain", 300, {.def = 50}, {kNo, kNo}, Kind::wounded, 250, 750},
        {"dodged", 300, {}, {kYes, kNo}, Kind::missed, 0, 1000},
        {"dodge countered", 300, {}, {kYes, kYes, kNo}, Kind::wounded, 300, 700},
        {"critical doubles before defence", 300, {.def = 50}, {kNo, kYes, kNo}, Kind::wounded, 550, 450},
        {"critical countered", 300, {}, {kNo, kYes, kYes}, Kind::wounded, 300, 700},
        {"at least one", 100, {.def = 150}, {kNo, kNo}, Kind::wounded, 1, 999},
        {"absorbed", 150, {.def = 50, .shield = 500}, {kNo, kYes, kNo}, Kind::absorbed, 0, 1000, 200},
        {"shield before defence", 300, {.def = 30, .shield = 200}, {kNo, kNo}, Kind::wounded, 70, 930},
        {"equal to the shield", 300, {.shield = 300}, {kNo, kNo}, Kind::wounded, 1, 999},
        {"guarded", 19, {.def = 7, .defenceHits = 1}, {kNo, kNo}, Kind::wounded, 4, 996},
        {"guarded strongly", 10, {.strongSuperSkill = true, .defenceHits = 3}, {kNo, kNo}, Kind::wounded, 5, 995},
        {"guarded to nothing", 1, {.defenceHits = 3}, {kNo, kNo}, Kind::wounded, 1, 999},
        {"reborn", 1000, {.rebornShare = 0.6f}, {kNo, kNo}, Kind::reborn, 1000, 600},
        {"rebirth refused", 1200, {.rebornShare = 1, .rebirthAllowed = false}, {kNo, kNo}, Kind::killed, 1200, 0},
        {"out of range", INT_MAX, {.def = INT_MIN}, {kNo, kYes, kNo}, Kind::killed, INT_MAX, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // With these stats at 5000 on both fighters, the draws alone decide.
        Fighter attacker{.atk = test.atk, .crit = 5000, .antiDodge = 5000};
        Fighter target = test.target;
        // Set after the copy, so that a case lists only what is special about its target.
        target.hp = target.maxHp = 1000;
        target.dodge = target.antiCrit = 5000;
        Chance chance(test.draws);

        const HitOutcome hit = LLBattleRobot{&attacker, &target, 1.0}.hurtAccepter(chance);
        EXPECT_EQ(hit.kind, test.kind);
        EXPECT_EQ(hit.damage, test.damage);
        EXPECT_EQ(target.hp, test.hp);
        EXPECT_EQ(target.shield, test.shield);
        EXPECT_EQ(target.alive, test.kind != Kind::killed);
        EXPECT_EQ(target.defenceHits, std::max(test.target.defenceHits - 1, 0));
        // A sequence that is too short would start again unnoticed, so the count proves that
        // exactly the listed draws were used.
        EXPECT_EQ(chance.drawCount(), std::ssize(test.draws));
        EXPECT_FALSE(test.kind == Kind::reborn && target.rebornShare != 0) << "there is one rebirth";
    }
}

TEST(BattleHit, ACriticalHealIsCutTwiceAndStopsAtTheMaximum) {
    Fighter healer{.atk = 99, .crit = 5000};
    Fighter target{.hp = 900, .maxHp = 1000};
    Chance chance(std::vector{kYes, kNo});
    const LLBattleRobot carrier{&healer, &target, 0.5};
    // 99 x 0.5 is cut to 49, and 49 x 1.5 to 73; cutting once at the end would give 74. A critical
    // heal has no counter, so one draw is enough.
    EXPECT_EQ(carrier.healAccepter(chance).amount, 73);
    // From 973 only 27 are missing, but the outcome still reports the full 49.
    EXPECT_EQ(carrier.healAccepter(chance).amount, 49);
    EXPECT_EQ(target.hp, 1000);
}

class BattleGrid : public testing::Test {
protected:
    Grid gridOf(bool isEnemy, std::vector<int> locations) {
        Grid grid(isEnemy);
        for (int location : locations) {
            // The grid refers to these fighters and doesn't copy them, so a test can wound or kill
            // one after building it. Placing a location again brings its fighter back whole.
            fighters[location] = {.location = location, .hp = 100, .maxHp = 100};
            grid.place(fighters[location]);
        }
        return grid;
    }

    static std::vector<int> locations(const Group& group) {
        std::vector<int> result;
        for (const Fighter* fighter : group) result.push_back(fighter->location);
        return result;
    }

    // Indexed by location, 1 to 9; element 0 stays unused.
    Fighter fighters[10];
};

TEST_F(BattleGrid, TheAttackTargetIsInTheNearestRowAndStraightAcrossFirst) {
    // The sides face each other, so columns are mirrored: location 1 looks at 3, then 2, then 1.
    // Attacker 4 therefore takes 2 from {1, 2, 6}, because the front row comes before the row of
    // 6.
    const std::tuple<int, std::vector<int>, int> cases[] = {{1, {2, 3}, 3}, {4, {1, 2, 6}, 2}, {5, {1, 3}, 1},
                                                            {8, {4, 5}, 5}, {3, {2, 3, 4}, 2}, {9, {7, 9}, 7}};
    for (const auto& [attacker, others, expected] : cases) {
        EXPECT_EQ(gridOf(true, others).getAttackTarget(attacker)->location, expected) << attacker;
    }
    EXPECT_EQ(gridOf(true, {1}).getAttackTarget(0), nullptr);
}

TEST_F(BattleGrid, GroupsHoldTheLivingInGridOrder) {
    using testing::ElementsAre;
    const Grid enemies = gridOf(true, {1, 3, 4, 6, 8, 9});
    EXPECT_THAT(locations(enemies.getSameColumnGroup(4)), ElementsAre(9, 6, 3));
    EXPECT_THAT(locations(enemies.getSameColumnGroup(12)), ElementsAre(8));
    Chance chance(std::vector{7, 0, 3});
    // Enemies are ordered 9, 8, 6, 4, 3, 1, and draws remove them until three are left: 7 % 6
    // takes out 8, 0 takes out 9, and 3 % 4 takes out 1.
    EXPECT_THAT(locations(enemies.getRandom3Hostility(chance)), ElementsAre(6, 4, 3));

    fighters[1].alive = fighters[3].alive = false;
    // Once the first row has fallen, the second counts as the front. The third never does, so 8
    // and 9 alone give an empty group.
    EXPECT_THAT(locations(enemies.getFrontRowGroup()), ElementsAre(6, 4));
    fighters[4].alive = fighters[6].alive = false;
    EXPECT_THAT(enemies.getFrontRowGroup(), testing::IsEmpty());
    EXPECT_THAT(locations(gridOf(false, {1, 5, 4}).getBackRowGroup()), ElementsAre(4, 5));
}

TEST_F(BattleGrid, TiesForTheWeakestGoOppositeWays) {
    const Grid grid = gridOf(false, {2, 5, 7});
    EXPECT_EQ(grid.getHealTarget()->location, 7);
    // Nobody has lost hit points here, so there is no weakest enemy, although a heal still finds a
    // target.
    EXPECT_EQ(grid.getWeaklessHostility(), nullptr);
    fighters[2].hp = fighters[5].hp = 40;
    EXPECT_EQ(grid.getHealTarget()->location, 5);
    EXPECT_EQ(grid.getWeaklessHostility()->location, 2);
}

}  // namespace
}  // namespace drel::battle
