// Points of the 640-wide design, which is centred in wider windows.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Director.h"

namespace drel {

inline constexpr float kDesignWidth = 640;

Point pointWithPlank(Coord x, Coord y);
float posXFromPercent(float percent);

// Fractions of the window; only on a tablet is x a fraction of the design instead.
Point pointFromSceenPercent(float x, float y);

}  // namespace drel
