// Frame animations over the loaded frames "<prefix><number>.png". Each ends early at the first missing frame.
#pragma once

#include <string_view>

#include "engine/time/Action.h"

namespace drel::AnimationHelper {

// `count` frames upwards from `start`, each for `delay` seconds.
Action createAnimate(std::string_view prefix, int start, int count, double delay);

// Downwards from start - 1 to |start - count| + 1.
Action createReverseAnimate(std::string_view prefix, int start, int count, double delay);

Action createRepeatAnimate(std::string_view prefix, int start, int count, double delay, int times);

// Forever: a turn by `degrees` at once every `every` seconds. For a light whose rays lie that far apart, each coming to
// rest where its neighbour stood, so that only the swells of its light are seen to go round; between the steps
// nothing changes, and a still screen draws nothing.
Action createStepTurn(float degrees, double every);

}  // namespace drel::AnimationHelper
