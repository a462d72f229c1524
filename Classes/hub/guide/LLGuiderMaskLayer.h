// The guide's mask: it dims and blocks the window but for one hole, at which a finger points.
#pragma once

#include <string_view>

#include "ui/Callbacks.h"
#include "ui/dialog/LLNotouchLayerColor.h"

namespace drel {

class LLGuiderTalkLayer;

class LLGuiderMaskLayer : public LLNotouchLayerColor {
public:
    static LLGuiderMaskLayer* create(bool withTalk = true) { return drel::create<LLGuiderMaskLayer>(withTalk); }

    explicit LLGuiderMaskLayer(bool withTalk);

    // In window points. Also places the finger and the bubble.
    void setCanTouchRect(Rect hole);
    Rect getCanTouchRect() const { return hole_; }

    // The finger points up from below the next hole that is set.
    void setUpSideDown(bool upsideDown) { upsideDown_ = upsideDown; }
    bool getUpSideDown() const { return upsideDown_; }

    // With this on, the callback runs at the start of every touch.
    void setAllTouchEnable(bool enabled) { reportsAllTouches_ = enabled; }
    bool getAllTouchEnable() const { return reportsAllTouches_; }
    void setTouchCallFunc(const Owner& owner, TapHandler callback) { onTouch_ = {owner, std::move(callback)}; }

    // Where the finger's tip touches, at the low point of its jump; the slide's start while it slides.
    Point fingerTip() const { return fingerRest_; }

    void setFingerVisible(bool visible);
    void showHolo(bool visible);
    void arrowBeginJump();
    void arrowSlideAt(Point start, Point end);

    // A mask without a bubble ignores these.
    void adjustTalkLayerPos(Point position);
    void setStringForGuide(std::string_view words);

    bool onTouchBegan(const Touch& touch) override;

protected:
    OwnedCallback<> onTouch_;

private:
    RefPtr<Node> dimming_;
    RefPtr<Node> finger_;
    RefPtr<LLGuiderTalkLayer> talk_;
    Rect hole_;
    Point fingerRest_;
    bool upsideDown_ = false;
    bool pointsUp_ = false;  // as placed by the last hole
    bool reportsAllTouches_ = false;
};

// The guide's words on a darkened window, with no hole. The first touch runs the callback.
class LLGuiderMaskLayer2 : public LLGuiderMaskLayer {
public:
    static LLGuiderMaskLayer2* create() { return drel::create<LLGuiderMaskLayer2>(); }

    LLGuiderMaskLayer2();

    bool onTouchBegan(const Touch& touch) override;
};

}  // namespace drel
