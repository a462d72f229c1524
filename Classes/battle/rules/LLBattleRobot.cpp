/*
 * Works out what a hit or heal does at its landing and writes it into the fighters. A hit passes
 * dodge, critical, shield, defence value and guard in that order, and the order decides both the
 * numbers and the random draws.
 */
#include "battle/rules/LLBattleRobot.h"

#include <algorithm>
#include <utility>

#include "battle/rules/Chance.h"
#include "battle/rules/Fighter.h"
#include "core/Arithmetic.h"

namespace drel::battle {
namespace {

constexpr double kCriticalHit = 2;
constexpr double kCriticalHeal = 1.5;
constexpr double kGuardedShare = 0.4;
constexpr double kStrongGuardedShare = 0.5;

// Leaves in `damage` what goes through. A hit that equals the shield breaks it.
bool shieldHolds(Fighter& target, int& damage) {
    if (target.shield <= 0) return false;
    // A shield of 300 keeps 100 after a hit of 200; a hit of 500 breaks it and sends 200 on.
    if (target.shield > damage) {
        target.shield = truncated<int>(static_cast<double>(target.shield) - damage);
        return true;
    }
    damage -= std::exchange(target.shield, 0);
    return false;
}

HitOutcome::Kind loseHp(Fighter& target, int damage) {
    target.hp = std::max<std::int64_t>(plus(target.hp, -damage), 0);
    if (target.hp > 0) return HitOutcome::Kind::wounded;
    if (target.rebornShare != 0 && target.rebirthAllowed) {
        // Taking the share sets it to 0, so rebirth happens once, and the fighter stays alive
        // throughout.
        target.hp = scaled(target.maxHp, std::exchange(target.rebornShare, 0));
        return HitOutcome::Kind::reborn;
    }
    target.alive = false;
    return HitOutcome::Kind::killed;
}

}  // namespace

HitOutcome LLBattleRobot::hurtAccepter(Chance& chance) const {
    Fighter& target = *accepter;
    if (chance.roll(target.dodge) && !chance.roll(creator->antiDodge)) return {.kind = HitOutcome::Kind::missed};

    int damage = truncated<int>(creator->atk * valueRate + extraValue);
    const bool critical = chance.roll(creator->crit) && !chance.roll(target.antiCrit);
    if (critical) damage = scaled(damage, kCriticalHit);
    // The shield meets the damage before defence is taken off, and a hit it absorbs uses up no
    // guarded hit.
    if (shieldHolds(target, damage)) return {.kind = HitOutcome::Kind::absorbed};

    // At least 1 gets through, even when the shield took the whole blow or defence is higher than
    // the damage.
    damage = std::max(truncated<int>(static_cast<double>(damage) - target.def), 1);
    const bool guarded = target.defenceHits > 0;
    if (guarded) {
        damage = std::max(scaled(damage, target.strongSuperSkill ? kStrongGuardedShare : kGuardedShare), 1);
        --target.defenceHits;
    }
    return {loseHp(target, damage), damage, critical, guarded};
}

HealOutcome LLBattleRobot::healAccepter(Chance& chance) const {
    HealOutcome heal{scaled(creator->atk, valueRate), chance.roll(creator->crit)};
    // An attack of 500 at rate 0.8 heals 400, or 600 when critical.
    if (heal.critical) heal.amount = scaled(heal.amount, kCriticalHeal);
    restoreHp(*accepter, heal.amount);
    return heal;
}

void restoreHp(Fighter& fighter, int amount) { fighter.hp = std::min(plus(fighter.hp, amount), fighter.maxHp); }

}  // namespace drel::battle
