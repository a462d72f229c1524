/*
 * Lays children out one after another and sizes the line to fit them. `arrange` measures the
 * visible children, `linePlaces` turns their lengths into starts, and each child is then moved so
 * that its box lands there. This happens at every added child and before every drawing, so code
 * that changes a child and needs the new size sooner has to call `arrange` itself.
 */
#include "ui/layout/Line.h"

#include <algorithm>

namespace drel::ui {
namespace {

constexpr float kFieldGap = 4;

Put<Line> line(Line::Axis axis, const std::vector<Node*>& nodes, Spacing spacing, Point anchor) {
    // The anchor also sets how the children line up: `kLeft` puts them on the middle line of a
    // row, `kTopLeft` on the left edge of a column.
    const float across = axis == Line::Axis::leftToRight ? anchor.y : anchor.x;
    Line* line = create<Line>(axis, spacing, across);
    for (Node* node : nodes) line->addChild(node);
    line->setAnchor(anchor);
    return put(line);
}

// A gap in a line has length but no breadth, whichever way the line runs.
class Space : public Node {};

}  // namespace

// Lengths 10 and 20 with a gap of 5 give starts 0 and 15 and a length of 35 for `between`, the
// same starts and 40 for `afterEach`, and starts 5 and 20 and 40 for `beforeEach`. No lengths give
// 0, whatever the spacing.
LinePlaces linePlaces(const std::vector<float>& lengths, Spacing spacing) {
    LinePlaces places;
    for (const float length : lengths) {
        const bool gapBefore = spacing.where == Spacing::Where::beforeEach ||
                               (spacing.where == Spacing::Where::between && !places.starts.empty());
        if (gapBefore) places.length += spacing.points;
        places.starts.push_back(places.length);
        places.length += length;
        if (spacing.where == Spacing::Where::afterEach) places.length += spacing.points;
    }
    return places;
}

Line::Line(Axis axis, Spacing spacing, float across) : axis_(axis), spacing_(spacing), across_(across) {
    setCascadesOpacity(true);
}

void Line::addChild(Node* child) {
    if (auto* gap = dynamic_cast<Space*>(child)) {
        // `space` makes its node square, not knowing the axis. Without this a gap of 50 would make
        // a row at least 50 high.
        gap->setSize(axis_ == Axis::leftToRight ? Size(gap->width(), 0) : Size(0, gap->height()));
    }
    Node::addChild(child);
    arrange();
}

std::vector<Node*> Line::shownChildren() const {
    std::vector<Node*> shown;
    for (Node* child : children()) {
        if (child->isVisible()) shown.push_back(child);
    }
    return shown;
}

void Line::arrange() {
    const bool horizontal = axis_ == Axis::leftToRight;
    const std::vector<Node*> shown = shownChildren();
    std::vector<float> lengths;
    float breadth = 0;
    for (const Node* child : shown) {
        const Rect box = child->bounds();
        lengths.push_back(horizontal ? box.width : box.height);
        breadth = std::max(breadth, horizontal ? box.height : box.width);
    }
    const LinePlaces places = linePlaces(lengths, spacing_);
    // The size has to be set before the children are placed, since the places below are worked out
    // from `height()` and `width()`.
    setSize(horizontal ? Size(places.length, breadth) : Size(breadth, places.length));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Node* child = shown[i];
        const Rect box = child->bounds();
        const float start = places.starts[i];
        // A column's starts count down from the top while y grows upwards: in a column 100 high, a
        // child 20 high with start 30 gets its bottom edge at 50.
        const Point corner = horizontal ? Point(start, (height() - box.height) * across_)
                                        : Point((width() - box.width) * across_, height() - start - box.height);
        // Moves the child by the distance from its present box to the wanted corner, so its anchor
        // and scale do not matter, and a second run with nothing changed moves nothing.
        child->setPosition(child->position() + corner - box.origin());
    }
}

void Line::visit(Renderer& renderer, const Placement& parent) {
    // Catches what changed since the last drawing without telling the line, such as a child hidden
    // or a text replaced.
    arrange();
    Node::visit(renderer, parent);
}

Field::Field(Label* caption, Label* value, float gap)
    : Line(Axis::leftToRight, between(gap), kLeft.y), caption_(caption), value_(value) {
    setAnchor(kLeft);
    addChild(caption);
    addChild(value);
}

void Field::setValue(const Text& text) {
    value_->setText(text.value);
    // Arranged at once, so that a caller can read the field's new width right after this.
    arrange();
}

Put<Line> row(const std::vector<Node*>& nodes, float gap) {
    return line(Line::Axis::leftToRight, nodes, between(gap), kLeft);
}

Put<Line> column(const std::vector<Node*>& nodes, float gap) {
    return line(Line::Axis::topDown, nodes, between(gap), kTopLeft);
}

Put<Line> centeredColumn(const std::vector<Node*>& nodes, Spacing spacing) {
    return line(Line::Axis::topDown, nodes, spacing, kTop);
}

Node* space(float points) {
    Node* gap = create<Space>();
    gap->setSize({points, points});
    return gap;
}

Put<Field> field(const Text& caption, const Text& value, float fontSize, Color captionColor, Color valueColor) {
    return put(create<Field>(label(caption, fontSize, captionColor).get(), label(value, fontSize, valueColor).get(),
                             kFieldGap));
}

}  // namespace drel::ui
