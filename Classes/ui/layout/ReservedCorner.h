// A corner of the window that a control floating over the screens keeps for itself (the hub's chat button, where it
// rests), and the edges at which a thing keeps clear of it. The lists and a screen's own bottom row
// (`ui/layout/CornerRow.h`) keep clear of it by themselves.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace drel::ui {

// The gap that a thing leaves between itself and the corner.
inline constexpr float kBesideCorner = 6;

// The corner, in window points, over every node under `scope` for as long as `scope` lasts. One at a time.
void reserveCorner(const Node& scope, const Rect& inWindow);

// Empty while nothing reserves one.
Rect reservedCorner();

// The same for a node: empty unless the node lies under the scope that reserved it.
Rect reservedCornerOver(const Node& node);

// The least left edge at which a thing that spans `area` keeps `gap` clear of `corner` (both in window points):
// `area.x` itself unless the two share some height.
float leftClearOf(const Rect& corner, const Rect& area, float gap = kBesideCorner);

// The least bottom edge at which `area` keeps the gap clear above the corner where it stands beside it, else `area.y`.
float bottomClearOf(const Rect& corner, const Rect& area);

// The least x, in `frame`'s points, of the outermost pictures and texts shown under `content`: where its rows start.
// None while it shows nothing.
std::optional<float> leftmostShown(const Node& content, const Node& frame);

}  // namespace drel::ui
