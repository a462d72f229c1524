/*
 * Plays numbered frames on a sprite and ties the sprite's life to them. A single run ends in
 * removal, a flight in removal on arrival, and playAnimationForever leaves the removal to another
 * call such as disAppearing. The frames' own wait delays the single runs and the frames of a
 * flight, but not the endless run.
 */
#include "battle/effects/LLBullet.h"

#include <cmath>

#include "engine/base/Format.h"
#include "ui/effect/AnimationHelper.h"

namespace drel {

LLBullet* LLBullet::create(const EffectFrames& frames) { return drel::create<LLBullet>(frames); }

std::string LLBullet::prefix() const { return strf("effect_%d_", frames_.sheet); }

void LLBullet::playAnimation() {
    playOnce(AnimationHelper::createAnimate(prefix(), frames_.first, frames_.count(), frames_.secondsEach));
}

void LLBullet::playReverseAnimation() {
    playOnce(AnimationHelper::createReverseAnimate(prefix(), frames_.last, frames_.count(), frames_.secondsEach));
}

void LLBullet::playAnimationForever() {
    run(repeatForever(AnimationHelper::createAnimate(prefix(), frames_.first, frames_.count(), frames_.secondsEach)));
}

void LLBullet::playOnce(const Action& animation) {
    run(sequence(delay(frames_.wait), animation, call([this] {
                     // The callback is looked up only when the last frame has passed, so
                     // setDelayCallFunc may still be called after the play has begun.
                     if (!callback_) return removeFromParent();
                     run(sequence(delay(callbackDelay_), call(callback_), removeSelf()));
                 })));
}

void LLBullet::setDelayCallFunc(double delay, std::function<void()> callback) {
    callbackDelay_ = std::max(delay, 0.0);
    callback_ = std::move(callback);
}

void LLBullet::moveToTarget(Point target, double wait, double seconds, int times) {
    // Measured from where the sprite is now, so its position must be set before this call.
    const Point way = target - position();
    if (way.x != 0) {
        // The angle from the vertical, the same for targets above and below: a way of (100, 100)
        // or (100, -100) gives about 45, and -45 when the sprite is flipped.
        const double degrees = std::atan2(way.x, std::abs(way.y)) / 3.14 * 180;
        setRotation(isFlipY() ? -degrees : degrees);
    }
    run(sequence(delay(frames_.wait), AnimationHelper::createRepeatAnimate(prefix(), frames_.first, frames_.count(),
                                                                           frames_.secondsEach, times)));
    // Runs beside the frames and alone decides the end: on arrival the sprite goes, even if frames
    // are left.
    run(sequence(delay(wait), moveTo(seconds, target), removeSelf()));
}

void LLBullet::rotating(double interval, float degreesEachTime) {
    every("rotate", interval, [this, degreesEachTime] { setRotation(rotation() + degreesEachTime); });
}

void LLBullet::disAppearing(double wait, double seconds, float rise) {
    run(sequence(delay(wait), spawn(fadeOut(seconds), moveBy(seconds, {0, rise})), removeSelf()));
}

}  // namespace drel
