// What each skill and each pre-fight buff does, and when. How they look is `battle/effects/SkillShows.h`'s.
#pragma once

#include <span>

namespace drel::battle {

struct Fighter;

// Fight time, which the speed button stretches.
using Milliseconds = int;

enum SkillId {
    kBossBuffSkill = 20000,
    kToughBuffSkill = 20001,
    kSnipeBuffSkill = 20002,
    kInsightBuffSkill = 20003,
    kBrokenBuffSkill = 20004,

    kHackingSkill = 20400,
    kShotSkill = 20401,
    kWeakCureSkill = 20402,
    kWeakFireSkill = 20403,
    kWeakIceSkill = 20404,
    kWeakThunderSkill = 20405,
    kVimpireVerticalAttackSkill = 20406,
    kTankHitSkill = 20408,
    kOneHitKillSkill = 20409,
    kMediumCureSkill = 20410,
    kThunderSkill = 20412,
    kWildIceSkill = 20413,
    kHorizontalAttackSkill = 20414,
    kVerticalAttackSkill = 20415,
    kShotBackRowSkill = 20416,
    kShotRandomSkill = 20417,
    kVimpireHitSkill = 20418,
    kAoeShieldSkill = 20419,
    kWildCureSkill = 20420,
    kWildfireSkill = 20421,
    kHugeCureSkill = 20422,
    kBerserkerStateSkill = 20423,
    kDefenceStateSkill = 20424,
    kThumpSkill = 20425,
    kSuperOneHitKillSkill = 20426,
};

enum class Targets {
    attackTarget,
    sameColumn,
    frontRow,
    middleRow,
    backRow,
    randomHostile,
    threeRandomHostiles,
    allHostiles,
    healTarget,
    allFriends,
    self,
    selfBelowFullBerserk,
};

enum class WithoutTargets { endAction, useNormalSkill, carryOn };

enum class Deed {
    hit,
    drain,  // a hit that heals the attacker by its damage
    ram,    // a hit by a share of the attacker's maximum hit points, in place of its attack
    heal,
    shield,   // a shield for each target, and then a heal
    guard,    // the defence state
    berserk,  // attack and defence grow, and the normal skill follows within the same action
};

struct Skill {
    SkillId id;
    Targets targets;
    WithoutTargets withoutTargets;
    Deed deed;
    double rate;
    Milliseconds landsAfter;
    Milliseconds endsAfter;
    bool announced;  // as a super skill it has a description popup
};

struct Buff {
    SkillId id;
    Milliseconds doneAfter;
    bool wholeSide;
    void (*apply)(Fighter& fighter);
};

std::span<const Skill> allSkills();

// Null for an id that the battle doesn't know.
const Skill* findSkill(int id);
const Buff* findBuff(int id);

}  // namespace drel::battle
