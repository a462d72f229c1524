/*
 * Follows one finger from press to release and turns its touches into events, while showState
 * derives the visible background and title colour from the enabled and highlighted flags. The
 * finger's id marks a running press; endPress is the one way out of it, whether by release,
 * cancelling, disabling or leaving the stage. Whatever changes a look, the size or a flag has to
 * call showState afterwards.
 */
#include "engine/widgets/ControlButton.h"

#include "engine/draw/NinePatch.h"
#include "engine/text/Label.h"

namespace drel {
namespace {

constexpr int kDefaultPriority = 1;
constexpr int kBackgroundZ = -1;
constexpr float kZoom = 1.1f;

// Enumerators index the looks and handlers directly, so a new State or Event needs a larger array
// too.
constexpr std::size_t indexOf(auto enumerator) { return static_cast<std::size_t>(enumerator); }

}  // namespace

ControlButton* ControlButton::create(std::string_view picture) {
    return drel::create<ControlButton>(NinePatch::create(picture));
}

ControlButton::ControlButton(Node* background) {
    // The base version is called because the button's own setSize would set hasOwnSize_ and stop
    // the normal background from giving the size.
    Layer::setSize({});
    setAnchor(kCenter);
    setCascadesColor(true);
    setCascadesOpacity(true);
    setTouchPriority(kDefaultPriority);
    Layer::setTouchEnabled(true);
    setBackground(State::normal, background);
}

void ControlButton::setBackground(State state, Node* background) {
    removeChild(std::exchange(looks_[indexOf(state)].background, background));
    addChild(background, kBackgroundZ);
    if (background && state == State::normal && !hasOwnSize_) Layer::setSize(background->size());
    showState();
}

Node* ControlButton::background(State state) const { return looks_[indexOf(state)].background; }

void ControlButton::setSize(Size size) {
    hasOwnSize_ = true;
    Layer::setSize(size);
    showState();
}

void ControlButton::setTitle(Label* title) {
    removeChild(std::exchange(title_, title));
    addChild(title);
    // The title's own colour replaces any normal colour set before, so setTitleColor for the
    // normal state has to follow setTitle.
    if (title) looks_[indexOf(State::normal)].titleColor = title->color();
    showState();
}

void ControlButton::setTitleColor(State state, Color color) {
    looks_[indexOf(state)].titleColor = color;
    showState();
}

void ControlButton::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Disabling cancels a running press. The flag is already set, so the cancel handler sees a
    // disabled button.
    if (finger_) endPress(Event::cancel);
    showState();
}

void ControlButton::on(Event event, std::function<void()> handler) { handlers_[indexOf(event)] = std::move(handler); }

bool ControlButton::onTouchBegan(const Touch& touch) {
    // A second finger is refused while the first still holds the button.
    if (finger_ || !enabled_ || !isVisibleWithAncestors() || !containsWorldPoint(touch.location)) return false;
    finger_ = touch.id;
    setHighlighted(true);
    report(Event::down);
    return true;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    // Sliding off only drops the highlight; the press goes on, and sliding back restores it.
    if (isPressedBy(touch)) setHighlighted(containsWorldPoint(touch.location));
}

void ControlButton::onTouchEnded(const Touch& touch) {
    if (isPressedBy(touch)) endPress(containsWorldPoint(touch.location) ? Event::upInside : Event::upOutside);
}

void ControlButton::onTouchCancelled(const Touch& touch) {
    if (isPressedBy(touch)) endPress(Event::cancel);
}

// A forwarded press is unknown to the dispatcher, which therefore doesn't cancel it.
void ControlButton::onExit() {
    if (finger_) endPress(Event::cancel);
}

void ControlButton::endPress(Event event) {
    // Cleared before the event is reported, so a handler that disables or removes the button
    // doesn't cause a second, cancelling event.
    finger_.reset();
    setHighlighted(false);
    report(event);
}

void ControlButton::report(Event event) {
    // A copy, since the handler may replace itself.
    if (const auto handler = handlers_[indexOf(event)]) handler();
}

void ControlButton::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    // Goes by the saved scale rather than zoomsOnTouch_, so a zoom is undone even if zooming was
    // switched off during the press. A scale of 2 grows to 2.2 and returns to exactly 2.
    if (restingScale_) {
        setScale(restingScale_->x, restingScale_->y);
        restingScale_.reset();
    } else if (highlighted && zoomsOnTouch_) {
        restingScale_ = Point(scaleX(), scaleY());
        setScale(scaleX() * kZoom, scaleY() * kZoom);
    }
    showState();
}

void ControlButton::showState() {
    const Look& normal = looks_[indexOf(State::normal)];
    // Disabled takes precedence over highlighted.
    const Look& look = looks_[indexOf(!enabled_ ? State::disabled : highlighted_ ? State::highlighted : State::normal)];
    const Node* shown = look.background ? look.background : normal.background;
    for (const Look& each : looks_) {
        if (!each.background) continue;
        each.background->setVisible(each.background == shown);
        each.background->setAnchor(kBottomLeft);
        each.background->setSize(size());
    }
    if (title_) {
        title_->setPosition(size().center());
        // Falls back from the state's colour to the normal one, then to white.
        title_->setColor(look.titleColor.value_or(normal.titleColor.value_or(kWhite)));
    }
}

}  // namespace drel
