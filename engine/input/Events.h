// What a finger and the accelerometer report.
#pragma once

#include "engine/base/Geometry.h"

namespace drel {

// Points are in world coordinates. The id tells the fingers apart and stays the same from began to ended.
struct Touch {
    int id = 0;
    Point location;
    Point previous;
    Point start;

    Point delta() const { return location - previous; }
};

// In multiples of gravity.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

}  // namespace drel
