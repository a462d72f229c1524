// Pages side by side, each a vertical scroll view: a sideways swipe turns the page and a vertical drag scrolls it.
#pragma once

#include <optional>

#include "ui/list/LLScrollView.h"

namespace drel {

class Label;
class LLPageScrollLayer;

class LLPageScrollLayerDelegate : public WidgetDelegate {
public:
    // A new view for that page. Without one the pager stays on its page.
    virtual LLScrollView* scrollViewAtIndex(LLPageScrollLayer* pager, int page) = 0;
    virtual void pageScrollFinish(LLPageScrollLayer*, int /*page*/) {}
};

// Every page comes to rest where the first one was placed.
class LLPageScrollLayer : public Layer {
public:
    // Without pages or without a first page the layer stays empty and takes no touches.
    static LLPageScrollLayer* create(int pageCount, LLScrollView* firstPage, LLPageScrollLayerDelegate* delegate);

    LLPageScrollLayer(int pageCount, LLScrollView* firstPage, LLPageScrollLayerDelegate* delegate);

    void setDelegate(LLPageScrollLayerDelegate* delegate) { delegate_ = delegate; }
    LLPageScrollLayerDelegate* getDelegate() const { return delegate_; }

    int currentPage() const { return currentPage_; }
    int pageCount() const { return pageCount_; }

    // True while a page slides in or back, when the layer takes no touches.
    bool isSliding() const { return animating_; }

    // Pages slide by their own width, or by the window's, so that a page narrower than the window leaves it whole.
    void setSlidesByWindowWidth(bool byWindow) { slidesByWindow_ = byWindow; }
    LLScrollView* pageView() const { return pageView_; }
    LLScrollView* getPageScrollView(int page);

    // Puts the view in place of the current page, scrolled as far. Refused while a page slides.
    bool replaceCurPage(LLScrollView* view);

    // The same with a new number of pages.
    void reload(int pageCount, LLScrollView* view);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onEnter() override;
    virtual void pageChange();

private:
    enum class DragMode { undecided, paging, scrolling };

    void addPage(LLScrollView& view, Point position);
    void turnBy(int step);
    void slideBack();
    void endSlide(LLScrollView* shown);

    DelegateRef<LLPageScrollLayerDelegate> delegate_;
    RefPtr<LLScrollView> pageView_;
    float restingX_ = 0;
    int currentPage_ = 0;
    int pageCount_ = 0;
    std::optional<int> finger_;
    DragMode dragMode_ = DragMode::undecided;
    bool animating_ = false;
    bool slidesByWindow_ = false;
};

// The same with a page counter and two arrows, which show when there is more than one page.
class LLPageScrollLayerWithCode : public LLPageScrollLayer {
public:
    static LLPageScrollLayerWithCode* create(int pageCount, LLScrollView* firstPage,
                                             LLPageScrollLayerDelegate* delegate);

    LLPageScrollLayerWithCode(int pageCount, LLScrollView* firstPage, LLPageScrollLayerDelegate* delegate);

    // The counter and both arrows show whatever the number of pages and the page shown; without pages the counter's
    // frame stands empty.
    void setCodeAlwaysShown(bool always);

    // Where a screen puts the counter and the arrows, in the layer's points: the counter's frame scaled so, centred
    // across the window with its bottom at that height, and the arrows that far inside the sides of the area, at its
    // middle height; or, where `besideCounter` is above 0, as high as the counter's frame and that far beside its ends.
    struct CodePlace {
        float frameScaleX;
        float frameScaleY;
        float frameBottom;
        Rect arrowArea;
        float arrowInset;
        float besideCounter = 0;
    };
    void placeCode(const CodePlace& place);
    // The counter is white unless a screen gives it its own colour.
    void setCounterColor(Color color);

private:
    void pageChange() final;

    RefPtr<Node> leftArrow_;
    RefPtr<Node> rightArrow_;
    RefPtr<Node> counterFrame_;
    RefPtr<Label> counter_;
    bool codeAlwaysShown_ = false;
};

}  // namespace drel
