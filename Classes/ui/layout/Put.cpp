/*
 * Holds the placing behind the `Put` chain. The describing calls only note a spot, an anchor or a
 * pin, since the parent's size is not known yet; `addTo` or `addBeside` then works out the
 * position from these. Both can end in `alignTo`, which goes by the node's visible box instead of
 * its anchor.
 */
#include "ui/layout/Put.h"

#include <algorithm>

namespace drel::ui {
namespace {

Point pointOf(const Rect& rect, Point fraction) { return rect.origin() + rect.size().at(fraction); }

}  // namespace

Placer::Placer(Node* node, bool followsText)
    : node_(node ? node : Node::create()), offset_(node_->position()), followsText_(followsText) {}

void Placer::setSpot(Point parentFraction, Point offset) {
    fraction_ = parentFraction;
    // `shift_` is set only here, so placing beside a sibling ignores a position that the node had
    // before the chain.
    offset_ = shift_ = offset;
    pinned_ = false;
    node_->setPosition(offset);
}

void Placer::setPinned(Point side, Point margin) {
    // Turns a margin towards the parent's inside: 1 at side 0, -1 at side 1, and 0 in the middle,
    // where a margin has no effect.
    const auto inwards = [](float fraction) { return 1 - 2 * fraction; };
    setSpot(side, {margin.x * inwards(side.x), margin.y * inwards(side.y)});
    // Must follow `setSpot`, which clears it.
    pinned_ = true;
}

void Placer::setAnchor(Point anchor) {
    node_->setAnchor(anchor);
    anchorGiven_ = true;
}

void Placer::fitInto(Size room) {
    const Size shown = node_->bounds().size();
    float factor = 1;
    if (room.width > 0 && shown.width > room.width) factor = room.width / shown.width;
    if (room.height > 0 && shown.height > room.height) factor = std::min(factor, room.height / shown.height);
    // The bounds already include the present scale, so the factor multiplies it. A node shown at
    // 200 x 100 with room for 100 x 80 gets the smaller of 0.5 and 0.8.
    node_->setScale(node_->scaleX() * factor, node_->scaleY() * factor);
}

// Placed before it enters the stage, so that a node may still move itself as it enters.
void Placer::addTo(Node* parent) {
    if (!parent) return;
    placeIn(*parent);
    // Kept and set again, in case adding the node changes its anchor.
    const Point anchor = node_->anchor();
    parent->addChild(node_);
    node_->setAnchor(anchor);

    // A scroll view hands its children to its container, and fractions are meant of that.
    if (const Node* holder = node_->parent(); holder && holder != parent) placeIn(*holder);
}

void Placer::placeIn(const Node& holder) {
    const Point target = holder.size().at(fraction_) + offset_;
    if (pinned_) return alignTo(fraction_, target);
    node_->setPosition(target);
}

void Placer::addBeside(const Node* sibling, Side side, float gap) {
    if (!sibling) return;
    // The node joins the sibling's parent, so that both boxes are in the same points.
    if (Node* parent = sibling->parent(); parent && node_->parent() != parent) parent->addChild(node_);

    const Rect other = sibling->bounds();
    const float across = node_->anchor().x;
    switch (side) {
        case Side::right: return alignTo(kLeft, pointOf(other, kRight) + Point(gap, 0) + shift_);
        case Side::left: return alignTo(kRight, pointOf(other, kLeft) - Point(gap, 0) + shift_);
        case Side::below: return alignTo({across, 1}, pointOf(other, {across, 0}) - Point(0, gap) + shift_);
        case Side::above: return alignTo({across, 0}, pointOf(other, {across, 1}) + Point(0, gap) + shift_);
    }
}

void Placer::alignTo(Point ownFraction, Point target) {
    // The anchor comes first because changing it moves the box measured next. A label placed after
    // a sibling is held by its left edge and so grows away from it.
    if (followsText_ && !anchorGiven_) node_->setAnchor(ownFraction);
    node_->setPosition(node_->position() + target - pointOf(node_->bounds(), ownFraction));
}

}  // namespace drel::ui
