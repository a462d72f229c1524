// A button on a stretchable picture, with a look for each state and its own touch handling.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/Layer.h"

namespace drel {

class Label;

// Anchored at its centre, at touch priority 1, and as large as its normal background until it is given a size.
class ControlButton : public Layer {
public:
    enum class State { normal, highlighted, disabled };
    enum class Event { down, upInside, upOutside, cancel };

    // A missing picture gives a button without a background.
    static ControlButton* create(std::string_view picture);

    explicit ControlButton(Node* background = nullptr);

    // A state without a background of its own shows the normal one. Backgrounds take the button's size.
    void setBackground(State state, Node* background);
    Node* background(State state) const;
    void setSize(Size size) override;

    // Centred on the button. A state without a title colour of its own uses the normal one.
    void setTitle(Label* title);
    Label* title() const { return title_; }
    void setTitleColor(State state, Color color);

    void setZoomsOnTouch(bool zooms) { zoomsOnTouch_ = zooms; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isHighlighted() const { return highlighted_; }

    void on(Event event, std::function<void()> handler);
    void onTap(std::function<void()> handler) { on(Event::upInside, std::move(handler)); }

    // These ignore any touch but the one that pressed the button, so a modal layer may forward all of its own.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    bool isPressedBy(const Touch& touch) const { return finger_ == touch.id; }

    // Ends the press and reports the event.
    void endPress(Event event);
    virtual void report(Event event);
    void onExit() override;

private:
    struct Look {
        Node* background = nullptr;
        std::optional<Color> titleColor;
    };

    void setHighlighted(bool highlighted);
    void showState();

    std::array<Look, 3> looks_;
    std::array<std::function<void()>, 4> handlers_;
    Label* title_ = nullptr;
    std::optional<int> finger_;
    std::optional<Point> restingScale_;  // set while the button is zoomed
    bool hasOwnSize_ = false;
    bool zoomsOnTouch_ = false;
    bool enabled_ = true;
    bool highlighted_ = false;
};

}  // namespace drel
