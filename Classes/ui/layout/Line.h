// Nodes in a row or a column, each some points after the last.
#pragma once

#include <vector>

#include "ui/layout/Layout.h"

namespace drel::ui {

// How a line spaces its children: a gap only between two of them, or one after every child, the last included, or one
// before every child, the first included. The last two make a list as long as the sum of each row's length plus the
// gap.
struct Spacing {
    enum class Where { between, afterEach, beforeEach };

    float points = 0;
    Where where = Where::between;
};

constexpr Spacing between(float points) { return {points, Spacing::Where::between}; }
constexpr Spacing afterEach(float points) { return {points, Spacing::Where::afterEach}; }
constexpr Spacing beforeEach(float points) { return {points, Spacing::Where::beforeEach}; }

// Where children of these lengths go in a line: its whole length, and each child's start measured from the line's
// start (from the top of a column, the left of a row).
struct LinePlaces {
    float length = 0;
    std::vector<float> starts;
};
LinePlaces linePlaces(const std::vector<float>& lengths, Spacing spacing);

// As large as its children together, so it can be centred or right-aligned as a whole. Hidden children take no room,
// and it closes up by itself when a text in it changes.
class Line : public Node {
public:
    enum class Axis { leftToRight, topDown };

    // `across` lines the children up on the other axis: 0 at the bottom or left, 0.5 in the middle, 1 at the far side.
    Line(Axis axis, Spacing spacing, float across);

    using Node::addChild;
    void addChild(Node* child) override;

    // Runs before every drawing; call it to read the new size and places at once.
    void arrange();

    void visit(Renderer& renderer, const Placement& parent) override;

private:
    std::vector<Node*> shownChildren() const;

    Axis axis_;
    Spacing spacing_;
    float across_;
};

// A caption with its value after it.
class Field : public Line {
public:
    Field(Label* caption, Label* value, float gap);

    void setValue(const Text& text);
    Label* caption() const { return caption_; }
    Label* value() const { return value_; }

private:
    RefPtr<Label> caption_;
    RefPtr<Label> value_;
};

// Anchored at its left middle.
Put<Line> row(const std::vector<Node*>& nodes, float gap = 0);

// Anchored at its top left, with the left edges lined up.
Put<Line> column(const std::vector<Node*>& nodes, float gap = 0);

// Anchored at its top centre, with the middles lined up.
Put<Line> centeredColumn(const std::vector<Node*>& nodes, Spacing spacing = {});

// Extra room at one place of a row or column.
Node* space(float points);

// Anchored at its left middle.
Put<Field> field(const Text& caption, const Text& value, float fontSize, Color captionColor = palette::kCaption,
                 Color valueColor = palette::kValue);

}  // namespace drel::ui
