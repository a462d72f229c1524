// The chain that describes a node and then places it: `ui::label("粮草", 24).color(kCaption).at(60, 140).in(panel)`.
#pragma once

#include <concepts>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "ui/layout/Design.h"

namespace drel {

class Label;

namespace ui {

// The part of the chain that is the same for every kind of node.
class Placer {
protected:
    enum class Side { left, right, below, above };

    // `followsText` lets placing choose the anchor, so that a label stays aligned when its text changes.
    Placer(Node* node, bool followsText);

    void setSpot(Point parentFraction, Point offset);
    void setPinned(Point side, Point margin);
    void setAnchor(Point anchor);
    void fitInto(Size room);
    void addTo(Node* parent);
    void placeIn(const Node& holder);
    void addBeside(const Node* sibling, Side side, float gap);

    Node* node_;

private:
    void alignTo(Point ownFraction, Point target);

    Point fraction_;
    Point offset_;
    Point shift_;  // the offset, if the chain gave one
    bool followsText_;
    bool pinned_ = false;
    bool anchorGiven_ = false;
};

// Describe first and place last: `in`, `after`, `before`, `below` and `above` add the node and give its pointer.
template <class T>
class Put : private Placer {
public:
    explicit Put(T* node) : Placer(node, std::same_as<T, Label>), typed_(node) {}

    T* get() const { return typed_; }
    operator T*() const { return typed_; }
    operator RefPtr<T>() const { return typed_; }

    // Where the anchor goes.

    Put& at(Point point) { return at(kBottomLeft, point.x, point.y); }
    Put& at(Coord x, Coord y) { return at(kBottomLeft, x, y); }

    // From a point of the parent: `at(kTopRight, -50, -40)`.
    Put& at(Point parentFraction, Coord dx, Coord dy) {
        setSpot(parentFraction, {dx, dy});
        return *this;
    }
    Put& atFraction(Coord x, Coord y) { return at({x, y}, 0, 0); }
    Put& centered(Coord dx = 0, Coord dy = 0) { return at(kCenter, dx, dy); }

    // A point of the 640-wide design, in a parent as wide as the window.
    Put& atDesign(Coord x, Coord y) { return at(pointWithPlank(x, y)); }

    // Puts the node's own edge or corner that far inside the parent's: `pin(kRight, 20)`, `pin(kTopLeft, 10, 15)`.
    Put& pin(Point side, Coord margin = 0) { return pin(side, margin, margin); }
    Put& pin(Point side, Coord marginX, Coord marginY) {
        setPinned(side, {marginX, marginY});
        return *this;
    }

    // Any node.

    Put& anchor(Point anchor) {
        setAnchor(anchor);
        return *this;
    }
    Put& scale(Coord scale) { return this->scale(scale, scale); }
    Put& scale(Coord x, Coord y) {
        node_->setScale(x, y);
        return *this;
    }

    // Shrinks evenly, and never enlarges, until the node fits. A side of 0 is free.
    Put& fit(Coord width, Coord height = 0) {
        fitInto({width, height});
        return *this;
    }
    Put& color(Color color) { return change(&Node::setColor, color); }
    Put& opacity(int opacity) { return change(&Node::setOpacity, opacity); }
    Put& rotate(Coord degrees) { return change(&Node::setRotation, degrees); }
    Put& z(int z) { return change(&Node::setZ, z); }
    Put& tag(int tag) { return change(&Node::setTag, tag); }
    Put& visible(bool visible) { return change(&Node::setVisible, visible); }
    Put& hidden() { return visible(false); }
    Put& run(const Action& action) { return change(&Node::run, action, kNoTag); }

    // Labels.

    // Wraps at the width; a height of 0 follows the text.
    Put& box(Coord width, Coord height = 0, HAlign horizontal = HAlign::left, VAlign vertical = VAlign::top) {
        return with([&](T& label) {
            label.setBox({width, height});
            label.setAlignment(horizontal, vertical);
        });
    }
    Put& align(HAlign horizontal) {
        return with([&](T& label) { label.setAlignment(horizontal); });
    }
    Put& outline(float width = 1, Color color = kBlack) {
        return with([&](T& label) { label.setOutline(width, color); });
    }

    // Pictures.

    Put& flipX() {
        return with([](T& sprite) { sprite.setFlipX(true); });
    }
    Put& flipY() {
        return with([](T& sprite) { sprite.setFlipY(true); });
    }
    Put& grey(bool grey = true) {
        return with([&](T& sprite) { sprite.setGrey(grey); });
    }

    // Buttons.

    Put& priority(int priority) {
        return with([&](T& button) { button.setDefaultTouchPriority(priority); });
    }
    Put& enabled(bool enabled) {
        return with([&](T& button) { button.setEnabled(enabled); });
    }
    Put& selected(bool selected = true) {
        return with([&](T& button) { button.setSelected(selected); });
    }
    Put& silent() {
        return with([](T& button) { button.setPlaysSound(false); });
    }
    Put& noZoom() {
        return with([](T& button) { button.setZoomTouched(false); });
    }

    // Anything else.
    template <class Change>
    Put& with(Change change) {
        if (typed_) change(*typed_);
        return *this;
    }

    // Placing. The node keeps its anchor, also in a scroll view.

    T* in(Node* parent) {
        addTo(parent);
        return typed_;
    }
    T* in(Node& parent) { return in(&parent); }

    // Next to a sibling, `gap` points from edge to edge. Sideways the middles are level. Up and down the node is
    // centred on the sibling, or lined up with its left or right edge when anchored there. An `at` shifts it from
    // there.
    T* after(const Node* sibling, Coord gap = 0) { return beside(sibling, Side::right, gap); }
    T* before(const Node* sibling, Coord gap = 0) { return beside(sibling, Side::left, gap); }
    T* below(const Node* sibling, Coord gap = 0) { return beside(sibling, Side::below, gap); }
    T* above(const Node* sibling, Coord gap = 0) { return beside(sibling, Side::above, gap); }

private:
    template <class Setter, class... Values>
    Put& change(Setter setter, const Values&... values) {
        (node_->*setter)(values...);
        return *this;
    }

    T* beside(const Node* sibling, Side side, Coord gap) {
        addBeside(sibling, side, gap.value);
        return typed_;
    }

    T* typed_;
};

// Starts a chain on a node made elsewhere. A null passes through it and places nothing.
template <std::derived_from<Node> T>
Put<T> put(T* node) {
    return Put<T>(node);
}

template <std::derived_from<Node> T>
Put<T> put(const RefPtr<T>& node) {
    return Put<T>(node.get());
}

}  // namespace ui
}  // namespace drel
