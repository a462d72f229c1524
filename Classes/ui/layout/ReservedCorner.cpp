#include "ui/layout/ReservedCorner.h"

#include <algorithm>

#include "engine/base/Lasting.h"

namespace drel::ui {
namespace {

struct Reservation {
    WeakRef<const Node> scope;
    Rect corner;
};

Reservation& reservation() { return lasting<Reservation>(); }

float leftClearOf(const Rect& corner, const Rect& area, float gap) {
    const bool beside = !corner.isEmpty() && corner.y < area.top() && area.y < corner.top();
    return beside ? std::max(area.x, corner.right() + gap) : area.x;
}

}  // namespace

void reserveCorner(const Node& scope, const Rect& inWindow) { reservation() = {&scope, inWindow}; }

Rect reservedCorner() { return reservation().scope ? reservation().corner : Rect(); }

Rect reservedCornerOver(const Node& node) {
    const Node* scope = reservation().scope;
    for (const Node* above = &node; scope && above; above = above->parent()) {
        if (above == scope) return reservation().corner;
    }
    return {};
}

float leftClearOfCorner(const Rect& area, float gap) { return leftClearOf(reservedCorner(), area, gap); }

float bottomClearOfCorner(const Rect& area) {
    const Rect corner = reservedCorner();
    if (leftClearOf(corner, area, 0) == area.x) return area.y;
    return std::max(area.y, corner.top() + kBesideCorner);
}

Rect listClearOf(const Rect& corner, const Rect& area, float rowWidth) {
    const Rect rows{{area.x + (area.width - rowWidth) / 2, area.y}, {rowWidth, area.height}};
    if (leftClearOf(corner, rows, 0) == rows.x) return area;
    const float bottom = std::max(area.y, corner.top() + kBesideCorner);
    return {{area.x, bottom}, {area.width, area.top() - bottom}};
}

}  // namespace drel::ui
