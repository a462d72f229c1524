/*
 * The menu takes the touches and its items only show a look and run an action. One finger is
 * followed at a time; press moves the pressed look to whichever item lies under it, and the action
 * runs on release. The pressed item is held weakly, so it may be destroyed during a touch.
 */
#include "engine/widgets/Menu.h"

namespace drel {
namespace {

constexpr int kMenuPriority = -128;

}  // namespace

MenuItem* MenuItem::create(Node* normal, Node* pressed, std::function<void()> action) {
    return drel::create<MenuItem>(normal, pressed, std::move(action));
}

MenuItem::MenuItem(Node* normal, Node* pressed, std::function<void()> action)
    : normal_(normal), pressed_(pressed), action_(std::move(action)) {
    setAnchor(kCenter);
    setCascadesOpacity(true);
    if (normal) Node::setSize(normal->size());
    for (Node* look : {normal, pressed}) {
        if (look) look->setAnchor(kBottomLeft);
        Node::addChild(look);
    }
    setPressed(false);
}

void MenuItem::setPressed(bool pressed) {
    // Without a pressed look there is nothing to swap, and the normal one stays visible.
    if (!pressed_) return;
    pressed_->setVisible(pressed);
    if (normal_) normal_->setVisible(!pressed);
}

void MenuItem::activate() {
    if (enabled_ && action_) action_();
}

Menu* Menu::create() { return drel::create<Menu>(); }

Menu::Menu() {
    setTouchPriority(kMenuPriority);
    Layer::setTouchEnabled(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (finger_ || !isVisibleWithAncestors()) return false;
    press(itemAt(touch.location));
    // The finger is claimed only if it lands on an item. After that it is kept even between items,
    // so it can slide back onto one.
    if (pressed_) finger_ = touch.id;
    return finger_.has_value();
}

void Menu::onTouchMoved(const Touch& touch) {
    if (finger_ == touch.id) press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    // Read first, because onTouchCancelled clears it. The finger and the look are thus reset
    // before the action runs, and a release off every item does nothing.
    MenuItem* item = finger_ == touch.id ? pressed_.get() : nullptr;
    onTouchCancelled(touch);
    if (item) item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (finger_ != touch.id) return;
    finger_.reset();
    press(nullptr);
}

MenuItem* Menu::itemAt(Point world) const {
    // Goes from the last child to the first, so where items overlap the later one gets the touch.
    // Hidden and disabled items are passed over.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (pressed_) pressed_->setPressed(false);
    pressed_ = item;
    if (item) item->setPressed(true);
}

}  // namespace drel
