/*
 * Moves a row's visible children out of a reserved corner of the window when the row enters the
 * stage. It measures in world coordinates how far the children can reach, compares that with the
 * corner, and converts the needed distance back into the row's own points before moving anything.
 * The way chosen at construction decides whether they shift, rise, close up or are laid out by the
 * caller's function.
 */
#include "ui/layout/CornerRow.h"

#include <algorithm>
#include <vector>

#include "ui/layout/ReservedCorner.h"
#include "ui/list/LLScrollView.h"

namespace drel::ui {
namespace {

std::vector<Node*> shownChildren(const Node& row) {
    std::vector<Node*> shown;
    for (const RefPtr<Node>& child : row.children()) {
        if (child->isVisible()) shown.push_back(child.get());
    }
    // Left to right: shift pushes each thing on from the one before, and closeUp takes the first
    // as the leftmost.
    std::ranges::sort(shown, {}, [](const Node* node) { return node->bounds().x; });
    return shown;
}

Rect enclosing(const Rect& one, const Rect& other) {
    const float left = std::min(one.x, other.x);
    const float bottom = std::min(one.y, other.y);
    return {left, bottom, std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom};
}

}  // namespace

CornerRow::CornerRow(Way way) : way_(way) {}

CornerRow::CornerRow(LayOut layOut) : way_(Way::start), layOut_(std::move(layOut)) {}

// A thing in a list goes up from where it stands as far as the list scrolls, and shows only inside the list.
Rect CornerRow::reach(const Node& thing) const {
    Rect rect = thing.worldBounds();
    for (const Node* above = parent(); above; above = above->parent()) {
        const auto* list = dynamic_cast<const LLScrollView*>(above);
        if (!list || list->getDirection() == LLScrollViewDirection::horizontal) continue;
        const float offset = list->getContentOffset().y;
        const float least = list->minContainerOffset().y;
        const float scale = list->worldBounds().height / std::max(list->height(), 1.0f);
        // With a least offset of -300 and the list now at -100, a thing can still go 200 down and
        // 100 up, times the scale. Content shorter than the list has a positive least offset, and
        // at rest there both distances are 0.
        const float down = (least - offset) * scale;
        const float up = (std::max(least, 0.0f) - offset) * scale;
        const Rect view = list->worldBounds();
        const float bottom = std::max(rect.y + down, view.y);
        const float top = std::min(rect.top() + up, view.top());
        return {rect.x, bottom, rect.width, std::max(top - bottom, 0.0f)};
    }
    return rect;
}

std::optional<Rect> CornerRow::reachOfAll() const {
    std::optional<Rect> all;
    for (const Node* thing : shownChildren(*this)) {
        const Rect rect = reach(*thing);
        if (rect.isEmpty()) continue;
        all = all ? enclosing(*all, rect) : rect;
    }
    return all;
}

void CornerRow::onEnter() {
    const Rect corner = reservedCornerOver(*this);
    // A row is moved once at most, as a second entry would add to positions already changed. An
    // entry that finds nothing to clear leaves the flag unset, so the next one measures again.
    if (cleared_ || corner.isEmpty()) return;
    const std::optional<Rect> all = reachOfAll();
    if (!all) return;
    const float left = leftClearOf(corner, *all);
    if (left <= all->x) return;
    cleared_ = true;
    switch (way_) {
        case Way::shift: return shift(corner);
        case Way::rise: {
            // The difference of two converted points is a distance in the row's points, whatever
            // the row's own place.
            const float by = toLocal({0, bottomClearOf(corner, *all)}).y - toLocal({0, all->y}).y;
            for (Node* thing : shownChildren(*this)) thing->setPosition(thing->position() + Point(0, by));
            return;
        }
        case Way::closeUp: return closeUp(toLocal({left, 0}).x);
        case Way::start:
            if (layOut_) layOut_(*this, toLocal({left, 0}).x - toLocal({all->x, 0}).x);
            return;
    }
}

void CornerRow::shift(const Rect& corner) {
    std::optional<float> lastRight;  // in the row's points
    for (Node* thing : shownChildren(*this)) {
        const Rect rect = reach(*thing);
        const Rect own = thing->bounds();
        const float clear = rect.isEmpty() ? own.x : toLocal({leftClearOf(corner, rect), 0}).x;
        // Nothing goes left or overlaps the thing before it. With things 80 wide at 0 and 100,
        // moving the first to 60 puts its right edge at 140, so the second goes to 140 as well.
        const float x = std::max({own.x, clear, lastRight.value_or(own.x)});
        thing->setPosition(thing->position() + Point(x - own.x, 0));
        lastRight = x + own.width;
    }
}

// The leftmost thing's left edge comes to `left`, each thing keeping its size, and the middle stays.
void CornerRow::closeUp(float left) {
    const std::vector<Node*> things = shownChildren(*this);
    Rect extent = things.front()->bounds();
    for (const Node* thing : things) extent = enclosing(extent, thing->bounds());
    const float middle = extent.center().x;
    const float half = things.front()->bounds().width / 2;
    const float reach = middle - extent.x - half;
    // A single thing has no spread to close, and stopping here also avoids a division by zero.
    if (reach <= 0) return;
    // Three things 100 wide at 0, 150 and 300 have their middle at 200 and a reach of 150. For a
    // left of 30 the factor is 120 / 150 = 0.8, which brings the centres from 50, 200 and 350 to
    // 80, 200 and 320. At factor 0 all centres meet in the middle.
    const float factor = std::max(middle - left - half, 0.0f) / reach;
    for (Node* thing : things) {
        const float centre = thing->bounds().center().x;
        thing->setPosition(thing->position() + Point((middle + (centre - middle) * factor) - centre, 0));
    }
}

Put<CornerRow> cornerRow(CornerRow::Way way) { return put(create<CornerRow>(way)); }

Put<CornerRow> cornerRow(CornerRow::LayOut layOut) { return put(create<CornerRow>(std::move(layOut))); }

}  // namespace drel::ui
