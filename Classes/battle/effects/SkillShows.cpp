/*
 * Keeps tables of the motion, frames and sound that belong to each skill and buff, and plays them.
 * SkillShow::play starts the motion, all effects and the sound in the same moment; only the waits
 * in the tables stagger what is seen. Each effect becomes an LLBullet on the actor's parent, put
 * in place by placeOf, and removes itself after its last frame. effectSheetsOf reads the same
 * tables, so the sheets of a new effect are reported without being listed a second time.
 */
#include "battle/effects/SkillShows.h"

#include <algorithm>

#include "battle/LLBattleRole.h"
#include "battle/effects/RoleMotions.h"
#include "battle/rules/Skills.h"
#include "core/tools/Sounds.h"
#include "engine/scene/Director.h"

namespace drel {
namespace {

using namespace battle;
using namespace motions;
using enum SkillEffect::On;
using enum SkillShow::Sound;

constexpr bool kMirrored = true;

constexpr SkillEffect kSpellCircle{{39, 1, 9, 0.06, 0.3}, 1.3f, self, {0, 10}};
// Differs from kSpellCircle only in being drawn once for each target, all at the actor's place.
constexpr SkillEffect kSpellCircles{kSpellCircle.frames, 1.3f, selfPerTarget, {0, 10}};
constexpr SkillEffect kCureCircle{{3, 1, 10, 0.05, 0.1}, 1.3f};
constexpr SkillEffect kBladeGlint{{33, 1, 3, 0.1}, 1, self, {26, 41}, kMirrored};
constexpr SkillEffect kCrossCut{{33, 4, 8, 0.07, 0.3}, 1.3f, targets, {0, -11}};

// Built at the first call and never changed afterwards, which is what lets findSkillShow hand out
// pointers into it. The search stops at the first match, so a second row with the same id would
// never play.
const std::vector<SkillShow>& skillShows() {
    // Each effect: {{sheet, first, last, seconds each, wait}, scale, on, offset, mirrored, enemy rise}
    // clang-format off
    static const std::vector<SkillShow> shows = {
        {kHackingSkill, lunge, "bs_1.mp3", {
            {{1, 1, 8, 0.07, 0.1}, 1.3f, self, {0, -10}, kMirrored},
            {{1, 9, 13, 0.07, 0.1}, 1.3f, targets, {-11, 10}}}},
        {kShotSkill, recoil, "bs_2.mp3", {
            {{40, 1, 7, 0.08, 0.1}, 1, self, {0, 40}, kMirrored, -80},
            {{28, 1, 4, 0.08, 0.7}, 1.3f, targets, {0, -50}, kMirrored, 100},
            {{28, 5, 9, 0.07, 0.7}, 1.3f, targets, {0, 16}}}},
        {kWeakCureSkill, pulse, "bs_3.mp3", {kCureCircle, {{31, 1, 21, 0.08, 0.4}, 1.5f, targets, {0, -24}}}},
        {kWeakFireSkill, pulse, "bs_4.mp3", {{{24, 1, 6, 0.08, 0.3}, 1.3f, targets}, kSpellCircle}},
        {kWeakIceSkill, pulse, "bs_5.mp3", {{{38, 1, 10, 0.05, 0.3}, 1.3f, targets, {0, 12}}, kSpellCircle}},
        {kWeakThunderSkill, pulse, "bs_6.mp3", {{{34, 1, 9, 0.07, 0.3}, 1.3f, targets, {0, 64}}, kSpellCircle}},
        {kVimpireVerticalAttackSkill, columnStrike, "bs_13.mp3", {
            {{17, 1, 9, 0.08, 0.2}, 1.3f, ownColumn, {0, 680}, kMirrored, -400}}},
        {kTankHitSkill, charge, "bs_1.mp3", {
            {{15, 1, 8, 0.06}, 2, self, {}, kMirrored},
            {{2, 1, 1, 0.1, 0.4}, 1, targets}}},
        {kOneHitKillSkill, shake, "bs_1.mp3", {kBladeGlint, kCrossCut}},
        {kMediumCureSkill, pulse, "bs_3.mp3", {kCureCircle, {{12, 1, 16, 0.07, 0.2}, 1.5f, targets, {0, 40}}}},
        {kThunderSkill, pulse, "bs_6.mp3", {{{35, 1, 7, 0.08, 0.3}, 1.3f, targets, {32, 24}}, kSpellCircles}, perTarget},
        {kWildIceSkill, pulse, "bs_5.mp3", {kSpellCircles, {{32, 1, 15, 0.07, 0.4}, 1.3f, targets, {0, -8}}}, perTarget},
        {kHorizontalAttackSkill, zigzag, "bs_11.mp3", {{{6, 1, 9, 0.09, 0.2}, 1.3f, targetRow}}},
        {kVerticalAttackSkill, columnStrike, "bs_12.mp3", {
            {{7, 1, 11, 0.06, 0.2}, 1.3f, farColumn, {0, 282}, kMirrored}}},
        {kShotBackRowSkill, recoil, "bs_2.mp3", {
            {{27, 1, 14, 0.04, 0.1}, 1.1f, self, {0, 10}, kMirrored, -20},
            {{28, 1, 4, 0.06, 0.6}, 1.4f, targets, {0, -50}, kMirrored, 100},
            {{28, 5, 9, 0.07, 0.6}, 1.3f, targets, {0, 16}}}, perTarget},
        {kShotRandomSkill, recoil, "bs_2.mp3", {
            {{25, 1, 7, 0.08, 0.2}, 1.3f, self, {0, 50}, kMirrored, -100},
            {{26, 1, 19, 0.07, 0.2}, 1.3f, targets, {0, -50}, kMirrored, 100}}},
        {kVimpireHitSkill, lunge, "bs_13.mp3", {
            {{37, 1, 4, 0.1, 0.1}, 1.3f, targets},
            {{8, 1, 13, 0.07, 0.3}, 1, self, {-7, 0}, kMirrored}}},
        {kAoeShieldSkill, brace, nullptr, {}, once, {3, 4, 36}},
        {kWildCureSkill, pulse, "bs_3.mp3", {{{13, 1, 8, 0.06, 0.1}, 2}}},
        {kWildfireSkill, pulse, "bs_4.mp3", {kSpellCircle, {{29, 1, 15, 0.07, 0.2}, 1.3f, farMiddle, {0, 238}}}},
        {kHugeCureSkill, swell, "bs_3.mp3", {kCureCircle, {{14, 1, 8, 0.09, 0.2}, 1.5f, targets}}},
        {kBerserkerStateSkill, pulse, "bs_14.mp3", {{{9, 1, 12, 0.08, 0.1}, 1.3f, self, {0, 68}}}},
        {kDefenceStateSkill, brace, nullptr, {}, once, {5}},
        {kThumpSkill, leap, "bs_1.mp3", {
            {{10, 1, 3, 0.1}, 1.3f, self, {20, 140}},
            {{10, 4, 12, 0.08, 0.4}, 1.3f, targets},
            {.frames = {10, 1, 3, 0.1, 1.3}, .scale = 1.3f, .offset = {20, 140}, .backwards = true}}},
        {kSuperOneHitKillSkill, shake, "bs_1.mp3", {kBladeGlint, kCrossCut}},
    };
    // clang-format on
    return shows;
}

// The frame after a row's last one shows the buff's name, so the range must stop just before it:
// kBossBuffSkill plays 1 to 17 and its name is frame 18.
constexpr BuffShow kBuffShows[] = {
    {kBossBuffSkill, {18, 1, 17, 0.02}},    {kToughBuffSkill, {19, 1, 11, 0.03}},  {kSnipeBuffSkill, {20, 1, 13, 0.05}},
    {kInsightBuffSkill, {21, 1, 10, 0.03}}, {kBrokenBuffSkill, {22, 1, 12, 0.03}},
};

// Works from the roles' original positions, because the actor's motion has already been started
// when the effects are placed.
Point placeOf(const SkillEffect& effect, const LLBattleRole& actor, const LLBattleRole& target) {
    const Size window = winSize();
    // The rise counts for enemies only. The first effect of kShotSkill has 40 and -80, so it
    // appears 40 above an own role and 40 below an enemy.
    const Point offset = effect.offset + Point{0, actor.getIsEnemy() ? effect.enemyRise : 0};
    // The offset is measured from the window's far edge as the actor sees it. In a window 960
    // high, 282 becomes 678 for an own role and stays 282 for an enemy.
    const float farY = actor.getIsEnemy() ? offset.y : window.height - offset.y;
    switch (effect.on) {
        case self:
        case selfPerTarget: return actor.getOriginalPos() + offset;
        case targets: return target.getOriginalPos() + offset;
        case targetRow: return {window.width / 2, target.getOriginalPos().y};
        // Here the height counts from the window's bottom for both sides: 680 for an own role, and
        // 680 - 400 = 280 for an enemy.
        case ownColumn: return {actor.getOriginalPos().x, offset.y};
        case farColumn: return {actor.getOriginalPos().x, farY};
        case farMiddle: return {window.width / 2, farY};
    }
    return {};
}

// Leaves the bullet still, so that the caller can flip it first and choose the direction of play.
LLBullet* addEffect(Node& stage, const EffectFrames& frames, Point position, float scale) {
    LLBullet* bullet = LLBullet::create(frames);
    bullet->setPosition(position);
    bullet->setScale(scale);
    stage.addChild(bullet);
    return bullet;
}

void playSkillEffect(const SkillEffect& effect, LLBattleRole& actor, const LLBattleRole& target) {
    // The actor must be on a stage, since its parent is used unchecked.
    LLBullet* bullet = addEffect(*actor.parent(), effect.frames, placeOf(effect, actor, target), effect.scale);
    // The pictures are used as drawn for own roles; a mirrored effect is turned over only for an
    // enemy.
    bullet->setFlipY(effect.mirrored && actor.getIsEnemy());
    effect.backwards ? bullet->playReverseAnimation() : bullet->playAnimation();
}

}  // namespace

void SkillShow::play(LLBattleRole& actor, const std::vector<LLBattleRole*>& struck) const {
    actor.perform(motion(actor));
    for (const SkillEffect& effect : effects) {
        // These two kinds play once for each role struck, and not at all if there is none.
        if (effect.on == targets || effect.on == selfPerTarget) {
            for (const LLBattleRole* target : struck) playSkillEffect(effect, actor, *target);
        } else {
            // The other kinds play once. The first role struck stands for all of them, which for
            // targetRow means that its row is used; with nobody struck, the actor takes its place.
            playSkillEffect(effect, actor, struck.empty() ? actor : *struck.front());
        }
    }
    // With perTarget and nobody struck this is 0, and the skill is silent. Several sounds all
    // start together.
    const std::size_t times = soundTimes == perTarget ? struck.size() : 1;
    for (std::size_t time = 0; sound && time < times; ++time) LLTools::playSoundEffect(sound);
}

void BuffShow::play(LLBattleRole& caster, const std::vector<LLBattleRole*>& receivers) const {
    constexpr double kNameTime = 0.6;
    Node& stage = *caster.parent();
    for (const LLBattleRole* receiver : receivers) playEffect(stage, frames, receiver->getOriginalPos());

    // The name waits until the buff's own frames have run. For kBossBuffSkill that is 17 * 0.02 =
    // 0.34 seconds, and then its single frame stands for 0.6.
    const EffectFrames name{frames.sheet, frames.last + 1, frames.last + 1, kNameTime, frames.duration()};
    // Runs beside the bullet's own animation with the same wait and length, so the name has
    // drifted left and faded just as the bullet removes itself.
    playEffect(stage, name, caster.getOriginalPos())
        ->run(sequence(delay(name.wait), spawn(moveBy(kNameTime, {-100, 0}), fadeOut(kNameTime))));
}

const SkillShow* findSkillShow(int skillId) {
    const auto show = std::ranges::find(skillShows(), skillId, &SkillShow::skillId);
    return show == skillShows().end() ? nullptr : &*show;
}

const BuffShow* findBuffShow(int buffId) {
    const auto* show = std::ranges::find(kBuffShows, buffId, &BuffShow::buffId);
    return show == std::end(kBuffShows) ? nullptr : show;
}

std::vector<int> effectSheetsOf(int skillId) {
    // Buffs have a table of their own, and an id found there is not looked up among the skills.
    if (const BuffShow* buff = findBuffShow(skillId)) return {buff->frames.sheet};
    const SkillShow* skill = findSkillShow(skillId);
    if (!skill) return {};
    // The state sheets come along although no effect names them: kAoeShieldSkill has no effects
    // and still gives 3, 4 and 36. Sheets may repeat, as in 40, 28, 28 for kShotSkill.
    std::vector<int> sheets = skill->stateSheets;
    for (const SkillEffect& effect : skill->effects) sheets.push_back(effect.frames.sheet);
    return sheets;
}

// The bullet comes back already playing, so that the caller can add actions to it, as
// BuffShow::play does. It removes itself at the end, so the pointer shouldn't be kept beyond that.
LLBullet* playEffect(Node& stage, const EffectFrames& frames, Point position, float scale) {
    LLBullet* bullet = addEffect(stage, frames, position, scale);
    bullet->playAnimation();
    return bullet;
}

}  // namespace drel
