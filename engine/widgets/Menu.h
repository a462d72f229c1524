// A layer that handles the touches of its menu items; a finger can slide from one item to another.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Layer.h"

namespace drel {

// Anchored at its centre and as large as its normal look. A null pressed look leaves the normal one showing.
class MenuItem : public Node {
public:
    static MenuItem* create(Node* normal, Node* pressed, std::function<void()> action);

    MenuItem(Node* normal, Node* pressed, std::function<void()> action);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setPressed(bool pressed);
    void activate();

private:
    Node* normal_;
    Node* pressed_;
    std::function<void()> action_;
    bool enabled_ = true;
};

// Items are added as children. The menu lies at its parent's origin and takes touches at priority -128.
class Menu : public Layer {
public:
    static Menu* create();

    Menu();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    MenuItem* itemAt(Point world) const;
    void press(MenuItem* item);

    WeakRef<MenuItem> pressed_;
    std::optional<int> finger_;
};

}  // namespace drel
