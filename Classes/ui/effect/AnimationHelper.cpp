/*
 * Builds actions from numbered frames in the frame cache; forward, reverse and repeated runs all
 * come from one loop that differs only in first number, step and count.
 */
#include "ui/effect/AnimationHelper.h"

#include <cstdlib>

#include "engine/base/Format.h"
#include "engine/draw/Sprite.h"
#include "engine/picture/TextureCache.h"

namespace drel::AnimationHelper {
namespace {

Action animateRun(std::string_view prefix, int first, int step, int count, double delay) {
    std::vector<RefPtr<Texture>> frames;
    // The frames are looked up now, not during playback, so their sheet must be loaded before the
    // action is made.
    for (int index = 0; index < count; ++index) {
        Texture* frame = frameCache().find(strf("%s%d.png", prefix, first + index * step));
        if (!frame) break;
        frames.push_back(frame);
    }
    return animate(std::move(frames), delay);
}

}  // namespace

Action createAnimate(std::string_view prefix, int start, int count, double delay) {
    return animateRun(prefix, start, 1, count, delay);
}

Action createReverseAnimate(std::string_view prefix, int start, int count, double delay) {
    // With start 10 and count 4 this is 9 - 6 = 3 frames: 9, 8 and 7. A result of 0 or less gives
    // no frames.
    return animateRun(prefix, start - 1, -1, start - 1 - std::abs(start - count), delay);
}

Action createRepeatAnimate(std::string_view prefix, int start, int count, double delay, int times) {
    return repeat(createAnimate(prefix, start, count, delay), times);
}

Action createStepTurn(float degrees, double every) {
    return repeatForever(sequence(delay(every), rotateBy(0, degrees)));
}

}  // namespace drel::AnimationHelper
