/*
 * Computes attributes, experience, prices and refining costs, keeping no state between calls. The
 * attribute functions are mostly names over shared helpers: generals grow by level and are then
 * scaled by a percentage for their round, equipment grows by level and is scaled by a factor that
 * rises with the round, and equipment chances grow by round alone. Results worked out in real
 * numbers are cut to whole ones once, at the end. The two level-up loops ask the matching cost
 * function for each step, so a change to a cost also moves the levels reached.
 */
#include "model/card/Formulas.h"

#include <algorithm>
#include <cmath>

#include "core/Arithmetic.h"
#include "model/card/LLFightCardData.h"

namespace drel::LLTools {
namespace {

// Level 1 is the bare base, and the level must be at least 1 because level - 1 is unsigned. With
// base 100, level 11, growth 2.5 and 1.3 for the round, 125 * 1.3 = 162.5 gives 162.
unsigned grownRoleAttribute(unsigned base, unsigned level, double growth, double roundPercent) {
    return truncated<unsigned>((base + (level - 1) * growth) * roundPercent);
}

// Round 0 leaves the grown value as it is. With base 100, 10 growths of 5, round 2 and 0.25 a
// round, 150 * 1.5 gives 225.
unsigned refinedAttribute(unsigned base, unsigned growths, double growth, int round, double roundPercent) {
    return truncated<unsigned>((base + growths * growth) * (round * roundPercent + 1));
}

unsigned refinedChance(unsigned base, unsigned round, double growth) {
    return truncated<unsigned>(base + round * growth);
}

// The clamp has to come before the conversion to unsigned, which would turn -1 into a huge level.
unsigned beastLevel(int level) { return std::max(level, 0); }

}  // namespace

unsigned copperOfRoleCardUpLevel(unsigned count, unsigned level) { return count * level * 100; }

// Level 1 adds nothing of its own: 3 stars give 1200 at level 1 and 1240 at level 2.
unsigned offerExpOfRolecard(unsigned level, unsigned star, unsigned fixed) {
    return fixed != 0 ? fixed : level * 40 + star * 400 - 40;
}

unsigned expToUpRoleLv(unsigned level, unsigned round) { return (round * 100 + 200) * level; }

// Pays for one level at a time, and compares before subtracting so that the unsigned experience
// cannot wrap. From level 1 at round 0, 700 experience pays 200 and 400, which ends at level 3
// with 100 left. At the cap the rest is kept, and a level above the cap comes back as the cap.
LevelProgress canUpLevelOfRole(unsigned level, unsigned maxLevel, unsigned round, unsigned exp) {
    for (; level < maxLevel && expToUpRoleLv(level, round) <= exp; ++level) exp -= expToUpRoleLv(level, round);
    return {static_cast<int>(std::min(level, maxLevel)), static_cast<int>(exp)};
}

// The first round jumps to 1.3 and each later one adds 0.07, so round 3 gives 1.44. It is worked
// out in double and narrowed to float at the end.
float roleRoundPercent(int round) { return round <= 0 ? 1.0f : static_cast<float>(1.3 + (round - 1) * 0.07); }

unsigned roleAtk(unsigned base, unsigned level, double growth, double roundPercent) {
    return grownRoleAttribute(base, level, growth, roundPercent);
}

unsigned roleDef(unsigned base, unsigned level, double growth, double roundPercent) {
    return grownRoleAttribute(base, level, growth, roundPercent);
}

unsigned roleHp(unsigned base, unsigned level, double growth, double roundPercent) {
    return grownRoleAttribute(base, level, growth, roundPercent);
}

// Rounds do not raise a general's speed; the last parameter only keeps the signature in line with
// the others.
unsigned roleSpeed(unsigned base, unsigned level, double growth, double) {
    return grownRoleAttribute(base, level, growth, 1.0);
}

unsigned roleCrit(unsigned base, unsigned level, unsigned growth) { return base + (level - 1) * growth; }

unsigned roleDodge(unsigned base, unsigned level, unsigned growth) { return roleCrit(base, level, growth); }

unsigned roleAntCrit(unsigned, unsigned, unsigned) { return 0; }

unsigned roleAntDodge(unsigned, unsigned, unsigned) { return 0; }

unsigned roleSellPrice(unsigned star, unsigned level) { return star * 500 + level * 50 - 50; }

// Triples with each star: 1, 3, 9, 27, 81. Star 0 is taken out first because star - 1 would wrap.
unsigned offerGoldAnimalExp(unsigned star) { return star == 0 ? 0 : truncated<unsigned>(std::pow(3.0, star - 1)); }

unsigned needCopperToJinjie(int round, double star) { return truncated<unsigned>(star * star * 0.6 * round * 2000); }

// The cast makes the whole product unsigned, so an overflow wraps instead of being undefined. 5
// stars at round 1 cost 300000.
int needMoneyHorseJinjie(int round, int star) {
    return static_cast<int>(static_cast<unsigned>(star) * star * 12000 * round);
}

// The fallback takes its arguments in the other order, star before level.
unsigned equipSellPrice(unsigned level, unsigned star, unsigned fixed) {
    return fixed != 0 ? fixed : roleSellPrice(star, level);
}

// At 3 stars and level 10 this is 0.5 * 100 + 30 + 1 = 81.
unsigned copperOfEquipCardUpLevel(unsigned star, unsigned level) {
    return truncated<unsigned>((0.2 * star - 0.1) * level * level + 3 * level + 1);
}

unsigned equipAtk(unsigned base, unsigned level, double growth, int round, double roundPercent) {
    return refinedAttribute(base, level, growth, round, roundPercent);
}

unsigned equipDef(unsigned base, unsigned level, double growth, int round, double roundPercent) {
    return refinedAttribute(base, level, growth, round, roundPercent);
}

unsigned equipHp(unsigned base, unsigned level, double growth, int round, double roundPercent) {
    return refinedAttribute(base, level, growth, round, roundPercent);
}

// Speed counts one growth fewer than the other three, so level 1 has the bare base here but one
// growth already in attack, defence and hp.
unsigned equipSpeed(unsigned base, unsigned level, double growth, int round, double roundPercent) {
    return refinedAttribute(base, level - 1, growth, round, roundPercent);
}

unsigned equipCrit(unsigned base, unsigned round, double growth) { return refinedChance(base, round, growth); }

unsigned equipDodge(unsigned base, unsigned round, double growth) { return refinedChance(base, round, growth); }

unsigned equipAntCrit(unsigned base, unsigned round, double growth) { return refinedChance(base, round, growth); }

unsigned equipAntDodge(unsigned base, unsigned round, double growth) { return refinedChance(base, round, growth); }

RefineCost getTemperMaterial(unsigned star) {
    constexpr RefineCost kByStar[] = {{kRefineMaterialLow, 0},    {kRefineMaterialLow, 2},
                                      {kRefineMaterialLow, 3},    {kRefineMaterialMiddle, 4},
                                      {kRefineMaterialMiddle, 8}, {kRefineMaterialHigh, 10}};
    return kByStar[star < std::size(kByStar) ? star : 0];
}

std::string getTemperMaterialName(const LLFightCardData* card) {
    if (!card || card->getStar() > 5) return "";
    if (card->getStar() == 5) return "高级炼晶";
    return card->getStar() == 4 ? "中级炼晶" : "初级炼晶";
}

// For 3 stars and up, round 1 costs 10 crystals. At round 2 it is 22 for 3 stars, 18 for 4 and 14
// for 5, of a higher grade each time. Round 0 also gives 10, since its zero square cancels the
// wrapped factor.
RefineCost needMaterialToRefine(unsigned star, unsigned round) {
    if (star < 3) return {kRefineMaterialLow, 0};
    if (star == 3) return {kRefineMaterialLow, round * round * (3 * round - 3) + 10};
    if (star == 4) return {kRefineMaterialMiddle, 2 * (round * round * (round - 1) + 5)};
    return {kRefineMaterialHigh, round * round * (round - 1) + 10};
}

double getRefineAttrGrownrate(eCardSubType subType, unsigned star) {
    // Weapon, armour, ornament and horse, at 3, 4 and 5 stars.
    constexpr float kRates[4][3] = {{3, 5, 7}, {1.5f, 2.5f, 3.5f}, {8, 12, 15.8f}, {0.03f, 0.04f, 0.05f}};
    // These checks keep both indexes inside the table. The row relies on the equipment sub types
    // being consecutive in the enum: a horse at 4 stars reads row 3, column 1, which is 0.04.
    if (!isEquipSubType(subType) || star < 3 || star > 5) return 0;
    return kRates[subType - kCardSubTypeWeapon][star - 3];
}

unsigned godAnimalAtk(int level) { return truncated<unsigned>(beastLevel(level) * 2.5); }

unsigned godAnimalDef(int level) { return truncated<unsigned>(beastLevel(level) * 1.5); }

unsigned godAnimalHp(int level) { return beastLevel(level) * 4; }

unsigned godAnimalSpeed(int level) { return beastLevel(level); }

int godAnimalUplvExp(int level) { return truncated<int>(beastLevel(level) * 5.0 + 1); }

// A beast at level 0 with 10 experience pays 1 and then 6, and stops at level 2 with 3 left, as
// the next step costs 11.
LevelProgress godAnimalLvByExp(int exp, int level) {
    // The upper bound only keeps an absurd level from overflowing.
    constexpr int kHighestLevel = std::numeric_limits<int>::max();
    for (level = std::max(level, 0); level < kHighestLevel && exp >= godAnimalUplvExp(level); ++level) {
        exp -= godAnimalUplvExp(level);
    }
    return {level, exp};
}

}  // namespace drel::LLTools
