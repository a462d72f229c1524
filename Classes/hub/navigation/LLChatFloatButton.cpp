#include "hub/navigation/LLChatFloatButton.h"

#include <algorithm>

#include "core/player/LLStateStore.h"
#include "hub/UnreadBadge.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr const char* kPicture = "common_chat.png";
constexpr double kBadgeInterval = 2;
constexpr Point kTapSlack{5, 5};
constexpr float kEdgeMargin = 10;
constexpr int kGlideAction = 100;
// Of the window's height: below the formation's horse slot, at which the guide points, at every height.
constexpr float kRestingHeight = 0.4f;

}  // namespace

LLChatFloatButton::LLChatFloatButton(TapHandler onTap)
    : LLCellMenu(ui::picture(kPicture), ui::picture(kPicture), nullptr, std::move(onTap)) {
    setDefaultTouchPriority(touch_priority::kModal);
    setPlaysSound(true);
    setPosition(pointWithPlank(width() / 2 + 16, winSize().height * kRestingHeight));
    badge_ = ui::put(drel::create<UnreadBadge>("N")).hidden().at(kTopRight, -10, -10).z(1).in(this);
    every("badge", kBadgeInterval, [this] { refreshChatMsgNum(); });
}

void LLChatFloatButton::refreshChatMsgNum() { badge_->setVisible(stateStore().getChatNum() > 0); }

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

Point LLChatFloatButton::nearestRestingPlace() const {
    const Size window = winSize();
    const Point inset = size().center() + Point(kEdgeMargin, kEdgeMargin);
    const float right = window.width - x();
    const float top = window.height - y();
    const float nearest = std::min({x(), right, top, y()});
    if (nearest == x()) return {inset.x, y()};
    if (nearest == right) return {window.width - inset.x, y()};
    if (nearest == top) return {x(), window.height - inset.y};
    return {x(), inset.y};
}

}  // namespace drel
