#include "ui/list/LLScrollView.h"

#include <algorithm>
#include <cmath>

#include "ui/TouchRules.h"
#include "ui/layout/ReservedCorner.h"
#include "ui/list/LLPageScrollLayer.h"

namespace drel {
namespace {

constexpr std::string_view kGlideTimer = "glide";
constexpr int kMoveAction = 0x201;
constexpr double kMoveSeconds = 0.15;
constexpr float kFriction = 0.95f;
constexpr float kRestingStep = 1;
constexpr float kOvershoot = 0.2f;  // of the view's size
constexpr std::size_t kMaxTouches = 3;
constexpr float kMinZoom = 1;
constexpr float kMaxZoom = 1;

}  // namespace

LLScrollView* LLScrollView::create(Size viewSize, Node* container) {
    return drel::create<LLScrollView>(viewSize, container);
}

LLScrollView::LLScrollView(Size viewSize, Node* container) {
    setViewSize(viewSize);
    setContainer(container ? container : Layer::create());
    container_->setPosition(0, 0);
    setTouchPriority(touch_priority::kList);
    setSwallowsTouches(false);
    LLScrollView::setTouchEnabled(true);
}

void LLScrollView::setContainer(Node* container) {
    if (!container) return;
    removeAllChildren();
    container_ = container;
    container->setAnchor(kBottomLeft);
    Node::addChild(container);
}

void LLScrollView::addChild(Node* child) {
    if (!child || child == container_) return;
    child->setAnchor(kBottomLeft);
    container_->addChild(child);
}

void LLScrollView::onEnter() {
    ui::joinEnclosingModal(*this);
    clearCorner();
}

void LLScrollView::keepRowsClearOfCorner(bool keeps) {
    keepsClearOfCorner_ = keeps;
    rowsShown();
}

void LLScrollView::showEveryRowClearOfCorner() {
    showsEveryRow_ = true;
    keepRowsClearOfCorner();
}

void LLScrollView::showRestingRowsClearOfCorner() {
    showsRestingRows_ = true;
    showEveryRowClearOfCorner();
}

void LLScrollView::rowsShown() {
    if (isOnStage()) clearCorner();
}

// The view rises and shortens by the same amount, and the content moves down in it as far, so that nothing shown
// moves; the lowest row can then be scrolled up clear of the corner.
void LLScrollView::clearCorner() {
    if (cornerCleared_) return;
    const std::optional<float> left = ui::leftmostShown(*container_, *this);
    if (!left) return;
    const float rise = riseClearOfCorner(*left);
    if (rise < 0) return;
    cornerCleared_ = true;
    if (rise == 0) return;
    if (showsEveryRow_) return shrinkClearOfCorner(*left, rise);
    const bool fitted = getContentSize().height <= height();
    setPosition(position() + Point(0, rise * scaleY()));
    setViewSize({width(), height() - rise});
    container_->setPosition(container_->position() - Point(0, rise));
    if (fitted) shedPadding(rise);
    contentMoved();
}

// Every row must show at rest: the content shrinks about its top middle just enough that all of its rows show clear
// of the corner, beside it in the whole view or above it in the view ended there, whichever leaves them larger. It
// keeps its own size and places, so only the view's scale of it changes, and a pinch keeps that scale.
void LLScrollView::shrinkClearOfCorner(float rowsLeft, float rise) {
    std::optional<float> lowest;
    for (const RefPtr<Node>& child : container_->children()) {
        lowest = std::min(lowest.value_or(child->bounds().y), child->bounds().y);
    }
    const float rows = showsRestingRows_ && getContentSize().height > height()
                           ? restingRowsDepth()
                           : getContentSize().height - std::max(lowest.value_or(0), 0.0f);
    if (rows <= 0) return;
    const float middle = width() / 2;
    const float cornerRight = toLocal({ui::reservedCornerOver(*this).right() + ui::kBesideCorner, 0}).x;
    const float beside = std::min({1.0f, (middle - cornerRight) / std::max(middle - rowsLeft, 1.0f), height() / rows});
    const float above = std::min(1.0f, (height() - rise) / rows);
    // A long list ends above the corner, so that the rows scrolled in below its resting ones never pass under it.
    if (above >= beside || showsRestingRows_) {
        const bool fitted = getContentSize().height <= height();
        setPosition(position() + Point(0, rise * scaleY()));
        setViewSize({width(), height() - rise});
        if (fitted) shedPadding(rise);
    }
    fitScale_ = std::max({above, showsRestingRows_ ? above : beside, 0.01f});
    container_->setScale(fitScale_);
    container_->setPosition({startX(), minContainerOffset().y});
    contentMoved();
}

// How far down from the content's top reach the rows that show whole while its top stands at the view's top; the
// rows are the children of the innermost holder that holds more than one.
LLScrollView::RestingRows LLScrollView::restingRows() const {
    const Node* holder = container_.get();
    while (holder->children().size() == 1) holder = holder->children()[0].get();
    const float top = getContentSize().height;
    float lowest = top;
    float rowsHeight = 0;
    for (const RefPtr<Node>& row : holder->children()) {
        const Rect world = row->worldBounds();
        const float bottom = container_->toLocal(world.origin()).y;
        const float rowTop = container_->toLocal({world.x, world.top()}).y;
        if (bottom >= top - height() - 0.5f && rowTop <= top + 0.5f) {
            lowest = std::min(lowest, bottom);
            rowsHeight += rowTop - bottom;
        }
    }
    return {top - lowest, rowsHeight};
}

// How far the bottom of rows that start at `rowsLeft` rises to keep clear of the corner; -1 where the rule doesn't
// hold here: a list inside a scrolling one moves with it, and a pager's pages stand where the first one stood, so the
// outer one keeps clear.
float LLScrollView::riseClearOfCorner(float rowsLeft) const {
    if (!keepsClearOfCorner_.value_or(false) || !isOnStage() || height() <= 0) return -1;
    for (const Node* above = parent(); above; above = above->parent()) {
        if (dynamic_cast<const LLScrollView*>(above) || dynamic_cast<const LLPageScrollLayer*>(above)) return -1;
    }
    const Rect corner = ui::reservedCornerOver(*this);
    if (corner.isEmpty()) return -1;
    const Rect view = worldBounds();
    const float left = toWorld({rowsLeft, 0}).x;
    const Rect rows{{left, view.y}, {std::max(view.right() - left, 0.0f), view.height}};
    const float rise = (ui::bottomClearOf(corner, rows) - view.y) * height() / view.height;
    return rise >= height() ? 0 : rise;
}

// Content that was stretched to the view's height, with its rows at the top, gives up the room below them that the
// shorter view no longer needs; the rows stay where they are shown.
void LLScrollView::shedPadding(float most) {
    std::optional<float> lowest;
    for (const RefPtr<Node>& child : container_->children()) {
        lowest = std::min(lowest.value_or(child->bounds().y), child->bounds().y);
    }
    const float shed = std::clamp(lowest.value_or(0), 0.0f, most);
    if (shed <= 0) return;
    for (const RefPtr<Node>& child : container_->children()) child->setPosition(child->position() - Point(0, shed));
    setContentSize({getContentSize().width, getContentSize().height - shed});
    container_->setPosition(container_->position() + Point(0, shed));
}

// Touches that a dialog or pager handed on are unknown to the dispatcher, which therefore cannot cancel them.
void LLScrollView::onExit() {
    for (const Touch& touch : std::vector(touches_)) onTouchCancelled(touch);
}

std::optional<Rect> LLScrollView::clipRect() const { return clips_ ? std::optional(Rect({}, size())) : std::nullopt; }

Point LLScrollView::minContainerOffset() const {
    return {width() - container_->width() * container_->scaleX(),
            height() - container_->height() * container_->scaleY()};
}

LLScrollView::Limits LLScrollView::restingLimits() const {
    const Point least = minContainerOffset();
    const Point most = maxContainerOffset();
    return {{std::min(least.x, most.x), least.y}, {most.x, std::max(least.y, most.y)}};
}

LLScrollView::Limits LLScrollView::glidingLimits() const {
    const Limits resting = restingLimits();
    const Point inset = bounces_ ? size().at({kOvershoot, kOvershoot}) : Point();
    return {resting.least - inset, resting.most + inset};
}

Point LLScrollView::clamp(Point offset, const Limits& limits) const {
    if (scrollsX()) offset.x = std::max(limits.least.x, std::min(offset.x, limits.most.x));
    if (scrollsY()) offset.y = std::max(limits.least.y, std::min(offset.y, limits.most.y));
    return offset;
}

void LLScrollView::setContentOffset(Point offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kMoveSeconds);
    container_->setPosition(bounces_ ? offset : clamp(offset, restingLimits()));
    contentMoved();
}

void LLScrollView::setContentOffsetInDuration(Point offset, double seconds) {
    stopScrolling();
    const auto begin = [this, offset](Node&) -> TweenStep {
        return [this, offset, start = getContentOffset()](float fraction) {
            container_->setPosition(start * (1 - fraction) + offset * fraction);
            contentMoved();
        };
    };
    run(tween(seconds, begin), kMoveAction);
}

void LLScrollView::contentMoved() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void LLScrollView::relocateContainer(bool animated) {
    const Point resting = clamp(getContentOffset(), restingLimits());
    if (resting != getContentOffset()) setContentOffset(resting, animated);
}

void LLScrollView::scrollToStart() {
    stopScrolling();
    setContentOffset({startX(), scrollsY() ? minContainerOffset().y : 0});
}

float LLScrollView::startX() const { return width() * (1 - fitScale_) / 2; }

void LLScrollView::stopScrolling() {
    cancelTimer(kGlideTimer);
    stopAction(kMoveAction);
}

bool LLScrollView::isMoving() const {
    return isRunningAction(kMoveAction) || scheduler().isScheduled(*this, kGlideTimer);
}

void LLScrollView::setZoomScale(float scale, bool animated) {
    if (animated) return setZoomScaleInDuration(scale, kMoveSeconds);
    if (scale == getZoomScale()) return;

    const Point centre = toWorld(touchLength_ != 0 ? touchPoint_ : size().center());
    const Point pivot = container_->toLocal(centre);
    container_->setScale(std::clamp(scale, kMinZoom * fitScale_, kMaxZoom * fitScale_));
    if (delegate_) delegate_->scrollViewDidZoom(this);
    setContentOffset(getContentOffset() + centre - container_->toWorld(pivot));
}

void LLScrollView::setZoomScaleInDuration(float scale, double seconds) {
    run(tween(seconds, [this, scale](Node&) -> TweenStep {
        return
            [this, scale, start = getZoomScale()](float fraction) { setZoomScale(std::lerp(start, scale, fraction)); };
    }));
}

bool LLScrollView::isNodeVisible(const Node* node) const {
    const Rect visible = container_->toParentTransform().inverse().bounds({{}, size()});
    return node && !node->bounds().intersection(visible).isEmpty();
}

void LLScrollView::setContentPaused(bool paused) {
    container_->setPaused(paused);
    for (Node* child : container_->children()) child->setPaused(paused);
}

void LLScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled) forgetTouches();
}

void LLScrollView::forgetTouches() {
    touches_.clear();
    touchLength_ = 0;
    dragging_ = touchMoved_ = interrupted_ = false;
}

float LLScrollView::pinchLength() const {
    return (container_->toLocal(touches_[0].location) - container_->toLocal(touches_[1].location)).length();
}

bool LLScrollView::onTouchBegan(const Touch& touch) {
    if (!isTouchEnabled() || touches_.size() >= kMaxTouches || touchMoved_) return false;
    if (!containsWorldPoint(touch.location) || !ui::isExposedAt(*this, touch.location)) return false;

    if (std::ranges::count(touches_, touch.id, &Touch::id) == 0) touches_.push_back(touch);
    if (touches_.size() == 1) {
        touchPoint_ = toLocal(touch.location);
        scrollDistance_ = {};
        touchLength_ = 0;
        dragging_ = true;
        interrupted_ = interrupted_ || isMoving();
        stopScrolling();
    } else if (touches_.size() == 2) {
        touchPoint_ = toLocal((touches_[0].location + touches_[1].location) / 2);
        touchLength_ = pinchLength();
        dragging_ = false;
    }
    return true;
}

void LLScrollView::onTouchMoved(const Touch& touch) {
    const auto accepted = std::ranges::find(touches_, touch.id, &Touch::id);
    if (accepted == touches_.end() || !isVisible()) return;
    *accepted = touch;
    if (touches_.size() == 1 && dragging_) {
        drag(touch);
    } else if (touches_.size() == 2 && touchLength_ > 0) {
        setZoomScale(getZoomScale() * pinchLength() / touchLength_);
    }
}

void LLScrollView::drag(const Touch& touch) {
    touchMoved_ = true;
    const Point point = toLocal(touch.location);
    const Point move = point - std::exchange(touchPoint_, point);
    if (!containsWorldPoint(touch.location)) return;
    scrollDistance_ = {scrollsX() ? move.x : 0, scrollsY() ? move.y : 0};
    setContentOffset(getContentOffset() + scrollDistance_);
}

void LLScrollView::onTouchEnded(const Touch& touch) { release(touch, isVisible()); }

void LLScrollView::onTouchCancelled(const Touch& touch) { release(touch, false); }

void LLScrollView::release(const Touch& touch, bool mayGlide) {
    const bool accepted = std::erase_if(touches_, [&](const Touch& each) { return each.id == touch.id; }) > 0;
    if (!accepted || !touches_.empty()) return;
    if (touchMoved_ && mayGlide) {
        everyFrame(kGlideTimer, [this](double) { glide(); });
    } else if (touchMoved_ || interrupted_) {
        relocateContainer(isOnStage());
    }
    forgetTouches();
}

void LLScrollView::glide() {
    const Limits limits = glidingLimits();
    const Point wanted = getContentOffset() + scrollDistance_;
    const Point reached = clamp(wanted, limits);
    scrollDistance_ = (scrollDistance_ - (reached - wanted)) * kFriction;
    setContentOffset(reached);

    const bool slow = std::abs(scrollDistance_.x) <= kRestingStep && std::abs(scrollDistance_.y) <= kRestingStep;
    const bool atEndX = scrollsX() && (reached.x <= limits.least.x || reached.x >= limits.most.x);
    const bool atEndY = scrollsY() && (reached.y <= limits.least.y || reached.y >= limits.most.y);
    if (!slow && !atEndX && !atEndY) return;
    cancelTimer(kGlideTimer);
    relocateContainer(true);
}

}  // namespace drel
