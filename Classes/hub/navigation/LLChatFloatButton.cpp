#include "hub/navigation/LLChatFloatButton.h"

#include <algorithm>

#include "hub/HubState.h"
#include "hub/UnreadBadge.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr const char* kPicture = "common_chat.png";
constexpr double kBadgeInterval = 2;
constexpr Point kTapSlack{5, 5};
constexpr float kEdgeMargin = 10;
constexpr float kAboveTabs = 6;
constexpr int kGlideAction = 100;

}  // namespace

// It rests at the window's left edge just above the tab bar, where no hole of the guide lies at any window size and
// only the lowest row of a long list comes: higher up, the formation's slots, the rows of buttons and the lists' icons
// reach the edge. The home screen's feature row leaves it room, and the tab bar's panels open over it.
LLChatFloatButton::LLChatFloatButton(float tabBarTop, TapHandler onTap)
    : LLCellMenu(ui::picture(kPicture), ui::picture(kPicture), nullptr, std::move(onTap)) {
    setDefaultTouchPriority(touch_priority::kModal);
    setPlaysSound(true);
    restingPlace_ = {width() / 2 + kEdgeMargin, tabBarTop + kAboveTabs + height() / 2};
    setPosition(restingPlace_);
    badge_ = ui::put(drel::create<UnreadBadge>("N")).hidden().at(kTopRight, -10, -10).z(1).in(this);
    every("badge", kBadgeInterval, [this] { refreshChatMsgNum(); });
}

// The badge stops following the count for good once the button has left the stage.
void LLChatFloatButton::onExit() {
    cancelTimer("badge");
    LLCellMenu::onExit();
}

void LLChatFloatButton::refreshChatMsgNum() { badge_->setVisible(hubState().getChatNum() > 0); }

bool LLChatFloatButton::onTouchBegan(const Touch& touch) {
    if (!LLCellMenu::onTouchBegan(touch)) return false;
    touchStart_ = touch.location;
    isDragged_ = false;
    return true;
}

void LLChatFloatButton::onTouchMoved(const Touch& touch) {
    isDragged_ = isDragged_ || ui::exceedsSlack(touch.location - touchStart_, kTapSlack);
    if (!isDragged_) return;
    stopAction(kGlideAction);
    setPosition(touch.location);
}

void LLChatFloatButton::onTouchEnded(const Touch& touch) {
    stopAction(kGlideAction);
    run(moveTo(0.2, nearestRestingPlace()), kGlideAction);
    isDragged_ ? LLCellMenu::onTouchCancelled(touch) : LLCellMenu::onTouchEnded(touch);
}

// The edges are measured from the window's, but the lowest place is just above the tab bar, whose touches the
// button would otherwise take.
Point LLChatFloatButton::nearestRestingPlace() const {
    const Size window = winSize();
    const Point inset = size().center() + Point(kEdgeMargin, kEdgeMargin);
    const float right = window.width - x();
    const float top = window.height - y();
    const float nearest = std::min({x(), right, top, y()});
    const float aboveTabs = std::max(y(), restingPlace_.y);
    if (nearest == x()) return {inset.x, aboveTabs};
    if (nearest == right) return {window.width - inset.x, aboveTabs};
    if (nearest == top) return {x(), window.height - inset.y};
    return {x(), restingPlace_.y};
}

}  // namespace drel
