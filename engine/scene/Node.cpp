/*
 * Keeps a tree of nodes and walks it for stage changes, cleaning up and drawing. A parent holds
 * its children by RefPtr, sorted by z, while a child points back without owning. Adding and
 * removing carry the stage state down the tree, and visit carries a Placement down, in which
 * transform, tint and alpha gather. Hooks may change the tree in mid-walk, so the walks that call
 * them go over copies.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/render/Renderer.h"
#include "engine/time/Motion.h"

namespace drel {
namespace {

Color multiply(Color first, Color second) {
    const auto channel = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {channel(first.r, second.r), channel(first.g, second.g), channel(first.b, second.b)};
}

}  // namespace

Node* Node::create(Size size) {
    Node* node = drel::create<Node>();
    node->setSize(size);
    return node;
}

// A child that someone else still holds outlives its parent and must not keep a pointer to it.
Node::~Node() {
    for (Node* child : children_) child->parent_ = nullptr;
}

Transform Node::toParentTransform() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // Scale acts first, then the turn. At 90 degrees the x axis goes to 0, -1, which is
        // clockwise with y pointing up.
        transform = Transform{{cosine, -sine}, {sine, cosine}, {}} * transform;
    }
    // Puts the anchor on the position: with no turn, scale 2 and an anchor 50, 20 into the box,
    // position 200, 100 gives origin 100, 60.
    transform.origin = position_ - transform.turn(size_.at(anchor_));
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isVisibleWithAncestors() const { return visible_ && (!parent_ || parent_->isVisibleWithAncestors()); }

void Node::setOpacity(int opacity) { opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque)); }

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    // The parent may hold the last reference, and erasing it would delete this node before it is
    // put back.
    RefPtr<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertByZ(std::move(self));
}

void Node::insertByZ(RefPtr<Node> child) {
    // Goes after its equals: among z of 0, 0 and 5, a new 0 lands third. So setZ with an unchanged
    // value still moves a node to the end of its group.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                        [](int z, const RefPtr<Node>& sibling) { return z < sibling->z_; });
    children_.insert(place, std::move(child));
}

Node* Node::childWithTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::addChild(Node* child) {
    if (!child) return;
    // A node moved between parents on stage gets onExit and then onEnter, but keeps its actions
    // and timers.
    child->removeFromParent(Cleanup::no);
    child->parent_ = this;
    insertByZ(child);
    if (onStage_) child->enterStage();
}

void Node::addChild(Node* child, int z) {
    if (child) child->setZ(z);
    addChild(child);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, z);
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->parent_ != this) return;
    // The list may hold the last reference, so the pool takes the child before the erase; it is
    // still used below.
    AutoreleasePool::add(child);
    std::erase(children_, child);
    child->parent_ = nullptr;
    child->leaveStage();
    // An onExit hook may have put the child back on stage, and its actions and timers must then go
    // on.
    if (cleanup == Cleanup::yes && !child->onStage_) child->cleanUp();
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (Node* child : std::vector(children_)) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// The hooks may change the tree, so both walks go over a copy and check each child again.
void Node::enterStage() {
    if (onStage_) return;
    onStage_ = true;
    stageChanged();
    onEnter();
    for (Node* child : std::vector(children_)) {
        if (onStage_ && child->parent_ == this) child->enterStage();
    }
}

void Node::leaveStage() {
    if (!onStage_) return;
    onStage_ = false;
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this) child->leaveStage();
    }
    stageChanged();
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    scheduler().cancelAll(*this);
    for (Node* child : std::vector(children_)) child->cleanUp();
}

void Node::run(const Action& action, int tag) {
    performances().add(performances_.emplace_back(std::make_shared<Performance>(Performance{*this, action, tag})));
}

void Node::stopActionsIf(const std::function<bool(const Performance&)>& matches) {
    // The copy allows erasing on the way, and keeps alive the performance that stop was given by
    // reference while it is still compared.
    for (const auto& performance : std::vector(performances_)) {
        if (!matches(*performance)) continue;
        performance->stopped = true;
        std::erase(performances_, performance);
    }
}

void Node::stopAction(int tag) {
    stopActionsIf([tag](const Performance& performance) { return performance.tag == tag; });
}

void Node::stop(const Performance& performance) {
    stopActionsIf([&](const Performance& candidate) { return &candidate == &performance; });
}

void Node::stopAllActions() {
    stopActionsIf([](const Performance&) { return true; });
}

bool Node::isRunningAction(int tag) const {
    return std::ranges::any_of(performances_, [tag](const auto& performance) { return performance->tag == tag; });
}

bool Node::runsForever() const {
    return std::ranges::any_of(performances_, [](const auto& performance) {
        return performance->action.duration() == std::numeric_limits<double>::infinity();
    });
}

void Node::everyFrame(std::string_view name, std::function<void(double)> callback, Pace pace) {
    scheduler().everyFrame(*this, name, std::move(callback), pace);
}

void Node::every(std::string_view name, double interval, std::function<void()> callback, Pace pace) {
    scheduler().every(*this, name, interval, std::move(callback), pace);
}

void Node::after(std::string_view name, double delay, std::function<void()> callback, Pace pace) {
    scheduler().after(*this, name, delay, std::move(callback), pace);
}

void Node::cancelTimer(std::string_view name) { scheduler().cancel(*this, name); }

Placement Node::placeIn(const Placement& parent) const {
    return {parent.toWorld * toParentTransform(), multiply(parent.tint, color_), parent.alpha * opacity_ / kOpaque};
}

Placement Node::placeChildrenIn(const Placement& parent) const { return passDown(placeIn(parent), parent); }

Placement Node::passDown(const Placement& own, const Placement& parent) const {
    // What does not cascade is left out for the children: they get what this node was given, not
    // plain white or full alpha.
    return {own.toWorld, cascadesColor_ ? own.tint : parent.tint, cascadesOpacity_ ? own.alpha : parent.alpha};
}

void Node::visit(Renderer& renderer, const Placement& parent) {
    if (!visible_) return;
    const Placement own = placeIn(parent);
    const Placement passed = passDown(own, parent);
    const std::optional<Rect> clip = clipRect();
    if (clip) renderer.pushClip(own.toWorld.bounds(*clip));
    // The children are sorted by z, so one iterator serves both loops. At alpha 0 only the node's
    // own drawing is skipped, since children may not take on its opacity.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(renderer, passed);
    if (own.alpha > 0) draw(renderer, own);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, passed);
    if (clip) renderer.popClip();
}

}  // namespace drel
