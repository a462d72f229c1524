#include "hub/guide/LLGuiderMaskLayer.h"

#include "hub/guide/LLGuiderTalkLayer.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

// The tip of "guide_finger.png", as a fraction of the picture: the finger stands and turns about it.
constexpr Point kFingerTip{0.48f, 0.04f};
constexpr float kJumpHeight = 30;

}  // namespace

LLGuiderMaskLayer::LLGuiderMaskLayer(bool withTalk) : LLNotouchLayerColor(0, touch_priority::kGuide) {
    dimming_ = ui::picture("dark.png").scale(45).opacity(160).in(this);
    finger_ = ui::picture("guide_finger.png").anchor(kFingerTip).scale(0.8).at(320, 480).in(this);
    if (withTalk) talk_ = ui::put(LLGuiderTalkLayer::create()).centered().in(this);
}

// Centred 20 above the hole, this finger's tip (110 high at 0.8) lay 20 above the hole, on the control beyond it: the
// tip rests on the hole's middle. Where the hand would be cut by the window's top, it points up from below.
void LLGuiderMaskLayer::setCanTouchRect(Rect hole) {
    hole_ = hole;
    dimming_->setPosition(hole.center() + Point(10, 0));
    const float reach = finger_->height() * finger_->scaleY() * (1 - kFingerTip.y) + kJumpHeight;
    pointsUp_ = upsideDown_ || hole.center().y + reach > height();
    finger_->setRotation(pointsUp_ ? 180 : 0);
    fingerRest_ = hole.center();
    finger_->setPosition(fingerRest_);
    adjustTalkLayerPos(size().at({0.5f, hole.y > 0.3f * height() ? 0.3f : 0.6f}));
    arrowBeginJump();
}

void LLGuiderMaskLayer::setFingerVisible(bool visible) { finger_->setVisible(visible); }

void LLGuiderMaskLayer::showHolo(bool visible) { dimming_->setVisible(visible); }

void LLGuiderMaskLayer::arrowBeginJump() {
    finger_->stopAllActions();
    finger_->run(repeatForever(jumpBy(6, {}, pointsUp_ ? -kJumpHeight : kJumpHeight, 4)));
}

void LLGuiderMaskLayer::arrowSlideAt(Point start, Point end) {
    finger_->stopAllActions();
    finger_->setRotation(45);
    fingerRest_ = start;
    finger_->setPosition(start);
    const Action backToStart = instant([start](Node& finger) { finger.setPosition(start); });
    finger_->run(repeatForever(sequence(moveBy(1.2, end - start), backToStart)));
}

void LLGuiderMaskLayer::adjustTalkLayerPos(Point position) {
    if (talk_) talk_->setPosition(position);
}

void LLGuiderMaskLayer::setStringForGuide(std::string_view words) {
    if (talk_) talk_->setTalkWord(words);
}

bool LLGuiderMaskLayer::onTouchBegan(const Touch& touch) {
    if (reportsAllTouches_) onTouch_();
    return !hole_.contains(touch.location);
}

LLGuiderMaskLayer2::LLGuiderMaskLayer2() : LLGuiderMaskLayer(true) {
    setOpacity(200);
    showHolo(false);
    setFingerVisible(false);
}

bool LLGuiderMaskLayer2::onTouchBegan(const Touch&) {
    std::exchange(onTouch_, {})();
    return true;
}

}  // namespace drel
