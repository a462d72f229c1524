// A count of whole seconds down to 0, which runs while its screen is on stage.
#pragma once

#include <functional>

#include "engine/base/Owner.h"

namespace drel {

class Node;

namespace ui {

// A member of the screen: `ui::Countdown countdown_{*this};`
class Countdown : private Owner {
public:
    // Whether the seconds that the game spent in the background are taken off.
    enum class Background { counts, ignored };

    using TickHandler = std::function<void(int secondsLeft)>;

    explicit Countdown(const Node& screen, Background background = Background::counts);

    // `onTick` runs at once and after every change. `onFinished` runs once, on the tick that finds no time left; so a
    // start from 0 finishes a second later. Starting again replaces the count and the handlers.
    void start(int seconds, TickHandler onTick, std::function<void()> onFinished = {});
    void stop();

    int secondsLeft() const { return secondsLeft_; }
    bool isRunning() const;

private:
    bool isAwake() const override;
    void takeOff(int seconds);
    void tick();

    const Node& screen_;
    TickHandler onTick_;
    std::function<void()> onFinished_;
    int secondsLeft_ = 0;
};

}  // namespace ui
}  // namespace drel
