/*
 * Shows the events of a fight on the stage: each call names fighters, which are matched to their
 * roles, and the roles then move, shake or refresh their bars while effects, words and sounds are
 * added. An action opens by sending the actor home and hiding its bar, and closes by bringing the
 * bar back. Hits and heals scatter a word around the target's home place, kept within its cell.
 * Notices tell listeners about the skill popup and the end of a buff.
 */
#include "battle/FightShow.h"

#include <algorithm>

#include "battle/LLBattleManager.h"
#include "battle/LLBattleRole.h"
#include "battle/effects/LLBattleEffectDesLayer.h"
#include "battle/effects/LLBattleWord.h"
#include "battle/effects/LLHealStar.h"
#include "battle/effects/SkillShows.h"
#include "core/tools/Sounds.h"
#include "engine/base/Random.h"
#include "engine/scene/NotificationCenter.h"

namespace drel {
namespace {

using HitKind = battle::HitOutcome::Kind;

constexpr int kWordZ = 100;
constexpr int kWordScatter = 80;

}  // namespace

FightShow::FightShow(Node& stage, const LLBattleManager& manager) : stage_(stage) {
    for (const BattleRoles* side : {&manager.getEnemyArray(), &manager.getPlayerArray()}) {
        // The roles are gathered once, enemies first; one that joins the manager's arrays later
        // would not be found by roleOf.
        roles_.insert(roles_.end(), side->begin(), side->end());
    }
}

void FightShow::buffCast(const Fighter& caster, const battle::Buff& buff, const Group& receivers) {
    // A buff without an entry among the shows passes unseen.
    if (const BuffShow* show = findBuffShow(buff.id)) show->play(roleOf(caster), rolesOf(receivers));
}

void FightShow::buffDone() { notices().post(kBuffDoneNotice); }

void FightShow::gaugeRose(const Fighter& fighter, std::int64_t reached) {
    roleOf(fighter).refreshActionProcessBar(reached);
}

void FightShow::actionBegan(const Fighter& actor) {
    roleOf(actor).returnHome();
    roleOf(actor).hideProcessBar();
}

void FightShow::announcementOpened(const Fighter& actor) {
    // Two notices frame the popup: "1" goes out before the layer is made, "2" from the callback
    // handed to it. A listener that waits on "1" depends on that callback.
    notices().post(kSkillPopupNotice, {"1"});
    LLBattleEffectDesLayer::create(&roleOf(actor), [] { notices().post(kSkillPopupNotice, {"2"}); })->show();
}

void FightShow::skillUsed(const Fighter& actor, const battle::Skill& skill, const Group& targets) {
    // The three checks are independent: one skill may have its own show, the berserk look and the
    // healing stars together.
    if (const SkillShow* show = findSkillShow(skill.id)) show->play(roleOf(actor), rolesOf(targets));
    if (skill.deed == battle::Deed::berserk) roleOf(actor).showBerserk();
    if (skill.id == battle::kWildCureSkill) {
        for (const LLBattleRole* ally : rolesOf(targets)) showHealStar(*ally, 0.4);
    }
}

void FightShow::actionEnded(const Fighter& actor) {
    roleOf(actor).returnHome();
    // actionBegan hid the bar; an actor that died during its own action does not get it back.
    if (actor.alive) roleOf(actor).showProcessBar();
}

void FightShow::hitLanded(const Fighter& target, const battle::HitOutcome& hit) {
    LLBattleRole& role = roleOf(target);
    // Back to its place first, so that a shake or word starts from there even if the last movement
    // was cut short.
    role.returnHome();
    if (hit.kind == HitKind::missed) {
        scatterWord(LLBattleWord::createMissWord(), role);
    } else if (hit.kind == HitKind::absorbed) {
        scatterWord(LLBattleWord::createAbsorbWord(), role);
        LLTools::playSoundEffect("bs_8.mp3");
    } else {
        showWound(role, hit);
    }
}

void FightShow::showWound(LLBattleRole& role, const battle::HitOutcome& hit) {
    if (hit.guarded) LLTools::playSoundEffect("bs_10.mp3");
    const std::string damage = std::to_string(hit.damage);
    scatterWord(hit.critical ? LLBattleWord::createCritDamageWord(damage) : LLBattleWord::createDamageWord(damage),
                role);
    // A reborn target shows its wound and its rebirth, and still shakes; a killed one gets the
    // damage word but no shake. Ended states and the health bar are brought up to date in every
    // case.
    if (hit.kind == HitKind::reborn) showRebirth(role);
    if (hit.kind != HitKind::killed) role.shake();
    role.removeEndedStates();
    role.refreshHpProcessBar();
}

void FightShow::showRebirth(const LLBattleRole& role) {
    constexpr EffectFrames kFlames{23, 1, 13, 0.1};
    // The name waits for as long as the flames last. The movement below uses the same wait, so it
    // starts to rise, 100 points in 0.6 seconds, just as it appears.
    constexpr EffectFrames kName{23, 14, 14, 0.6, kFlames.duration()};
    playEffect(stage_, kFlames, role.getOriginalPos());
    playEffect(stage_, kName, role.getOriginalPos())->run(sequence(delay(kName.wait), moveBy(0.6, {0, 100})));
    // The number is the health the role has now, after the rebirth.
    scatterWord(LLBattleWord::createHealWord(std::to_string(role.getHp())), role);
}

void FightShow::healLanded(const Fighter& target, const battle::HealOutcome& heal) {
    LLBattleRole& role = roleOf(target);
    role.setPosition(role.getOriginalPos());
    const std::string amount = std::to_string(heal.amount);
    scatterWord(heal.critical ? LLBattleWord::createCritHealWord(amount) : LLBattleWord::createHealWord(amount), role);
    role.refreshHpProcessBar();
}

void FightShow::lifeStolen(const Fighter& attacker, int amount) {
    LLBattleRole& role = roleOf(attacker);
    // The word appears where the attacker stands at this moment, not at its home place, and
    // without scatter, because life is stolen in the middle of an action.
    showWord(LLBattleWord::createHealWord(std::to_string(amount)), role.position());
    role.refreshHpProcessBar();
}

// The call's circle comes with the handout, not when the call begins.
void FightShow::shieldsGiven(const Fighter& giver, const Group& receivers) {
    playEffect(stage_, {3, 1, 10, 0.05}, roleOf(giver).getOriginalPos(), 1.3f);
    LLTools::playSoundEffect("bs_7.mp3");
    for (LLBattleRole* role : rolesOf(receivers)) {
        playEffect(stage_, {4, 1, 24, 0.04}, role->getOriginalPos() + Point{0, 16}, 1.3f);
        role->showShield();
        showHealStar(*role, 0);
    }
}

void FightShow::defenceStateEntered(const Fighter& fighter) {
    LLTools::playSoundEffect("bs_9.mp3");
    roleOf(fighter).showDefenceState();
}

void FightShow::died(const Fighter& fighter) { roleOf(fighter).die(); }

void FightShow::showHealStar(const LLBattleRole& role, double wait) {
    LLHealStar* star = LLHealStar::createHealStar(wait);
    star->setPosition(role.getOriginalPos());
    stage_.addChild(star, 1);
}

void FightShow::showWord(Node* word, Point position) {
    word->setPosition(position);
    stage_.addChild(word, kWordZ);
}

void FightShow::scatterWord(LLBattleWord* word, const LLBattleRole& role) {
    // Each axis gets a whole number from -40 to 39, which wordPlace may then reduce.
    const Point shift{randomBelow(kWordScatter) - kWordScatter / 2, randomBelow(kWordScatter) - kWordScatter / 2};
    showWord(word, wordPlace(*word, role.getOriginalPos(), shift));
}

// Shifted by up to 40 either way, a word of four digits reached into the neighbouring places, over their roles and
// bars: the shift is kept to what leaves the word inside its own role's place.
Point FightShow::wordPlace(const LLBattleWord& word, Point home, Point shift) {
    const Rect box = word.restingBounds();
    const Size cell = LLBattleRole::kCellSize;
    // Along one axis: the shift that keeps [low, high] + shift inside [-room, room], or else the box's middle there.
    const auto keep = [](float wanted, float low, float high, float room) {
        // With a room of 50, a box from -30 to 30 may shift by -20 to 20, so a wanted 39 becomes
        // 20. A box from -60 to 60 cannot fit and is centred instead. This test also keeps the
        // clamp's lower bound from passing its upper one.
        if (high - low >= 2 * room) return -(low + high) / 2;
        return std::clamp(wanted, -room - low, room - high);
    };
    return home +
           Point{keep(shift.x, box.x, box.right(), cell.width / 2), keep(shift.y, box.y, box.top(), cell.height / 2)};
}

void FightShow::clearWords() {
    // The loop runs over a copy, because a leaving word may take itself off the stage and so
    // change the list of children.
    for (Node* child : std::vector(stage_.children())) {
        if (auto* word = dynamic_cast<LLBattleWord*>(child)) word->leave();
    }
}

LLBattleRole& FightShow::roleOf(const Fighter& fighter) const {
    // Fighters are matched by address, not by content: a caller must pass the very object that a
    // role refers to, never a copy. The result is used without a check, so the fighter must belong
    // to one of the roles gathered at construction.
    return **std::ranges::find(roles_, &fighter, [](const LLBattleRole* role) { return &role->fighter(); });
}

std::vector<LLBattleRole*> FightShow::rolesOf(const Group& group) const {
    std::vector<LLBattleRole*> roles;
    // The order of the group is kept, and an empty group gives an empty list.
    for (const Fighter* fighter : group) roles.push_back(&roleOf(*fighter));
    return roles;
}

}  // namespace drel
