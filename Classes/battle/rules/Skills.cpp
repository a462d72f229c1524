/*
 * Holds the fixed tables of skills and buffs and looks them up by id. Fight reads a skill's
 * targets, fallback, deed, rate and times from its row, and calls a buff's function on each
 * receiver. Times are milliseconds from the start of the skill, except that a shield skill's
 * landing counts from the moment the shields are given. In each row the effects land before the
 * action ends; a row that broke this would let the next fighter act while blows are still on their
 * way.
 */
#include "battle/rules/Skills.h"

#include <algorithm>

#include "battle/rules/Fighter.h"
#include "core/Arithmetic.h"

namespace drel::battle {
namespace {

using enum Targets;
using enum WithoutTargets;
using enum Deed;

// clang-format off
constexpr Skill kSkills[] = {
    // id                         targets               without targets deed     rate  lands ends  announced
    {kHackingSkill,               attackTarget,         endAction,      hit,     1.0,  100,  800,  false},
    {kShotSkill,                  attackTarget,         endAction,      hit,     1.0,  700,  1500, false},
    {kWeakCureSkill,              healTarget,           endAction,      heal,    0.8,  400,  1220, false},
    {kWeakFireSkill,              attackTarget,         endAction,      hit,     1.0,  500,  920,  false},
    {kWeakIceSkill,               attackTarget,         endAction,      hit,     1.0,  600,  1420, false},
    {kWeakThunderSkill,           attackTarget,         endAction,      hit,     1.0,  300,  1020, false},
    {kVimpireVerticalAttackSkill, sameColumn,           useNormalSkill, drain,   1.1,  100,  700,  true},
    {kTankHitSkill,               attackTarget,         endAction,      ram,     0.2,  400,  880,  true},
    {kOneHitKillSkill,            attackTarget,         endAction,      hit,     1.8,  300,  940,  true},
    {kMediumCureSkill,            healTarget,           endAction,      heal,    1.0,  700,  1420, true},
    {kThunderSkill,               threeRandomHostiles,  endAction,      hit,     1.3,  300,  920,  true},
    {kWildIceSkill,               middleRow,            useNormalSkill, hit,     1.3,  450,  1920, true},
    {kHorizontalAttackSkill,      frontRow,             useNormalSkill, hit,     1.3,  200,  800,  true},
    {kVerticalAttackSkill,        sameColumn,           useNormalSkill, hit,     1.4,  400,  700,  true},
    {kShotBackRowSkill,           backRow,              useNormalSkill, hit,     1.2,  600,  1500, true},
    {kShotRandomSkill,            randomHostile,        endAction,      hit,     1.8,  800,  1600, true},
    {kVimpireHitSkill,            attackTarget,         endAction,      drain,   1.0,  100,  700,  true},
    {kAoeShieldSkill,             allFriends,           carryOn,        shield,  0.3,  100,  2200, true},
    {kWildCureSkill,              allFriends,           carryOn,        heal,    0.5,  400,  720,  true},
    {kWildfireSkill,              allHostiles,          endAction,      hit,     1.1,  400,  1820, true},
    {kHugeCureSkill,              healTarget,           endAction,      heal,    1.4,  300,  1060, true},
    {kBerserkerStateSkill,        selfBelowFullBerserk, useNormalSkill, berserk, 0,    0,    1420, true},
    {kDefenceStateSkill,          self,                 carryOn,        guard,   0,    100,  200,  true},
    {kThumpSkill,                 attackTarget,         endAction,      hit,     1.1,  800,  1600, false},
    {kSuperOneHitKillSkill,       allHostiles,          endAction,      hit,     1.8,  300,  1340, true},
};
// clang-format on

void rally(Fighter& fighter) {
    constexpr double kGrowth = 1.15;
    // Attack and maximum both grow by 15 percent, and the hit points are then filled to the new
    // maximum, so any wound is gone. The maximum has to be raised first for that.
    fighter.atk = scaled(fighter.atk, kGrowth);
    fighter.maxHp = scaled(fighter.maxHp, kGrowth);
    fighter.hp = fighter.maxHp;
}

// Taking the stat as a template argument makes a separate plain function for each one, so they can
// stand in the table beside rally.
template <int Fighter::*stat>
void addOnePercent(Fighter& fighter) {
    // Chances are in 1/10000, so 100 is one percentage point, added rather than multiplied: 250
    // becomes 350.
    fighter.*stat = plus(fighter.*stat, 100);
}

// Each row gives the id, the milliseconds until the buff is done, whether the whole living side
// receives it, and the function that applies it. Only the first row reaches the whole side; the
// others strengthen the caster alone.
constexpr Buff kBuffs[] = {
    {kBossBuffSkill, 340, true, rally},
    {kToughBuffSkill, 330, false, addOnePercent<&Fighter::antiCrit>},
    {kSnipeBuffSkill, 390, false, addOnePercent<&Fighter::antiDodge>},
    {kInsightBuffSkill, 300, false, addOnePercent<&Fighter::dodge>},
    {kBrokenBuffSkill, 360, false, addOnePercent<&Fighter::crit>},
};

template <class Row>
const Row* findRow(std::span<const Row> table, int id) {
    // The first match wins, so a second row with the same id would never be found.
    const auto row = std::ranges::find(table, id, &Row::id);
    return row == table.end() ? nullptr : &*row;
}

}  // namespace

// A view of the table itself, valid for the whole run of the program.
std::span<const Skill> allSkills() { return kSkills; }

// Null for an unknown id, which callers must test. A found row stays in place, so timeline steps
// may keep a reference to it.
const Skill* findSkill(int id) { return findRow<Skill>(kSkills, id); }

const Buff* findBuff(int id) { return findRow<Buff>(kBuffs, id); }

}  // namespace drel::battle
