/*
 * Builds the control buttons and text fields, and lets a button in a list row give way to
 * scrolling. LLCellButton notes where a press begins and, once the finger has gone far enough
 * along the list's axis, cancels the press and remembers the finger, so that its release is
 * reported as outside the button. The LLTools factories share buttonOn, which sets the normal face
 * and, if asked, a darkened one for the pressed state.
 */
#include "ui/button/ControlButtons.h"

#include <cmath>

namespace drel {
namespace {

using State = ControlButton::State;

constexpr float kDragDistance = 30;

template <class Button>
Button* buttonOn(std::string_view picture, bool grey) {
    auto* button = create<Button>(ui::panel(picture).get());
    if (grey) button->setBackground(State::highlighted, ui::panel(picture).color(palette::kPressed));
    return button;
}

void dimWhenDisabled(ControlButton& button, std::string_view picture) {
    button.setBackground(State::disabled, ui::panel(picture).color(palette::kDisabled));
}

}  // namespace

ui::Put<EditBox> ui::editBox(Size size, std::string_view background, float fontSize, Color color) {
    // An empty picture name gives a field with no background at all.
    EditBox* box = create<Fitted<EditBox>>(size, background.empty() ? nullptr : panel(background).get());
    box->setFont(kGameFont, fontSize);
    box->setTextColor(color);
    return put(box);
}

// Only movement along the scroll axis counts, in either direction. For a horizontal list and a
// press begun at x = 100, a finger at 129 is still pressing and one at 130, or at 70, is dragging.
// With no direction set, nothing counts as a drag.
bool LLCellButton::isTrack(Point world) const {
    switch (direction_) {
        case eCellScrollDirection::horizontal: return std::abs(world.x - start_.x) >= kDragDistance;
        case eCellScrollDirection::vertical: return std::abs(world.y - start_.y) >= kDragDistance;
        case eCellScrollDirection::none: break;
    }
    return false;
}

bool LLCellButton::onTouchBegan(const Touch& touch) {
    if (!Fitted::onTouchBegan(touch)) return false;
    start_ = touch.location;
    // Forgets a drag whose end never arrived, so that it cannot swallow the release of this new
    // press.
    draggingFinger_.reset();
    return true;
}

void LLCellButton::onTouchMoved(const Touch& touch) {
    // Once the press has been given up, later moves of the same finger go to the base class like
    // those of a finger that presses nothing.
    if (!isPressedBy(touch) || !isTrack(touch.location)) return Fitted::onTouchMoved(touch);
    draggingFinger_ = touch.id;
    endPress(Event::cancel);
}

void LLCellButton::onTouchEnded(const Touch& touch) {
    // The base class handles an ordinary release. A finger that dragged has no press left to end,
    // so the release is reported here instead, as one outside the button.
    if (draggingFinger_ != touch.id) return Fitted::onTouchEnded(touch);
    draggingFinger_.reset();
    report(Event::upOutside);
}

void LLCellButton::onTouchCancelled(const Touch& touch) {
    if (draggingFinger_ == touch.id) draggingFinger_.reset();
    Fitted::onTouchCancelled(touch);
}

ControlButton* LLTools::standardButtonWithPic(std::string_view picture, bool grey) {
    return buttonOn<ui::Fitted<ControlButton>>(picture, grey);
}

ControlButton* LLTools::standardButtonWithTitle(std::string_view title) {
    constexpr std::string_view kFace = "standar_btn.png";
    ControlButton* button = standardButtonWithPic(kFace, true);
    // The grey flag covers only the highlighted state, so the disabled look is set separately.
    dimWhenDisabled(*button, kFace);
    button->setTitle(ui::label(title, 30));
    button->setTitleColor(State::highlighted, kBlack);
    button->setTitleColor(State::disabled, {159, 168, 176});
    button->setSize({191, 77});
    return button;
}

LLCellButton* LLTools::standarCellBtnWithPic(std::string_view picture, bool grey) {
    return buttonOn<LLCellButton>(picture, grey);
}

LLCellButton* LLTools::standarCellBtnWithPicAndTitle(std::string_view picture, std::string_view title, bool grey) {
    LLCellButton* button = standarCellBtnWithPic(picture, grey);
    dimWhenDisabled(*button, picture);
    button->setTitle(ui::label(title, 28, palette::kBrown));
    return button;
}

ControlButton* LLTools::standarJumpBtnWithPic(std::string_view picture) {
    ControlButton* button = standardButtonWithPic(picture, false);
    button->setZoomsOnTouch(true);
    return button;
}

void LLTools::changeControlButtonPic(std::string_view picture, ControlButton* button) {
    if (!button) return;
    button->setBackground(State::normal, ui::panel(picture));
    // Renewed along with the normal face, or the button would flash its former picture when
    // pressed.
    button->setBackground(State::highlighted, ui::panel(picture).color(palette::kPressed));
}

}  // namespace drel
