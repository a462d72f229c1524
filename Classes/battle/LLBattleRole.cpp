/*
 * Draws one fighter and moves its figure, while the rules change the values in the Fighter it
 * holds. initDisplayFrame must come first, as it builds the body, the shadow and the hidden bars;
 * enterBattlefield then marches the role in, and showProcessBar uncovers the bars. Later motions
 * go through perform, which first stands the role at home_, so that none starts from where another
 * broke off. The looping state pictures are children found by their tags.
 */
#include "battle/LLBattleRole.h"

#include <algorithm>

#include "battle/effects/LLBullet.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/draw/Particles.h"
#include "engine/draw/ProgressBar.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr Size kPictureSize{290, 330};
constexpr float kUsualScale = 0.45f;
constexpr int kBarZ = 11;
// Every picture is drawn this much smaller than its scale says, so that a role and its bars keep a gap to the
// neighbouring places of the grid (145 points across, 150 up); so do the figures that stand taller, up to 0.5,
// which is as tall as any stands, the bosses too.
constexpr float kCellFit = 0.86f;
constexpr float kTallestScale = 0.5f;

enum StateTag { kShieldTag = 1, kDefenceTag, kBerserkTag };

// Mighty figures stand taller than the rest.
constexpr std::pair<int, float> kBodyScales[] = {
    {130000, 0.5f},  {131050, 0.5f},  {131090, 0.5f},  {140000, 0.5f},  {141060, 0.5f},
    {141100, 0.5f},  {121140, 0.52f}, {131000, 0.52f}, {111000, 0.56f}, {141020, 0.56f},
    {111100, 0.49f}, {121150, 0.49f}, {150050, 0.7f},  {150060, 0.7f},
};

// A picture that is not listed gets 0.45 * 0.86 = 0.387. One listed at 0.7 is first cut to 0.5 and
// so gets 0.43.
float bodyScale(int pictureId) {
    const auto* row = std::ranges::find(kBodyScales, pictureId, &std::pair<int, float>::first);
    return std::min(row == std::end(kBodyScales) ? kUsualScale : row->second, kTallestScale) * kCellFit;
}

void showState(Node& role, StateTag tag, const EffectFrames& frames, float scale, Point offset = {}) {
    // A state shown again keeps the loop that is already running, so there is at most one picture
    // of each state.
    if (role.childWithTag(tag)) return;
    ui::put(LLBullet::create(frames))
        .scale(scale)
        .centered(offset.x, offset.y)
        .tag(tag)
        .in(role)
        ->playAnimationForever();
}

}  // namespace

LLBattleRole* LLBattleRole::create(const battle::Fighter& fighter) { return drel::create<LLBattleRole>(fighter); }

LLBattleRole::LLBattleRole(const battle::Fighter& fighter) : fighter_(fighter) {
    setAnchor(kCenter);
    // About 130 by 148 points for every role, whatever the scale of its body, so that all bars sit
    // at the same height and fit the cell.
    Node::setSize(kPictureSize * kUsualScale);
    // Lets the fade in die() take the body and the shadow along with the role.
    setCascadesOpacity(true);
}

std::string LLBattleRole::bodyPicture(int imageId) { return strf("b_%d.png", imageId); }

void LLBattleRole::initDisplayFrame() {
    // The pack may lack the body's picture; body_ is then null, and the colour setters check for
    // that.
    body_ = ui::optionalPicture(bodyPicture(getImageid())).scale(bodyScale(getImageid())).centered().in(this);
    ui::picture("battleshadow.png").anchor(kBottom).at(width() / 2, -10).z(-1).in(this);
    gaugeBar_ = addBar("bactionprocessbar.png", height() - 30);
    hpBar_ = addBar("bhpprocessbar.png", height() - 20);
}

ProgressBar* LLBattleRole::addBar(std::string_view picture, float y) {
    ProgressBar* bar = ui::progressBar(picture).hidden().at(width() / 2, y).z(kBarZ).in(this);
    // Stretches the bar to the role's width, and leaves a picture without width alone, which would
    // divide by zero.
    if (bar->width() > 0) bar->setScale(width() / bar->width(), 1);
    ui::picture("bprocessbg.png").centered().z(-1).in(bar);
    return bar;
}

void LLBattleRole::enterBattlefield() {
    // A wait of 0 to 0.4 seconds, the same for both loops below, keeps the roles from moving in
    // unison.
    const Action outOfStep = delay(randomBelow(5) / 10.0);
    const Action breathe = sequence(scaleTo(0.1, 1.1f), scaleTo(0.1, 1));
    const Action rock = sequence(rotateTo(0.1, 4), rotateTo(0.1, 0), rotateTo(0.1, -4), rotateTo(0.1, 0));
    // The march's end calls returnHome, which also stops the two loops. Their 1000 rounds last 200
    // seconds and more, so they can't run out during the three seconds of the march.
    run(sequence(moveBy(kMarchTime, {0, kMarchDistance * facing()}), call([this] { returnHome(); })));
    run(sequence(outOfStep, repeat(breathe, 1000)));
    run(sequence(outOfStep, repeat(rock, 1000)));
}

void LLBattleRole::showProcessBar() {
    if (gaugeBar_) gaugeBar_->setVisible(true);
    if (hpBar_) hpBar_->setVisible(true);
    refreshActionProcessBar(fighter_.gauge);
    refreshHpProcessBar();
}

void LLBattleRole::hideProcessBar() {
    if (gaugeBar_) gaugeBar_->setVisible(false);
    if (hpBar_) hpBar_->setVisible(false);
}

void LLBattleRole::refreshActionProcessBar(std::int64_t gauge) {
    // The gauge becomes a float before the division; in whole numbers a gauge that is not yet full
    // would show as 0.
    if (gaugeBar_) gaugeBar_->setPercentage(static_cast<float>(gauge) / battle::kFullGauge * 100);
}

void LLBattleRole::refreshHpProcessBar() {
    if (hpBar_) hpBar_->setPercentage(fighter_.health() * 100);
}

void LLBattleRole::setRedColor() {
    if (body_) body_->setColor({255, 0, 0});
}

void LLBattleRole::setNoColor() {
    if (body_) body_->setColor(kWhite);
}

void LLBattleRole::returnHome() {
    // A dead role stays as die() left it, so a late callback can't make it visible again.
    if (!getIsAlife()) return;
    stopAllActions();
    setPosition(home_);
    setScale(1);
    setRotation(0);
    setVisible(true);
    setNoColor();
}

void LLBattleRole::perform(const Action& motion) {
    returnHome();
    run(motion);
}

namespace {

// A burst of particles where a role stands, gone once its last particle has.
void burstAt(Node* parent, const char* file, Point where) {
    if (parent) ui::put(Particles::create(file)).at(where).run(sequence(delay(1.5), removeSelf())).z(2).in(parent);
}

}  // namespace

void LLBattleRole::shake() {
    for (const char* burst : {"battle_hit_flash_p.plist", "battle_hit_p.plist", "battle_hit_chips_p.plist"}) {
        burstAt(parent(), burst, home_);
    }
    const Action left = moveBy(0.05, {-20, 0});
    const Action right = moveBy(0.05, {20, 0});
    // The four steps of 20 points cancel out, so the role ends at home after 0.2 seconds, and the
    // red goes with the last one.
    perform(sequence(left, right, right, left, call([this] { setNoColor(); })));
    // Comes after perform, whose returnHome would wipe the red off again.
    setRedColor();
}

void LLBattleRole::die() {
    stopAllActions();
    // Set by hand, because returnHome does nothing for a fighter that is no longer alive.
    setPosition(home_);
    run(sequence(fadeOut(0.1), vanish()));
    hideProcessBar();
    removeEndedStates();

    const Action settle = sequence(scaleTo(0.1, 1.25f, 1), scaleTo(0.05, 1));
    for (const char* burst : {"battle_death_ring_p.plist", "battle_death_p.plist", "battle_death_embers_p.plist"}) {
        burstAt(parent(), burst, home_);
    }
    // The grave hangs on the parent, since the role itself fades and vanishes. It drops 50 points
    // onto the place and then squashes twice.
    Node* grave = ui::picture("grave.png").at(home_ + Point{0, 50}).in(parent());
    grave->run(sequence(moveBy(0.2, {0, -50}), settle, settle));
}

void LLBattleRole::showShield() { showState(*this, kShieldTag, {36, 1, 10, 0.09}, 1); }

void LLBattleRole::showDefenceState() { showState(*this, kDefenceTag, {5, 1, 6, 0.15}, 1.3f); }

void LLBattleRole::showBerserk() { showState(*this, kBerserkTag, {9, 13, 25, 0.07}, 1.3f, {-8, 11}); }

// The rules must have changed the fighter before this is called. A shield's picture goes once no
// shield is left, the defence's once its hits are used up, and the berserk one only with death.
void LLBattleRole::removeEndedStates() {
    const bool dead = !getIsAlife();
    if (dead || fighter_.shield <= 0) removeChildWithTag(kShieldTag);
    if (dead || fighter_.defenceHits == 0) removeChildWithTag(kDefenceTag);
    if (dead) removeChildWithTag(kBerserkTag);
}

void LLBattleRole::beAddShield_2(std::optional<int> amount) {
    if (!getIsAlife()) return;
    // Looks at the old shield, so it has to come before the new amount is set.
    if (fighter_.shield <= 0) showShield();
    // The amount replaces what is left and is not added to it: 30 given over 50 leaves 30. Without
    // an amount only the picture may appear.
    if (amount) fighter_.shield = *amount;
}

}  // namespace drel
