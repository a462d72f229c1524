#include "model/card/Formulas.h"

#include <gtest/gtest.h>

#include <climits>

namespace drel {
namespace {

using namespace LLTools;

TEST(Formulas, GeneralsGrowAndCost) {
    EXPECT_EQ(roleRoundPercent(-3), 1.0f);
    EXPECT_EQ(roleRoundPercent(3), 1.44f);
    EXPECT_EQ(roleAtk(100, 10, 12.5, 1.3), 276u);
    EXPECT_EQ(roleAtk(100, 1, 12.5, roleRoundPercent(1)), 129u) << "1.3 as a float is a little less than 1.3";
    EXPECT_EQ(roleSpeed(100, 10, 12.5, 1.3), 212u);
    EXPECT_EQ(offerExpOfRolecard(5, 3, 0), 1360u);
    EXPECT_EQ(offerExpOfRolecard(5, 3, 700), 700u);
    EXPECT_EQ(offerGoldAnimalExp(0), 0u);
    EXPECT_EQ(offerGoldAnimalExp(5), 81u);
    EXPECT_EQ(copperOfRoleCardUpLevel(3, 7), 2100u);
    EXPECT_EQ(needCopperToJinjie(2, 4), 38400u);
    EXPECT_EQ(needCopperToJinjie(1, 3), 10799u) << "the server truncates the same double";
    EXPECT_EQ(needMoneyHorseJinjie(3, 5), 900000);
}

TEST(Formulas, ExperienceBecomesLevels) {
    EXPECT_EQ(canUpLevelOfRole(10, 80, 0, 1999), (LevelProgress{10, 1999}));
    EXPECT_EQ(canUpLevelOfRole(10, 80, 2, 4000), (LevelProgress{11, 0}));
    EXPECT_EQ(canUpLevelOfRole(79, 80, 0, 999999), (LevelProgress{80, 984199}));
    EXPECT_EQ(canUpLevelOfRole(95, 80, 0, 5), (LevelProgress{80, 5}));
    EXPECT_EQ(godAnimalLvByExp(20, 0), (LevelProgress{3, 2}));
}

TEST(Formulas, EquipmentGrowsAndCosts) {
    EXPECT_EQ(equipAtk(50, 0, 10, 2, 0.5), 100u);
    EXPECT_EQ(equipAtk(50, 1, 10, 0, 0.5), 60u);
    EXPECT_EQ(equipSpeed(50, 1, 10, 0, 0.5), 50u);
    EXPECT_EQ(equipCrit(100, 3, 7.5), 122u);
    EXPECT_EQ(copperOfEquipCardUpLevel(3, 10), 81u);
    EXPECT_EQ(needMaterialToRefine(2, 3), (RefineCost{kRefineMaterialLow, 0}));
    EXPECT_EQ(needMaterialToRefine(3, 3), (RefineCost{kRefineMaterialLow, 64}));
    EXPECT_EQ(needMaterialToRefine(4, 3), (RefineCost{kRefineMaterialMiddle, 46}));
    EXPECT_EQ(needMaterialToRefine(6, 3), (RefineCost{kRefineMaterialHigh, 28}));
    EXPECT_EQ(getTemperMaterial(4), (RefineCost{kRefineMaterialMiddle, 8}));
    EXPECT_EQ(getTemperMaterial(6), (RefineCost{kRefineMaterialLow, 0}));
    EXPECT_EQ(getRefineAttrGrownrate(kCardSubTypeHorse, 4), double{0.04f});
    EXPECT_EQ(getRefineAttrGrownrate(kCardSubTypeHorse, 2), 0);
}

TEST(Formulas, AbsurdValuesNeitherOverflowNorHang) {
    EXPECT_EQ(roleAtk(10, 5, -100, 1), 0u);
    EXPECT_EQ(roleHp(10, 0, 1e30, 1), UINT_MAX);
    EXPECT_EQ(godAnimalAtk(-5), 0u);
    EXPECT_EQ(godAnimalLvByExp(INT_MAX, INT_MAX).level, INT_MAX);
    EXPECT_LT(godAnimalLvByExp(INT_MAX, INT_MIN).level, 30000);
}

}  // namespace
}  // namespace drel
