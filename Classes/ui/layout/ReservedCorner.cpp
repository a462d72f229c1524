/*
 * Keeps one reserved rectangle together with the node it holds for, and answers how far a thing
 * must move to stay clear of it. The edge functions are plain arithmetic on the rectangles given,
 * so callers fetch the corner first.
 */
#include "ui/layout/ReservedCorner.h"

#include <algorithm>

#include "engine/base/Lasting.h"

namespace drel::ui {
namespace {

struct Reservation {
    // Weak, so the reservation ends with its scope and does not keep it alive.
    WeakRef<const Node> scope;
    Rect corner;
};

Reservation& reservation() { return lasting<Reservation>(); }

}  // namespace

void reserveCorner(const Node& scope, const Rect& inWindow) { reservation() = {&scope, inWindow}; }

Rect reservedCorner() { return reservation().scope ? reservation().corner : Rect(); }

Rect reservedCornerOver(const Node& node) {
    const Node* scope = reservation().scope;
    // Starts at the node itself, so the scope counts as lying under its own reservation.
    for (const Node* above = &node; scope && above; above = above->parent()) {
        if (above == scope) return reservation().corner;
    }
    return {};
}

float leftClearOf(const Rect& corner, const Rect& area, float gap) {
    // Edges that only touch share no height. A corner reaching right to 100 and up to 80 moves an
    // area at x 20, y 50 to 106, but leaves one at y 80 alone.
    const bool beside = !corner.isEmpty() && corner.y < area.top() && area.y < corner.top();
    return beside ? std::max(area.x, corner.right() + gap) : area.x;
}

float bottomClearOf(const Rect& corner, const Rect& area) {
    // With a gap of 0, an area that starts at the corner's right edge or beyond also stays down.
    if (leftClearOf(corner, area, 0) == area.x) return area.y;
    return std::max(area.y, corner.top() + kBesideCorner);
}

// A picture's children stand on it, so only the outermost count: a divider or a glow may reach past its ground.
std::optional<float> leftmostShown(const Node& content, const Node& frame) {
    std::optional<float> left;
    for (const RefPtr<Node>& child : content.children()) {
        if (!child->isVisible()) continue;
        std::optional<float> x;
        if (child->shownPicture().empty() && child->shownText().empty()) {
            // A child with no picture or text of its own is only a holder, so its contents are
            // searched instead.
            x = leftmostShown(*child, frame);
        } else {
            // Takes the lesser of both bottom corners, since a mirrored parent can swap left and
            // right.
            x = std::min(frame.toLocal(child->toWorld({})).x, frame.toLocal(child->toWorld({child->width(), 0})).x);
        }
        if (x) left = std::min(left.value_or(*x), *x);
    }
    return left;
}

}  // namespace drel::ui
