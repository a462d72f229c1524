// A hit or a heal on its way from one fighter to another, and what it does when it lands.
#pragma once

namespace drel::battle {

class Chance;
struct Fighter;

struct HitOutcome {
    enum class Kind { missed, absorbed, wounded, reborn, killed };

    Kind kind = Kind::wounded;
    int damage = 0;
    bool critical = false;
    bool guarded = false;  // softened by the defence state
};

struct HealOutcome {
    int amount = 0;
    bool critical = false;
};

// The rate and the extra value are fixed when the skill starts; both fighters' stats are read at the landing.
struct LLBattleRobot {
    // Draws for the dodge and then for the critical, each followed by its counter only when it succeeded.
    // The accepter must be alive.
    HitOutcome hurtAccepter(Chance& chance) const;

    // Draws once, for the critical. A heal doesn't bring back the dead.
    HealOutcome healAccepter(Chance& chance) const;

    Fighter* creator = nullptr;
    Fighter* accepter = nullptr;
    double valueRate = 0;
    int extraValue = 0;
    bool vimpire = false;
};

// Raises the hit points, up to the maximum.
void restoreHp(Fighter& fighter, int amount);

}  // namespace drel::battle
