// The chat button that floats over every screen. It can be dragged, and glides to the nearest edge when let go.
#pragma once

#include "ui/button/LLCellMenu.h"

namespace drel {

class LLChatFloatButton : public LLCellMenu {
public:
    explicit LLChatFloatButton(TapHandler onTap);

    void refreshChatMsgNum();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Point nearestRestingPlace() const;

    RefPtr<Node> badge_;
    Point touchStart_;
    bool isDragged_ = false;
};

}  // namespace drel
