/*
 * Holds the arithmetic for generals, equipment, beasts and costs to exact results. The last digit
 * depends on where a step truncates, wraps at 32 bits or passes through a float, so rewriting a
 * formula in an algebraically equal way can break these cases. The formulas take plain numbers,
 * apart from the material's name, which needs a card.
 */
#include "model/card/Formulas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "model/card/CardEntry.h"
#include "model/card/LLEquipCardData.h"

namespace drel {
namespace {

using namespace LLTools;

TEST(Formulas, GeneralsGrowAndCost) {
    EXPECT_EQ(roleRoundPercent(-3), 1.0f);
    // The first round adds 0.3 and each later one 0.07: 1.3 + 2 * 0.07 = 1.44. Rounds below 1
    // leave 1.
    EXPECT_EQ(roleRoundPercent(3), 1.44f);
    // (100 + 9 * 12.5) * 1.3 = 276.25: growth counts the levels above the first, and the fraction
    // is cut. Speed, below, leaves out the 1.3 and gives 212.
    EXPECT_EQ(roleAtk(100, 10, 12.5, 1.3), 276u);
    EXPECT_EQ(roleAtk(100, 1, 12.5, roleRoundPercent(1)), 129u) << "1.3 as a float is a little less than 1.3";
    EXPECT_EQ(roleSpeed(100, 10, 12.5, 1.3), 212u);
    // Three stars at 400 and four levels at 40 make 1360. A third argument other than 0 replaces
    // the sum.
    EXPECT_EQ(offerExpOfRolecard(5, 3, 0), 1360u);
    EXPECT_EQ(offerExpOfRolecard(5, 3, 700), 700u);
    EXPECT_EQ(offerGoldAnimalExp(0), 0u);
    EXPECT_EQ(offerGoldAnimalExp(5), 81u);
    EXPECT_EQ(copperOfRoleCardUpLevel(3, 7), 2100u);
    // The results fit 1200 * round * star * star, here 1200 * 2 * 16. For 1 and 3 that is 10800,
    // but the double falls just short and is cut to 10799.
    EXPECT_EQ(needCopperToJinjie(2, 4), 38400u);
    EXPECT_EQ(needCopperToJinjie(1, 3), 10799u) << "the server truncates the same double";
    // This fits 12000 * round * star * star in a signed 32-bit result; the 100 and 100 in the
    // table below make 12000000000, which wraps to -884901888.
    EXPECT_EQ(needMoneyHorseJinjie(3, 5), 900000);
}

TEST(Formulas, ExperienceBecomesLevels) {
    // Level 10 costs 2000 at round 0, so 1999 is one short, and 4000 at round 2.
    EXPECT_EQ(canUpLevelOfRole(10, 80, 0, 1999), (LevelProgress{10, 1999}));
    EXPECT_EQ(canUpLevelOfRole(10, 80, 2, 4000), (LevelProgress{11, 0}));
    // The 15800 for level 79 is paid, and the rest is kept at the cap of 80. A level above the cap
    // is brought down to it, with the experience untouched.
    EXPECT_EQ(canUpLevelOfRole(79, 80, 0, 999999), (LevelProgress{80, 984199}));
    EXPECT_EQ(canUpLevelOfRole(95, 80, 0, 5), (LevelProgress{80, 5}));
    // Levels 0, 1 and 2 cost 1, 6 and 11, which leaves 2 of the 20.
    EXPECT_EQ(godAnimalLvByExp(20, 0), (LevelProgress{3, 2}));
}

TEST(Formulas, EquipmentGrowsAndCosts) {
    // (base + level * growth) * (1 + round * rate), so two rounds at 0.5 double the 50.
    EXPECT_EQ(equipAtk(50, 0, 10, 2, 0.5), 100u);
    EXPECT_EQ(equipAtk(50, 1, 10, 0, 0.5), 60u);
    // Speed counts levels from the second on, so level 1 adds nothing, unlike attack above.
    EXPECT_EQ(equipSpeed(50, 1, 10, 0, 0.5), 50u);
    EXPECT_EQ(equipCrit(100, 3, 7.5), 122u);
    EXPECT_EQ(copperOfEquipCardUpLevel(3, 10), 81u);
    EXPECT_EQ(needMaterialToRefine(2, 3), (RefineCost{kRefineMaterialLow, 0}));
    EXPECT_EQ(needMaterialToRefine(3, 3), (RefineCost{kRefineMaterialLow, 64}));
    EXPECT_EQ(needMaterialToRefine(4, 3), (RefineCost{kRefineMaterialMiddle, 46}));
    EXPECT_EQ(needMaterialToRefine(6, 3), (RefineCost{kRefineMaterialHigh, 28}));
    EXPECT_EQ(getTemperMaterial(4), (RefineCost{kRefineMaterialMiddle, 8}));
    EXPECT_EQ(getTemperMaterial(6), (RefineCost{kRefineMaterialLow, 0}));
    // The rate is a float widened to double, and 0.04 written as a double would not equal it.
    EXPECT_EQ(getRefineAttrGrownrate(kCardSubTypeHorse, 4), double{0.04f});
    EXPECT_EQ(getRefineAttrGrownrate(kCardSubTypeHorse, 2), 0);
}

// Each worked by hand from the rules: unsigned 32-bit steps wrap, reals are doubles and truncate towards zero.
TEST(Formulas, WorkedCasesOfEveryFormula) {
    const struct {
        const char* what;
        // 64 bits hold unsigned results above INT_MAX as well as negative ones, so a row can state
        // either as it is: 0 - 40 in unsigned arithmetic is 4294967256.
        std::int64_t got;
        std::int64_t expected;
    } cases[] = {
        {"copper for no cards", copperOfRoleCardUpLevel(0, 50), 0},
        {"exp offered at level 1, 1 star", offerExpOfRolecard(1, 1, 0), 400},
        {"exp offered at level 0, 0 stars wraps", offerExpOfRolecard(0, 0, 0), 4294967256},
        {"exp to level 11, round 0", expToUpRoleLv(10, 0), 2000},
        {"exp to level 2, round 12", expToUpRoleLv(1, 12), 1400},
        {"exp from level 0", expToUpRoleLv(0, 5), 0},
        {"defence at level 1 is the base", roleDef(50, 1, 7.5, 1.0), 50},
        {"HP at level 11, round 3", roleHp(1000, 11, 25.5, roleRoundPercent(3)), 1807},
        {"critical in integers", roleCrit(100, 10, 3), 127},
        {"dodge at level 1", roleDodge(50, 1, 9), 50},
        {"critical at level 0 wraps", roleCrit(5, 0, 1), 4},
        {"anti-critical", roleAntCrit(100, 10, 3), 0},
        {"anti-dodge", roleAntDodge(100, 10, 3), 0},
        {"general sells by star, then level", roleSellPrice(2, 5), 1200},
        {"general of no star at level 0 wraps", roleSellPrice(0, 0), 4294967246},
        {"beast exp of 1 star", offerGoldAnimalExp(1), 1},
        {"beast exp of 3 stars", offerGoldAnimalExp(3), 9},
        {"advancing a 5-star to round 3", needCopperToJinjie(3, 5), 90000},
        {"horse price wraps in 32 bits", needMoneyHorseJinjie(100, 100), -884901888},
        {"equipment sells by level, then star", equipSellPrice(2, 5, 0), 2550},
        {"equipment's fixed price", equipSellPrice(2, 5, 777), 777},
        {"copper for level 1 at 1 star", copperOfEquipCardUpLevel(1, 1), 4},
        {"copper for level 100 at 5 stars", copperOfEquipCardUpLevel(5, 100), 9301},
        {"refined defence", equipDef(20, 3, 2.5, 1, 0.25), 34},
        {"refined HP", equipHp(100, 2, 10, 3, 0.1), 156},
        {"refined speed skips a level's growth", equipSpeed(50, 3, 10, 1, 0.5), 105},
        {"dodge unrefined", equipDodge(10, 0, 99.9), 10},
        {"anti-critical by round", equipAntCrit(0, 4, 2.5), 10},
        {"anti-dodge truncates 3.0999...", equipAntDodge(1, 3, 0.7), 3},
        {"beast defence at 3", godAnimalDef(3), 4},
        {"beast defence at 7", godAnimalDef(7), 10},
        {"beast attack at 7", godAnimalAtk(7), 17},
        {"beast attack at 3", godAnimalAtk(3), 7},
        {"beast HP at 7", godAnimalHp(7), 28},
        {"beast HP below 0", godAnimalHp(-1), 0},
        {"beast speed at 7", godAnimalSpeed(7), 7},
        {"beast speed below 0", godAnimalSpeed(-2), 0},
        {"beast exp from 0", godAnimalUplvExp(0), 1},
        {"beast exp from 4", godAnimalUplvExp(4), 21},
        {"beast exp below 0", godAnimalUplvExp(-3), 1},
    };
    for (const auto& [what, got, expected] : cases) EXPECT_EQ(got, expected) << what;

    EXPECT_EQ(roleRoundPercent(0), 1.0f);
    EXPECT_EQ(roleRoundPercent(1), 1.3f);
    EXPECT_EQ(roleRoundPercent(13), static_cast<float>(1.3 + 12 * 0.07));
    EXPECT_EQ(canUpLevelOfRole(0, 80, 0, 0), (LevelProgress{1, 0})) << "level 0 rises for nothing";
    EXPECT_EQ(canUpLevelOfRole(80, 80, 0, 999999), (LevelProgress{80, 999999}));
    EXPECT_EQ(godAnimalLvByExp(5, 1), (LevelProgress{1, 5}));
    EXPECT_EQ(godAnimalLvByExp(6, 1), (LevelProgress{2, 0}));

    const std::pair<unsigned, RefineCost> tempering[] = {{0, {kRefineMaterialLow, 0}},
                                                         {1, {kRefineMaterialLow, 2}},
                                                         {2, {kRefineMaterialLow, 3}},
                                                         {3, {kRefineMaterialMiddle, 4}},
                                                         {5, {kRefineMaterialHigh, 10}}};
    for (const auto& [star, cost] : tempering) EXPECT_EQ(getTemperMaterial(star), cost) << star;
    const struct {
        unsigned star, round;
        RefineCost cost;
    } refining[] = {{0, 5, {kRefineMaterialLow, 0}},
                    {3, 0, {kRefineMaterialLow, 10}},
                    {3, 1, {kRefineMaterialLow, 10}},
                    {4, 1, {kRefineMaterialMiddle, 10}},
                    {5, 2, {kRefineMaterialHigh, 14}}};
    for (const auto& [star, round, cost] : refining) EXPECT_EQ(needMaterialToRefine(star, round), cost) << star;

    const struct {
        eCardSubType kind;
        unsigned star;
        double rate;
    } rates[] = {{kCardSubTypeWeapon, 3, 3},
                 {kCardSubTypeArmor, 4, 2.5},
                 {kCardSubTypeOrnament, 5, double{15.8f}},
                 {kCardSubTypeWeapon, 6, 0},
                 {kCardSubTypeLeaderSkill, 5, 0}};
    for (const auto& [kind, star, rate] : rates) EXPECT_EQ(getRefineAttrGrownrate(kind, star), rate) << kind;

    EXPECT_EQ(getTemperMaterialName(nullptr), "");
    for (const auto& [star, name] : std::initializer_list<std::pair<int, const char*>>{
             {6, ""}, {5, "高级炼晶"}, {4, "中级炼晶"}, {3, "初级炼晶"}, {1, "初级炼晶"}}) {
        // A bare entry is enough; 16001 makes it a weapon, and only the star differs between the
        // rounds of the loop.
        CardEntry entry;
        entry.id = 16001;
        entry.star = star;
        EXPECT_EQ(getTemperMaterialName(create<LLEquipCardData>(entry)), name) << star;
    }
}

TEST(Formulas, AbsurdValuesNeitherOverflowNorHang) {
    // 10 - 4 * 100 is negative and stops at 0 instead of wrapping.
    EXPECT_EQ(roleAtk(10, 5, -100, 1), 0u);
    // Level 0 less 1 wraps to 4294967295, so the growth is huge and positive and the result stops
    // at UINT_MAX rather than 0.
    EXPECT_EQ(roleHp(10, 0, 1e30, 1), UINT_MAX);
    EXPECT_EQ(godAnimalAtk(-5), 0u);
    EXPECT_EQ(godAnimalLvByExp(INT_MAX, INT_MAX).level, INT_MAX);
    // From level 0 on, n levels cost about 2.5 * n * n, so INT_MAX experience ends near level
    // 29300, under the bound.
    EXPECT_LT(godAnimalLvByExp(INT_MAX, INT_MIN).level, 30000);
}

}  // namespace
}  // namespace drel
