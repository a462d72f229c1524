// The hub's chat button rests at the window's left edge just above the tab bar; the war's screens keep clear of it.
#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"
#include "hub/LLNavigationLayer.h"

namespace drel {

inline constexpr float kWarBesideChat = 6;

// The least bottom edge at which the area keeps clear above the chat button where that rests under it, else its own.
inline float bottomClearOfChat(const Rect& area) {
    if (hub().leftClearOfChat(area, 0) == area.x) return area.y;
    return std::max(area.y, hub().chatButtonCorner().top() + kWarBesideChat);
}

// A list of rows that many points wide, centred across the area: it ends above the chat button where that rests
// beside the rows, so that its lowest row can be scrolled clear of it.
inline Rect listClearOfChat(const Rect& area, float rowWidth) {
    const Rect rows{{area.x + (area.width - rowWidth) / 2, area.y}, {rowWidth, area.height}};
    const float bottom = bottomClearOfChat(rows);
    return {{area.x, bottom}, {area.width, area.top() - bottom}};
}

}  // namespace drel
