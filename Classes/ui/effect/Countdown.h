// The one countdown of the screens: a deadline on the game clock, shown in whole seconds while its screen is on stage.
#pragma once

#include <functional>
#include <string>

#include "core/time/Deadline.h"
#include "engine/base/Owner.h"

namespace drel {

class Label;
class Node;

namespace ui {

// A member of the screen: `ui::Countdown countdown_{*this};`, or `{*this, Background::ignored}` where the rules leave
// the time in the background out.
class Countdown : private Owner {
public:
    using TickHandler = std::function<void(int secondsLeft)>;

    explicit Countdown(const Node& screen, Background background = Background::counts);

    // `onTick` runs at once and whenever the whole seconds left change, also on the return from the background.
    // `onFinished` runs once, right after the tick that shows 0. Starting again replaces the deadline and the handlers.
    void start(int seconds, TickHandler onTick, std::function<void()> onFinished = {});
    void start(Deadline deadline, TickHandler onTick, std::function<void()> onFinished = {});
    void stop();

    int secondsLeft() const { return deadline_.secondsLeft(); }
    Deadline deadline() const { return deadline_; }
    bool isRunning() const;

private:
    bool isAwake() const override;
    void tick();

    const Node& screen_;
    Background background_;
    Deadline deadline_;
    TickHandler onTick_;
    std::function<void()> onFinished_;
    int shown_ = -1;
    int generation_ = 0;
};

// A label that shows a deadline, for a screen or a table row: `ui::countdown(*label, deadline, freeDrawText)`. The
// label counts while it is on stage, a new call replaces the old count, and `onFinished` runs once at 0.
void countdown(Label& label, Deadline deadline, std::function<std::string(int secondsLeft)> text,
               std::function<void()> onFinished = {});

// Ends the count of a label, which keeps its last text.
void stopCountdown(Label& label);

// "01:02:05": hours, minutes and seconds with two digits each; the hours are not limited to 23.
std::string clockText(int seconds);

}  // namespace ui
}  // namespace drel
