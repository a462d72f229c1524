/*
 * Each press adds 0.5 and falls back to 1 past the player's limit, and the picture follows. The
 * account learns of the new speed only through storeSpeed, so a press that isn't followed by it is
 * lost with the button.
 */
#include "battle/SpeedButton.h"

#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "engine/base/Format.h"

namespace drel {
namespace {

constexpr float kNormal = 1;
constexpr float kFast = 1.5f;
constexpr float kFastest = 2;
constexpr float kStep = 0.5f;

bool mayUseFastest() { return player().getVipLv() > 1; }

}  // namespace

SpeedButton::SpeedButton(Node* tip) : tip_(tip), speed_(LLAccount::Instance()->getFightSpeed()) {
    if (!std::isfinite(speed_) || speed_ < kNormal) {
        speed_ = kNormal;
        LLAccount::Instance()->setFightSpeed("1.0");
    }
    showSpeed();
}

void SpeedButton::press() {
    if (tip_ && !mayUseFastest() && speed_ == kFast) tip_->run(scaleTo(0.2, 1));
    speed_ += kStep;
    // Without the right, 1.5 + 0.5 = 2 exceeds 1.5 and becomes 1; with it, 2 stays and 2.5 becomes
    // 1.
    if (speed_ > (mayUseFastest() ? kFastest : kFast)) speed_ = kNormal;
    showSpeed();
}

void SpeedButton::release() {
    if (tip_ && !mayUseFastest()) tip_->run(scaleTo(0.2, 0));
}

void SpeedButton::storeSpeed() const { LLAccount::Instance()->setFightSpeed(strf("%f", speed_)); }

void SpeedButton::showSpeed() {
    const int frame = speed_ == kFastest ? 3 : speed_ == kFast ? 2 : 1;
    setPicture(strf("speed_up_btn_%d.png", frame));
}

}  // namespace drel
