// What the accelerometer of a shaken phone reports, one sample for each frame.
#pragma once

#include "engine/input/Events.h"

namespace drel::desktop {

inline constexpr Acceleration kShakeSamples[] = {
    {0, -1, 0}, {3, 2, 3}, {-3, -3, -3}, {3, 2, 3}, {-3, -3, -3}, {3, 2, 3}, {-3, -3, -3}, {0, -1, 0},
};

}  // namespace drel::desktop
