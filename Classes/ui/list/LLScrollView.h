// A window onto a larger container, which the player drags, and which glides on and bounces back from its ends.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Layer.h"
#include "ui/Callbacks.h"

namespace drel {

class LLScrollView;

enum class LLScrollViewDirection { horizontal, vertical, both };

class LLScrollViewDelegate : public WidgetDelegate {
public:
    virtual void scrollViewDidScroll(LLScrollView*) {}
    virtual void scrollViewDidZoom(LLScrollView*) {}
};

// Anchored at its bottom left. It leaves its touches to the buttons inside it as well, and inside a dialog it has the
// dialog hand them on.
class LLScrollView : public Layer {
public:
    static constexpr Size kDefaultViewSize{200, 200};

    // Without a container it makes an empty one, as large as the window until the content size is set.
    static LLScrollView* create(Size viewSize = kDefaultViewSize, Node* container = nullptr);

    explicit LLScrollView(Size viewSize, Node* container = nullptr);

    void setDelegate(LLScrollViewDelegate* delegate) { delegate_ = delegate; }
    void setDirection(LLScrollViewDirection direction) { direction_ = direction; }
    LLScrollViewDirection getDirection() const { return direction_; }
    void setBounceable(bool bounces) { bounces_ = bounces; }
    void setClipsToView(bool clips) { clips_ = clips; }

    // The node's own size is that of the view.
    void setViewSize(Size size) { setSize(size); }
    Size getViewSize() const { return size(); }
    void setContentSize(Size size) { container_->setSize(size); }
    Size getContentSize() const { return container_->size(); }

    Node* getContainer() const { return container_; }
    void setContainer(Node* container);

    // The child goes into the container, anchored at its bottom left.
    using Node::addChild;
    void addChild(Node* child) override;

    // The offset is the container's position; the least shows the top of the content.
    Point getContentOffset() const { return container_->position(); }
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return {}; }
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, double seconds);

    // Moves content that lies past its ends back: narrow content to the left edge, short content to the top.
    void relocateContainer(bool animated);

    // Ends any glide and shows the top, or the left end, of the content.
    void scrollToStart();
    // Where the content's left edge starts: 0, or as far in as keeps rows shrunk clear of the corner about the middle.
    float startX() const;
    void stopScrolling();

    float getZoomScale() const { return container_->scaleX(); }
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, double seconds);

    // For a child of the container.
    bool isNodeVisible(const Node* node) const;

    // For a list of rows: where they reach down beside the window's reserved corner, the view ends above it once it
    // is on stage and shows some, with its top and its rows where they were. Where the rows start is measured from
    // the pictures and texts they show. A list inside a scrolling one or a pager keeps its area. A list calls
    // `rowsShown` after it fills itself; a screen that keeps its list's whole area says `keepRowsClearOfCorner(false)`,
    // and one whose every row must show at rest `showEveryRowClearOfCorner()`, where the rows shrink just enough to
    // show clear of the corner; a later fill keeps the choice.
    void keepRowsClearOfCorner(bool keeps = true);
    void showEveryRowClearOfCorner();
    // For a list longer than its view: it ends above the corner, and the rows that showed whole at rest in its area
    // still show whole there, shrunk just enough.
    void showRestingRowsClearOfCorner();
    bool choseCornerRule() const { return keepsClearOfCorner_.has_value(); }
    void rowsShown();
    // How far the bottom of rows that start there (in the view's points) rises by that rule, once on stage; -1 where
    // the rule doesn't hold.
    float riseClearOfCorner(float rowsLeft) const;
    // How far down from the content's top reach the rows that show whole while its top stands at the view's top, and
    // how much of that the rows themselves take (the rest is the gaps between them).
    struct RestingRows {
        float depth = 0;
        float rowsHeight = 0;
    };
    RestingRows restingRows() const;
    float restingRowsDepth() const { return restingRows().depth; }

    // The actions and timers of the container and of its children.
    void pause() { setContentPaused(true); }
    void resume() { setContentPaused(false); }

    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }

    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    std::optional<Rect> clipRect() const override;

protected:
    void onEnter() override;
    void onExit() override;

    // After every move of the content.
    virtual void contentMoved();

    bool isOnlyTouch(const Touch& touch) const { return touches_.size() == 1 && touches_[0].id == touch.id; }

private:
    // The offsets between which the content may lie.
    struct Limits {
        Point least;
        Point most;
    };

    bool scrollsX() const { return direction_ != LLScrollViewDirection::vertical; }
    bool scrollsY() const { return direction_ != LLScrollViewDirection::horizontal; }
    Limits restingLimits() const;
    Limits glidingLimits() const;
    Point clamp(Point offset, const Limits& limits) const;
    bool isMoving() const;
    void drag(const Touch& touch);
    float pinchLength() const;
    void glide();
    void release(const Touch& touch, bool mayGlide);
    void forgetTouches();
    void setContentPaused(bool paused);
    void clearCorner();
    void shedPadding(float most);
    void shrinkClearOfCorner(float rowsLeft, float rise);

    DelegateRef<LLScrollViewDelegate> delegate_;
    RefPtr<Node> container_;
    LLScrollViewDirection direction_ = LLScrollViewDirection::both;
    std::vector<Touch> touches_;
    Point touchPoint_;      // in the view's coordinates; between the fingers during a pinch
    Point scrollDistance_;  // the last move, which is also the glide's step for each frame
    float touchLength_ = 0;
    bool dragging_ = false;
    bool touchMoved_ = false;
    bool interrupted_ = false;  // the finger stopped a glide or a move, which may have been past the ends
    bool bounces_ = true;
    bool clips_ = true;
    std::optional<bool> keepsClearOfCorner_;
    bool cornerCleared_ = false;
    bool showsEveryRow_ = false;
    bool showsRestingRows_ = false;
    float fitScale_ = 1;  // of the content, where every row shows clear of the corner
};

}  // namespace drel
