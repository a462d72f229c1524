/*
 * Maps points of the centred design to window points by adding half the width that the window has
 * beyond 640.
 */
#include "ui/layout/Design.h"

namespace drel {
namespace {

constexpr float kTabletWidth = 768;

// 64 in a window 768 wide, 0 in one 640 wide.
float sideMargin() { return (winSize().width - kDesignWidth) / 2; }

}  // namespace

Point pointWithPlank(Coord x, Coord y) { return {x.value + sideMargin(), y}; }

float posXFromPercent(float percent) { return percent * kDesignWidth + sideMargin(); }

Point pointFromSceenPercent(float x, float y) {
    const Size window = winSize();
    return {window.width == kTabletWidth ? posXFromPercent(x) : x * window.width, y * window.height};
}

}  // namespace drel
