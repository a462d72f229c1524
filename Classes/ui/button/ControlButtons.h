// The game's control buttons and text fields: the engine's widgets, fitted into dialogs and lists.
#pragma once

#include <string_view>

#include "engine/widgets/EditBox.h"
#include "ui/TouchRules.h"
#include "ui/layout/Layout.h"

namespace drel {

namespace ui {

// An engine widget that takes the priority of the dialog or pager around it, unless it was given one, and that
// refuses touches where a list has clipped it away.
template <std::derived_from<ControlButton> Widget>
class Fitted : public Widget {
public:
    using Widget::Widget;

    bool onTouchBegan(const Touch& touch) override {
        return isExposedAt(*this, touch.location) && Widget::onTouchBegan(touch);
    }

protected:
    void onEnter() override {
        if (this->touchPriority() != touch_priority::kButton) return;
        this->setTouchPriority(surroundingPriority(*this).value_or(touch_priority::kButton));
    }
};

// A text field in the game's font, on a stretched picture or on nothing.
Put<EditBox> editBox(Size size, std::string_view background, float fontSize, Color color = palette::kValue);

}  // namespace ui

enum class eCellScrollDirection { none, horizontal, vertical };

// A control button for list rows, which gives up its press after a drag along the list's axis.
class LLCellButton : public ui::Fitted<ControlButton> {
public:
    using Fitted::Fitted;

    void setScrollDirection(eCellScrollDirection direction) { direction_ = direction; }
    eCellScrollDirection getScrollDirection() const { return direction_; }

    // Whether a finger there has dragged far enough from where the press began.
    bool isTrack(Point world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    eCellScrollDirection direction_ = eCellScrollDirection::none;
    Point start_;
    std::optional<int> draggingFinger_;  // its press has been given up
};

namespace LLTools {

// With `grey`, the picture darkens under the finger. None of these plays a sound, and none is ever null.
ControlButton* standardButtonWithPic(std::string_view picture, bool grey);
ControlButton* standardButtonWithTitle(std::string_view title);
LLCellButton* standarCellBtnWithPic(std::string_view picture, bool grey);
LLCellButton* standarCellBtnWithPicAndTitle(std::string_view picture, std::string_view title, bool grey);

// Zooms under the finger.
ControlButton* standarJumpBtnWithPic(std::string_view picture);

void changeControlButtonPic(std::string_view picture, ControlButton* button);

}  // namespace LLTools
}  // namespace drel
