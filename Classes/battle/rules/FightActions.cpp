/*
 * Carries out one fighter's action, from choosing the skill to handing the turn back. doAction
 * picks the normal or the super skill, an announced super skill waits for its popup, and runSkill
 * finds targets and either performs the skill or falls back. Effects are put on the timeline and
 * land later through beAttack, beHeal and the other landing methods. Each path that performs or
 * gives up a known skill must lead to exactly one endActionAfter, since that is what lets the next
 * fighter act.
 */
#include "battle/rules/Fight.h"
#include "core/Arithmetic.h"

namespace drel::battle {
namespace {

constexpr int kActionsPerSuperSkill = 3;
constexpr double kStrongSkill = 1.2;

// How long an action lasts when its skill could only fall back to itself.
constexpr Milliseconds kIdleAction = 100;

constexpr Milliseconds kShieldCall = 100;
constexpr double kShieldRate = 0.4;
constexpr int kGuardedHits = 3;
constexpr int kFullBerserk = 10;
constexpr double kBerserkAttack = 1.15;
constexpr double kBerserkDefence = 1.04;

Group groupOf(Fighter* fighter) { return fighter ? Group{fighter} : Group{}; }

// A stat times a rate and then times the skill multiplier, in this order: the products round apart, and
// (100 x 1.15) x 1.2 is 137 where 100 x (1.15 x 1.2) would be 138.
template <std::integral Whole>
int strengthened(Whole value, double rate, double multiplier) {
    return truncated<int>(static_cast<double>(value) * rate * multiplier);
}

}  // namespace

void Fight::doAction(Fighter& actor) {
    actor.ready = false;
    ++actor.actionCount;
    listener_->actionBegan(actor);
    // The count is raised first, so a fighter that starts at 0 uses its super skill on actions 3,
    // 6 and 9.
    useSkill(actor, actor.actionCount % kActionsPerSuperSkill == 0 ? SkillKind::super : SkillKind::normal);
}

void Fight::useSkill(Fighter& actor, SkillKind kind) {
    if (kind == SkillKind::super && actor.announcesSuperSkill && canGetSuperSkillAttacker(actor)) {
        announce(actor);
    } else {
        runSkill(actor, kind);
    }
}

// Random targets are drawn for this test and again for the skill itself, as the server does.
bool Fight::canGetSuperSkillAttacker(Fighter& actor) {
    const Skill* skill = findSkill(actor.superSkill);
    // Targets are looked for only when the skill is announced, so other skills spend no random
    // draws here.
    return skill && skill->announced && !findTargets(actor, skill->targets).empty();
}

void Fight::announce(Fighter& actor) {
    // While this is set the loop skips its ticks, so neither the clock nor the gauges move during
    // the popup.
    announcing_ = true;
    listener_->announcementOpened(actor);
    timeline_.after(kAnnouncementLength, [this, &actor] {
        announcing_ = false;
        runSkill(actor, SkillKind::super);
    });
}

void Fight::runSkill(Fighter& actor, SkillKind kind) {
    // The time limit can pass while a berserk step is waiting, and the normal skill that follows
    // must then not start.
    if (!isRunning()) return;
    const bool isSuper = kind == SkillKind::super;
    const Skill* skill = findSkill(isSuper ? actor.superSkill : actor.normalSkill);
    // An unknown skill does nothing and never ends its action: nobody else acts until the time limit.
    if (!skill) return;

    const Group targets = findTargets(actor, skill->targets);
    // A skill marked carryOn is performed even with an empty group: nothing is sent, but its
    // action still lasts its full time.
    if (!targets.empty() || skill->withoutTargets == WithoutTargets::carryOn) {
        const bool strong = isSuper ? actor.strongSuperSkill : actor.strongNormalSkill;
        listener_->skillUsed(actor, *skill, targets);
        perform(actor, *skill, targets, strong ? kStrongSkill : 1.0);
    } else if (skill->withoutTargets == WithoutTargets::endAction) {
        // Even with no delay the end goes through the timeline, so a row of such actions does not
        // nest one call in another.
        endActionAfter(0, actor);
    } else if (isSuper) {
        // The fallback happens once at most. A normal skill with the same marking takes the idle
        // branch below instead of calling itself forever.
        runSkill(actor, SkillKind::normal);
    } else {
        endActionAfter(kIdleAction, actor);
    }
}

Group Fight::findTargets(Fighter& actor, Targets targets) {
    const Grid& hostiles = hostilesOf(actor);
    switch (targets) {
        case Targets::attackTarget: return groupOf(hostiles.getAttackTarget(actor.location));
        case Targets::sameColumn: return hostiles.getSameColumnGroup(actor.location);
        case Targets::frontRow: return hostiles.getFrontRowGroup();
        case Targets::middleRow: return hostiles.getMiddleRowGroup();
        case Targets::backRow: return hostiles.getBackRowGroup();
        case Targets::randomHostile: return groupOf(hostiles.getRandomHostility(chance_));
        case Targets::threeRandomHostiles: return hostiles.getRandom3Hostility(chance_);
        case Targets::allHostiles: return hostiles.getLivingGroup();
        case Targets::healTarget: return groupOf(friendsOf(actor).getHealTarget());
        case Targets::allFriends: return friendsOf(actor).getLivingGroup();
        case Targets::self: return {&actor};
        // At ten stacks the group is empty, which sends the berserk skill to its normal-skill
        // fallback.
        case Targets::selfBelowFullBerserk: return groupOf(actor.berserkStacks < kFullBerserk ? &actor : nullptr);
    }
    return {};
}

void Fight::perform(Fighter& actor, const Skill& skill, const Group& targets, double multiplier) {
    const double rate = skill.rate * multiplier;
    switch (skill.deed) {
        case Deed::hit:
        case Deed::drain:
            send({.creator = &actor, .valueRate = rate, .vimpire = skill.deed == Deed::drain}, targets,
                 skill.landsAfter, &Fight::beAttack);
            break;
        case Deed::ram:
            // The value rate stays 0, so attack plays no part: 10000 maximum hit points at rate
            // 0.2 give 2000, or 2400 when the skill is strong.
            send({.creator = &actor, .extraValue = strengthened(actor.maxHp, skill.rate, multiplier)}, targets,
                 skill.landsAfter, &Fight::beAttack);
            break;
        case Deed::heal: send({.creator = &actor, .valueRate = rate}, targets, skill.landsAfter, &Fight::beHeal); break;
        case Deed::shield:
            // The skill can be held by reference because it lives in the static skill table. The
            // friends are looked up again when the shields are handed out.
            timeline_.after(kShieldCall, [=, this, &actor, &skill] { handOutShields(actor, skill, multiplier); });
            break;
        case Deed::guard: timeline_.after(skill.landsAfter, [this, &actor] { intoDefenceState(actor); }); break;
        case Deed::berserk:
            // The normal skill that follows ends the action.
            return timeline_.after(skill.endsAfter, [=, this, &actor] { growBerserk(actor, multiplier); });
    }
    endActionAfter(skill.endsAfter, actor);
}

void Fight::send(LLBattleRobot carrier, const Group& targets, Milliseconds delay,
                 void (Fight::*land)(const LLBattleRobot&)) {
    for (Fighter* target : targets) {
        // Each step copies the carrier with its own target, so later turns of this loop don't
        // change it.
        carrier.accepter = target;
        timeline_.after(delay, [this, carrier, land] { (this->*land)(carrier); });
    }
}

void Fight::beAttack(const LLBattleRobot& carrier) {
    // A target that died after the hit was sent is skipped before any draw is made.
    if (!carrier.accepter->alive) return;
    const HitOutcome hit = carrier.hurtAccepter(chance_);
    listener_->hitLanded(*carrier.accepter, hit);
    if (hit.kind == HitOutcome::Kind::killed) listener_->died(*carrier.accepter);
    if (carrier.vimpire && hit.damage > 0) {
        // The full computed damage is restored, not the hit points the target had left: a blow of
        // 200 on a target with 30 gives 200, up to the attacker's maximum.
        restoreHp(*carrier.creator, hit.damage);
        listener_->lifeStolen(*carrier.creator, hit.damage);
    }
}

void Fight::beHeal(const LLBattleRobot& carrier) {
    const HealOutcome heal = carrier.healAccepter(chance_);
    listener_->healLanded(*carrier.accepter, heal);
}

void Fight::handOutShields(Fighter& actor, const Skill& skill, double multiplier) {
    const Group friends = findTargets(actor, skill.targets);
    // A new shield replaces what was left of the old one. An attack of 1000 gives 400, or 480 when
    // strong.
    for (Fighter* fighter : friends) fighter->shield = strengthened(actor.atk, kShieldRate, multiplier);
    listener_->shieldsGiven(actor, friends);
    // The heal counts its delay from the shields, so with 100 ms for each it lands 200 ms after
    // the skill began.
    send({.creator = &actor, .valueRate = skill.rate * multiplier}, friends, skill.landsAfter, &Fight::beHeal);
}

void Fight::intoDefenceState(Fighter& actor) {
    // Set, not added: entering again with one hit left gives three, not four.
    actor.defenceHits = kGuardedHits;
    listener_->defenceStateEntered(actor);
}

void Fight::growBerserk(Fighter& actor, double multiplier) {
    // Growth compounds on the current value: 1000 becomes 1150 and then 1322, and a strong skill
    // multiplies each step by a further 1.2.
    actor.atk = strengthened(actor.atk, kBerserkAttack, multiplier);
    actor.def = strengthened(actor.def, kBerserkDefence, multiplier);
    ++actor.berserkStacks;
    runSkill(actor, SkillKind::normal);
}

void Fight::endActionAfter(Milliseconds delay, Fighter& actor) {
    timeline_.after(delay, [this, &actor] {
        // The end is reported before roleAction, which may begin the next fighter's action at
        // once.
        listener_->actionEnded(actor);
        roleAction();
    });
}

}  // namespace drel::battle
