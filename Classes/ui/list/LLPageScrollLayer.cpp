/*
 * Turns pages by sideways swipes while letting each page scroll up and down by itself. The layer
 * takes the touch in place of the page view, decides from the first move whether it pages or
 * scrolls, and hands the page the calls that concern it. A turn asks the delegate for the next
 * view, slides both views and ends in `endSlide`, which makes the new one current. While
 * `animating_` is set, touches and page replacements are refused. The second class adds a counter
 * and arrows, and refreshes them through the virtual `pageChange`.
 */
#include "ui/list/LLPageScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "ui/TouchRules.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr float kSwipeDistance = 200;
constexpr float kSteepestSwipe = 0.6f;  // rise over run; a steeper first move scrolls the page
// Must not be shorter than the slide out: the end of the slide in removes the old page, which
// should have left by then.
constexpr double kSlideInSeconds = 0.3;
constexpr double kSlideOutSeconds = 0.2;

// A move of (10, 5) has a slope of 0.5 and turns pages, while (10, 8) scrolls. A purely vertical
// move is ruled out first, which also avoids dividing by zero.
bool isSideways(Point move) { return move.x != 0 && std::abs(move.y / move.x) <= kSteepestSwipe; }

}  // namespace

LLPageScrollLayer* LLPageScrollLayer::create(int pageCount, LLScrollView* firstPage,
                                             LLPageScrollLayerDelegate* delegate) {
    return drel::create<LLPageScrollLayer>(pageCount, firstPage, delegate);
}

LLPageScrollLayer::LLPageScrollLayer(int pageCount, LLScrollView* firstPage, LLPageScrollLayerDelegate* delegate) {
    setTouchPriority(touch_priority::kPager);
    // Without a first page or a page count, the layer stays without a page view, and the methods
    // that callers may use test for that.
    if (!firstPage || pageCount <= 0) return;
    pageCount_ = pageCount;
    pageView_ = firstPage;
    delegate_ = delegate;
    // Every slide ends at this x or is measured from it, so a dragged page finds its way back.
    restingX_ = firstPage->x();
    addPage(*firstPage, firstPage->position());
    setTouchEnabled(true);
}

void LLPageScrollLayer::onEnter() { ui::joinEnclosingModal(*this); }

void LLPageScrollLayer::addPage(LLScrollView& view, Point position) {
    view.setDirection(LLScrollViewDirection::vertical);
    view.setPosition(position);
    addChild(&view);
}

LLScrollView* LLPageScrollLayer::getPageScrollView(int page) {
    return delegate_ ? delegate_->scrollViewAtIndex(this, page) : nullptr;
}

void LLPageScrollLayer::pageChange() {
    if (delegate_) delegate_->pageScrollFinish(this, currentPage_);
}

bool LLPageScrollLayer::replaceCurPage(LLScrollView* view) {
    // During a slide `endSlide` is about to set the current page itself, so a replacement made now
    // would be lost or leave two pages in the layer.
    if (animating_ || !view || !pageView_) return false;
    const Point offset = pageView_->getContentOffset();
    // The scroll position carries over to the new view, but not an overscroll: an offset dragged
    // to 30 becomes 0. Content shorter than its view takes its own lowest offset instead.
    const float oldY = std::max(pageView_->minContainerOffset().y, std::min(offset.y, 0.0f));
    view->setContentOffset(
        {offset.x, view->getContentSize().height < view->height() ? view->minContainerOffset().y : oldY});

    const Point position = pageView_->position();
    pageView_->removeFromParent();
    pageView_ = view;
    addPage(*view, position);
    view->relocateContainer(false);  // the new content may be shorter or longer than the old
    return true;
}

void LLPageScrollLayer::reload(int pageCount, LLScrollView* view) {
    if (!view || !pageView_ || pageCount <= 0) return;
    pageCount_ = pageCount;
    // If the fifth page was shown, index 4, and three pages remain, the index becomes 2. The
    // caller's view has to be the one for the resulting page.
    currentPage_ = std::min(currentPage_, pageCount - 1);
    replaceCurPage(view);
    pageChange();
}

bool LLPageScrollLayer::onTouchBegan(const Touch& touch) {
    if (!isTouchEnabled() || !pageView_ || animating_) return false;
    if (!pageView_->containsWorldPoint(touch.location) || !ui::isExposedAt(*this, touch.location)) return false;
    if (finger_) return true;  // a second finger is swallowed and does nothing

    finger_ = touch.id;
    dragMode_ = DragMode::undecided;
    // The page gets the start of the touch at once, as it may yet turn out to be a tap or a
    // scroll. If it becomes a swipe, the page is sent a cancel at the end.
    pageView_->onTouchBegan(touch);
    return true;
}

void LLPageScrollLayer::onTouchMoved(const Touch& touch) {
    if (finger_ != touch.id || !pageView_->containsWorldPoint(touch.location)) return;
    switch (dragMode_) {
        // The first move only settles the mode, for the rest of the touch, and shifts nothing
        // itself.
        case DragMode::undecided: dragMode_ = isSideways(touch.delta()) ? DragMode::paging : DragMode::scrolling; break;
        case DragMode::paging: pageView_->setX(pageView_->x() + touch.delta().x); break;
        case DragMode::scrolling: pageView_->onTouchMoved(touch); break;
    }
}

void LLPageScrollLayer::onTouchEnded(const Touch& touch) {
    if (finger_ != touch.id) return;
    finger_.reset();
    // A touch that never moved is still undecided and also ends here, so the page can treat it as
    // a tap.
    if (dragMode_ != DragMode::paging) return pageView_->onTouchEnded(touch);

    pageView_->onTouchCancelled(touch);  // a swipe neither taps a row nor sets the page gliding
    const float swipe = touch.location.x - touch.start.x;
    // The distance counts from where the finger first came down. Swiping back stops at the first
    // page, whereas swiping forward from the last page goes on to the first.
    if (swipe >= kSwipeDistance && currentPage_ > 0) return turnBy(-1);
    if (swipe <= -kSwipeDistance && pageCount_ > 1) return turnBy(1);
    slideBack();
}

// A cancel is handed on and the page goes back in place: left alone, the page view would keep a touch that never
// ends, and a dragged page would stay where the finger left it.
void LLPageScrollLayer::onTouchCancelled(const Touch& touch) {
    if (finger_ != touch.id) return;
    finger_.reset();
    pageView_->onTouchCancelled(touch);
    if (dragMode_ != DragMode::paging) return;
    // The slide back sets `animating_` until its end is reached; off the stage the page is put in
    // place directly, so that no unfinished slide can leave the layer refusing touches.
    if (isOnStage()) return slideBack();
    pageView_->setX(restingX_);
}

void LLPageScrollLayer::turnBy(int step) {
    // With three pages, a step of 1 from index 2 gives 3 % 3 = 0. A step of -1 is only asked for
    // above index 0, so the remainder is never negative.
    const int oldPage = std::exchange(currentPage_, (currentPage_ + step) % pageCount_);
    LLScrollView* entering = getPageScrollView(currentPage_);
    if (!entering) {
        // The delegate has no view for that page, so the index is restored before the old page
        // slides back.
        currentPage_ = oldPage;
        return slideBack();
    }

    animating_ = true;
    const float y = pageView_->y();
    // Signed by the step: going forward, the new page starts to the right of the resting place and
    // the old one leaves to the left; going back, the reverse.
    const float distance = static_cast<float>(step) * (slidesByWindow_ ? winSize().width : pageView_->width());
    addPage(*entering, {restingX_ + distance, y});
    entering->run(sequence(moveTo(kSlideInSeconds, {restingX_, y}), call([this, entering] { endSlide(entering); })));
    pageView_->run(moveTo(kSlideOutSeconds, {restingX_ - distance, y}));
}

void LLPageScrollLayer::slideBack() {
    animating_ = true;
    // Goes through `endSlide` with the same page, so `pageChange` also runs after a swipe that
    // turned nothing.
    pageView_->run(
        sequence(moveTo(kSlideInSeconds, {restingX_, pageView_->y()}), call([this] { endSlide(pageView_); })));
}

void LLPageScrollLayer::endSlide(LLScrollView* shown) {
    if (shown != pageView_) pageView_->removeFromParent();
    pageView_ = shown;
    // The new page is current and the lock is off before `pageChange`, so a delegate may call
    // `replaceCurPage` from its answer.
    animating_ = false;
    pageChange();
}

LLPageScrollLayerWithCode* LLPageScrollLayerWithCode::create(int pageCount, LLScrollView* firstPage,
                                                             LLPageScrollLayerDelegate* delegate) {
    return drel::create<LLPageScrollLayerWithCode>(pageCount, firstPage, delegate);
}

LLPageScrollLayerWithCode::LLPageScrollLayerWithCode(int pageCount, LLScrollView* firstPage,
                                                     LLPageScrollLayerDelegate* delegate)
    : LLPageScrollLayer(pageCount, firstPage, delegate) {
    counterFrame_ = ui::picture("info_frame.png").scale(0.43, 1.5).at(kBottom, 0, 110).z(3).in(this);
    // The text only holds the place until `pageChange` writes the real numbers.
    counter_ = ui::label("1000/1000", 24).at(counterFrame_->position()).z(3).in(this);

    const float margin = pointWithPlank(10, 0).x;
    leftArrow_ = ui::picture("arrow.png").pin(kLeft, margin).z(1).in(this);
    rightArrow_ = ui::picture("arrow.png").flipX().pin(kRight, margin).z(1).in(this);
    leftArrow_->setY(height() * 0.4);
    rightArrow_->setY(leftArrow_->y());
    // Needs the counter and both arrows to exist. It can reach the delegate, which may therefore
    // be called before `create` has returned the layer.
    pageChange();
}

void LLPageScrollLayerWithCode::setCodeAlwaysShown(bool always) {
    codeAlwaysShown_ = always;
    pageChange();
}

void LLPageScrollLayerWithCode::setCounterColor(Color color) { counter_->setColor(color); }

void LLPageScrollLayerWithCode::placeCode(const CodePlace& place) {
    counterFrame_->setScale(place.frameScaleX, place.frameScaleY);
    counterFrame_->setAnchor(kBottom);
    counterFrame_->setPosition({winSize().width / 2, place.frameBottom});
    // The frame is placed before this, since the counter and, in the first layout, the arrows take
    // their places from its bounds.
    counter_->setPosition(counterFrame_->bounds().center());
    if (place.besideCounter > 0) {
        const Rect frame = counterFrame_->bounds();
        // Each arrow is made as high as the frame: one 30 high beside a frame of 45 gets a scale
        // of 1.5. With the frame from x = 250 to 390 and a distance of 10, the arrows' inner edges
        // lie at 240 and 400.
        for (Node* arrow : {leftArrow_.get(), rightArrow_.get()}) arrow->setScale(frame.height / arrow->height());
        leftArrow_->setAnchor(kRight);
        leftArrow_->setPosition({frame.x - place.besideCounter, frame.center().y});
        rightArrow_->setAnchor(kLeft);
        rightArrow_->setPosition({frame.right() + place.besideCounter, frame.center().y});
        return;
    }
    const float middle = place.arrowArea.center().y;
    leftArrow_->setAnchor(kLeft);
    leftArrow_->setPosition({place.arrowArea.x + place.arrowInset, middle});
    rightArrow_->setAnchor(kRight);
    rightArrow_->setPosition({place.arrowArea.right() - place.arrowInset, middle});
}

void LLPageScrollLayerWithCode::pageChange() {
    const bool paged = codeAlwaysShown_ || pageCount() > 1;
    counterFrame_->setVisible(paged);
    counter_->setVisible(paged && pageCount() > 0);  // without pages the frame stands empty
    // There is no turning back from the first page, so the left arrow is hidden there unless the
    // code is always shown. The right one stays on the last page, from which a swipe leads to the
    // first.
    leftArrow_->setVisible(paged && (codeAlwaysShown_ || currentPage() > 0));
    rightArrow_->setVisible(paged);
    // Leaving here skips the base version too, so the delegate is not told of a page while the
    // counter is hidden, as with a single page by default.
    if (!counter_->isVisible()) return;
    counter_->setText(strf("%d/%d", currentPage() + 1, pageCount()));
    LLPageScrollLayer::pageChange();
}

}  // namespace drel
