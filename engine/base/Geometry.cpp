/*
 * Maps rectangles to their enclosing boxes and inverts transforms.
 */
#include "engine/base/Geometry.h"

namespace drel {

Rect Transform::bounds(const Rect& rect) const {
    const Point corner = apply(rect.origin());
    const Point across = xAxis * rect.width;
    const Point up = yAxis * rect.height;
    // Negative components push the left or bottom edge outwards: an across.x of -4 moves x by -4
    // and adds 4 to the width.
    return {corner.x + std::min(0.0f, across.x) + std::min(0.0f, up.x),
            corner.y + std::min(0.0f, across.y) + std::min(0.0f, up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr Point kNowhere{-1e9, -1e9};
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, kNowhere};
    Transform result{Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant, {}};
    // Chosen so that applying the result to the old origin gives zero.
    result.origin = -result.turn(origin);
    return result;
}

}  // namespace drel
