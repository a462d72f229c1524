// A thing in the scene graph: it has a place, a look and children, and runs actions and timers while on stage.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/time/Action.h"
#include "engine/time/Scheduler.h"

namespace drel {

class Renderer;
struct Performance;

inline constexpr int kNoTag = -1;

// Where and how a node is drawn, once its ancestors have had their say.
struct Placement {
    Transform toWorld;
    Color tint;
    float alpha = 1;
};

// Whether a removed node and its descendants keep their actions and timers for when they come back.
enum class Cleanup { no, yes };

class Node : public Ref {
public:
    static Node* create(Size size = {});

    Node() = default;
    ~Node() override;

    // The position is that of the anchor, in the parent's coordinates. The node also scales and turns about it.
    Point position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Point position) { position_ = position; }
    void setPosition(Coord x, Coord y) { position_ = {x, y}; }
    void setX(Coord x) { position_.x = x.value; }
    void setY(Coord y) { position_.y = y.value; }

    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }

    // Before scaling. Children are placed from the bottom left corner of this box.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setSize(Size size) { size_ = size; }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(Coord scale) { scale_ = {scale, scale}; }
    void setScale(Coord scaleX, Coord scaleY) { scale_ = {scaleX, scaleY}; }

    // In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(Coord degrees) { rotation_ = degrees.value; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Point toWorld(Point local) const { return toWorldTransform().apply(local); }
    Point toLocal(Point world) const { return toWorldTransform().inverse().apply(world); }

    // The node's box as scaled and turned, in the parent's coordinates and in the world's.
    Rect bounds() const { return toParentTransform().bounds({{}, size_}); }
    Rect worldBounds() const { return toWorldTransform().bounds({{}, size_}); }
    bool containsWorldPoint(Point world) const { return Rect({}, size_).contains(toLocal(world)); }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisibleWithAncestors() const;

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);

    // Whether this node's colour and opacity also apply to everything below it.
    void setCascadesColor(bool cascades) { cascadesColor_ = cascades; }
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Children are drawn by ascending z, then in order of arrival; those below 0 are drawn behind their parent.
    int z() const { return z_; }
    void setZ(int z);

    Node* parent() const { return parent_; }
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    Node* childWithTag(int tag) const;

    // A null child is ignored; one that has another parent moves here with its actions and timers.
    virtual void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);

    // A removed node lives to the end of the frame's current step, so any callback may remove anything.
    void removeChild(Node* child, Cleanup cleanup = Cleanup::yes);
    void removeChildWithTag(int tag) { removeChild(childWithTag(tag)); }
    void removeAllChildren(Cleanup cleanup = Cleanup::yes);
    void removeFromParent(Cleanup cleanup = Cleanup::yes);

    // On stage means part of the running scene.
    bool isOnStage() const { return onStage_; }
    bool isAwake() const override { return onStage_ && !paused_; }

    // Holds this node's own actions and timers.
    void setPaused(bool paused) { paused_ = paused; }

    void run(const Action& action, int tag = kNoTag);
    void stopAction(int tag);
    void stop(const Performance& performance);
    void stopAllActions();
    bool isRunningAction(int tag) const;
    bool hasActions() const { return !performances_.empty(); }
    // True while one of its actions repeats forever: such a node never comes to rest.
    bool runsForever() const;

    // Timers owned by this node; see `Scheduler`.
    void everyFrame(std::string_view name, std::function<void(double seconds)> callback, Pace pace = Pace::game);
    void every(std::string_view name, double interval, std::function<void()> callback, Pace pace = Pace::game);
    void after(std::string_view name, double delay, std::function<void()> callback, Pace pace = Pace::game);
    void after(double delay, std::function<void()> callback) { after({}, delay, std::move(callback)); }
    void cancelTimer(std::string_view name);

    // Draws this node and its children. Drawing never changes the tree.
    virtual void visit(Renderer& renderer, const Placement& parent);
    Placement placeIn(const Placement& parent) const;
    Placement placeChildrenIn(const Placement& parent) const;

    // What the node shows, for scripts and tests. The clip is in the node's own coordinates and covers its children.
    virtual std::string_view shownText() const { return {}; }
    virtual std::string_view shownPicture() const { return {}; }
    virtual std::optional<Rect> clipRect() const { return std::nullopt; }

protected:
    // Each time the node comes on stage, before its children; and each time it has left, after them.
    virtual void onEnter() {}
    virtual void onExit() {}

    // Draws the node's own content.
    virtual void draw(Renderer&, const Placement&) {}

private:
    friend class Director;
    friend class Layer;

    virtual void stageChanged() {}
    void enterStage();
    void leaveStage();
    void cleanUp();
    void insertByZ(RefPtr<Node> child);
    void stopActionsIf(const std::function<bool(const Performance&)>& matches);
    Placement passDown(const Placement& own, const Placement& parent) const;

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<std::shared_ptr<Performance>> performances_;
    Point position_;
    Point anchor_;
    Size size_;
    Point scale_{1, 1};
    float rotation_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    Color color_;
    std::uint8_t opacity_ = kOpaque;
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool onStage_ = false;
    bool paused_ = false;
};

}  // namespace drel
