#include "ui/layout/Line.h"

#include <algorithm>

namespace drel::ui {
namespace {

constexpr float kFieldGap = 4;

Put<Line> line(Line::Axis axis, const std::vector<Node*>& nodes, float gap, Point anchor) {
    const float across = axis == Line::Axis::leftToRight ? anchor.y : anchor.x;
    Line* line = create<Line>(axis, gap, across);
    for (Node* node : nodes) line->addChild(node);
    line->setAnchor(anchor);
    return put(line);
}

// A gap in a line has length but no breadth, whichever way the line runs.
class Space : public Node {};

}  // namespace

Line::Line(Axis axis, float gap, float across) : axis_(axis), gap_(gap), across_(across) { setCascadesOpacity(true); }

void Line::addChild(Node* child) {
    if (auto* gap = dynamic_cast<Space*>(child)) {
        gap->setSize(axis_ == Axis::leftToRight ? Size(gap->width(), 0) : Size(0, gap->height()));
    }
    Node::addChild(child);
    arrange();
}

Size Line::measure() const {
    const bool horizontal = axis_ == Axis::leftToRight;
    float length = 0;
    float breadth = 0;
    int shown = 0;
    for (const Node* child : children()) {
        if (!child->isVisible()) continue;
        const Rect box = child->bounds();
        length += (horizontal ? box.width : box.height) + (shown++ > 0 ? gap_ : 0);
        breadth = std::max(breadth, horizontal ? box.height : box.width);
    }
    return horizontal ? Size(length, breadth) : Size(breadth, length);
}

void Line::arrange() {
    setSize(measure());
    const bool horizontal = axis_ == Axis::leftToRight;
    float used = 0;
    for (Node* child : children()) {
        if (!child->isVisible()) continue;
        const Rect box = child->bounds();
        const Point corner = horizontal ? Point(used, (height() - box.height) * across_)
                                        : Point((width() - box.width) * across_, height() - used - box.height);
        child->setPosition(child->position() + corner - box.origin());
        used += (horizontal ? box.width : box.height) + gap_;
    }
}

void Line::visit(Renderer& renderer, const Placement& parent) {
    arrange();
    Node::visit(renderer, parent);
}

Field::Field(Label* caption, Label* value, float gap)
    : Line(Axis::leftToRight, gap, kLeft.y), caption_(caption), value_(value) {
    setAnchor(kLeft);
    addChild(caption);
    addChild(value);
}

void Field::setValue(const Text& text) {
    value_->setText(text.value);
    arrange();
}

Put<Line> row(const std::vector<Node*>& nodes, float gap) { return line(Line::Axis::leftToRight, nodes, gap, kLeft); }

Put<Line> column(const std::vector<Node*>& nodes, float gap) { return line(Line::Axis::topDown, nodes, gap, kTopLeft); }

Put<Line> centeredColumn(const std::vector<Node*>& nodes, float gap) {
    return line(Line::Axis::topDown, nodes, gap, kTop);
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
