// A sprite that plays a run of frames from one of the battle's effect sheets.
#pragma once

#include <functional>

#include "engine/draw/Sprite.h"

namespace drel {

// The frames "effect_<sheet>_<first>.png" to "effect_<sheet>_<last>.png".
struct EffectFrames {
    int sheet = 0;
    int first = 1;
    int last = 1;
    double secondsEach = 0;
    double wait = 0;  // before the first, during which nothing shows

    constexpr int count() const { return last - first + 1; }
    constexpr double duration() const { return wait + count() * secondsEach; }
};

class LLBullet : public Sprite {
public:
    static LLBullet* create(const EffectFrames& frames);

    explicit LLBullet(const EffectFrames& frames) : frames_(frames) {}

    // Each plays once and then removes the sprite. Backwards starts at the frame before the last.
    void playAnimation();
    void playReverseAnimation();
    void playAnimationForever();

    // The sprite stays for `delay` after its last frame, and calls back before it goes.
    void setDelayCallFunc(double delay, std::function<void()> callback);

    void setSingleFrame(std::string_view name) { setPicture(name); }

    // Turns toward the target and flies there while it plays its frames `times` times over.
    void moveToTarget(Point target, double wait, double seconds, int times);
    void rotating(double interval, float degreesEachTime);
    void disAppearing(double wait, double seconds, float rise);

private:
    std::string prefix() const;
    void playOnce(const Action& animation);

    EffectFrames frames_;
    double callbackDelay_ = 0;
    std::function<void()> callback_;
};

}  // namespace drel
