/*
 * Turns a phone shake or a button press into a single claim, then locks both until the next one is
 * due. Both ways lead to requestForTreasure(), which keeps the answer in answer_, stores the new
 * wait in shakeCoolDown() and starts a one-second timer. The reward is shown after the coin rain,
 * or at once when animations are off. The timer reads the shared deadline and turns the page on
 * again at 0. canShake_ and coolDown_ together decide whether reload() or a failed claim leaves
 * the shake on.
 */
#include "activity/pages/ShakePage.h"

#include <algorithm>

#include "activity/pages/ShakeCoolDown.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/draw/Particles.h"
#include "engine/scene/Scene.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLUseItemRetAlertLayer.h"

namespace drel {
namespace {

constexpr const char* kCoolDownTimer = "shake-cool-down";
constexpr double kTreasureSeconds = 1.5;

}  // namespace

void LLTreasureAniLayer::onEnter() {
    LLAniLayer::onEnter();
    const Size window = winSize();
    for (const char* rain : {"act5_particle_copper.plist", "act5_particle_gold.plist"}) {
        ui::put(Particles::create(rain)).at(window.width / 2, window.height).in(this);
    }
    // The time runs from entering the scene, so the callback has to be set before the layer is
    // added, as showTreasureAction() does.
    after(kTreasureSeconds, [this] { endAnimation(); });
}

bool LLActivity_5::isShake(const Acceleration& acceleration) {
    const auto x = static_cast<float>(acceleration.x);
    const auto y = static_cast<float>(acceleration.y);
    const auto z = static_cast<float>(acceleration.z);
    // Compares squares, so no root is needed: 4 is 2 squared. A sample of (1.5, 1, 1) gives 4.25
    // and counts; (0, 0, 2) gives exactly 4 and does not.
    return x * x + y * y + z * z > 4.0f;
}

std::string LLActivity_5::formatCoolTime(int seconds) {
    if (seconds <= 0) return "00: 00: 00";
    // For 3725 seconds: 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, so "01: 02: 05".
    return strf("%02d: %02d: %02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

bool LLActivity_5::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    auto* background = ui::picture("act50400_bg.png").at(pageCentre()).in(this);
    const float middle = background->width() / 2;
    button_ = ui::pictureButton("act5_btn.png", [this] { shakeBtnTouched(); }).at(middle, 300).in(background);
    button_->setDisabledImage(ui::picture("act5_btn.png"));
    coolDownLabel_ = ui::label(formatCoolTime(0), 24, palette::kBrown).anchor(kTop).in(background);
    coolDownLabel_->setPosition({middle, button_->y() - button_->height() / 2 - 15});
    afterLabel_ = ui::label("后可再摇", 24, palette::kBrown).anchor(kTop).below(coolDownLabel_, 10);
    // Off until reload() has read the state. The call comes last because it uses the button and
    // both labels.
    setShakeEnable(false);
    return true;
}

void LLActivity_5::reload() {
    LLActivity::reload();
    const LLJson slice = view();
    if (slice.isNull()) return;
    // The server sends a number, the page writes back a flag: either reads true when it is not 0.
    canShake_ = slice["state"].toBool();
    eid_ = slice["eid"].toInt();
    coolDown_ = std::max(shakeCoolDown().getShakeCD(), 0);
    coolDownLabel_->setText(formatCoolTime(coolDown_));
    if (canShake_ && coolDown_ == 0) {
        setShakeEnable(true);
    } else {
        setShakeEnable(false);
        // Also runs when the state is 0 but no time is left: the first tick then finds 0 and turns
        // the shake on.
        startCoolDown();
    }
}

void LLActivity_5::onExit() {
    setAccelerometerEnabled(false);
    LLActivity::onExit();
}

void LLActivity_5::setShakeEnable(bool enabled) {
    button_->setEnabled(enabled);
    setAccelerometerEnabled(enabled);
    coolDownLabel_->setVisible(!enabled);
    afterLabel_->setVisible(!enabled);
}

void LLActivity_5::startCoolDown() {
    every(kCoolDownTimer, 1, [this] { updateCoolTime(); });
}

void LLActivity_5::onAcceleration(const Acceleration& acceleration) {
    if (!canShake_ || !isShake(acceleration)) return;
    requestForTreasure(eid_);
}

void LLActivity_5::shakeBtnTouched() { requestForTreasure(eid_); }

void LLActivity_5::requestForTreasure(int eid) {
    // Neither the phone nor the button can send a second claim while this one is out.
    setAccelerometerEnabled(false);
    button_->setEnabled(false);
    claim(eid, kNetworkFailureNarrow)
        .then([this](LLJson answer) {
            answer_ = answer;
            coolDown_ = std::max(answer["nexttime"].toInt(), 0);
            shakeCoolDown().setShakeCD(coolDown_);
            coolDownLabel_->setText(formatCoolTime(coolDown_));
            startCoolDown();
            showTreasureAction();
        })
        .otherwise([this] { setShakeEnable(canShake_ && coolDown_ == 0); });
}

void LLActivity_5::showTreasureAction() {
    if (player().getAnimationState() != kSwitchOn) {
        receiveTreasureSuccess();
        return;
    }
    LLTreasureAniLayer* rain = LLTreasureAniLayer::create();
    rain->setAniCallBack(*this, [this] { receiveTreasureSuccess(); });
    director().runningScene()->addChild(rain);
}

void LLActivity_5::receiveTreasureSuccess() {
    // Does nothing without an answer; answer_ is cleared below, so one answer is not shown twice.
    if (answer_.isNull() || answer_.empty()) return;
    player().setShouldReloadItems(true);
    cardsMayHaveChanged();
    const CardArray cards = ui::rewardCards(answer_["card"]);
    if (!cards.empty()) ui::showRewards(cards);
    answer_ = LLJson();
    canShake_ = false;
    setShakeEnable(false);
}

void LLActivity_5::updateCoolTime() {
    // Read afresh from the deadline, not counted down by one, so a late tick leaves no error in
    // the time shown.
    coolDown_ = std::max(shakeCoolDown().getShakeCD(), 0);
    if (coolDown_ == 0) {
        canShake_ = true;
        setShakeEnable(true);
        cancelTimer(kCoolDownTimer);
    }
    setMember(slice_, "state", canShake_);
    setMember(slice_, "time", coolDown_);
    setNewJsonValue(slice_);
    coolDownLabel_->setText(formatCoolTime(coolDown_));
}

}  // namespace drel
