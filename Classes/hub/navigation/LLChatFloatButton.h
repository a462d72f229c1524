// The chat button that floats over every screen. It can be dragged, and glides to the nearest edge when let go.
#pragma once

#include "ui/button/LLCellMenu.h"

namespace drel {

class LLChatFloatButton : public LLCellMenu {
public:
    // It rests at the window's left edge, just above the tab bar of that height, until it is dragged.
    LLChatFloatButton(float tabBarTop, TapHandler onTap);

    // Its bounds there, in window points.
    Rect restingBounds() const { return {restingPlace_ - size().center(), size()}; }

    void refreshChatMsgNum();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;

private:
    Point nearestRestingPlace() const;

    RefPtr<Node> badge_;
    Point restingPlace_;
    Point touchStart_;
    bool isDragged_ = false;
};

}  // namespace drel
