// The one countdown of the screens, in the mode that its rules describe: a deadline on the game clock, or a number of
// seconds that a tick lowers by one; either is shown in whole seconds while its screen is on stage.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/time/Deadline.h"
#include "engine/base/Owner.h"

namespace drel {

class Label;
class Node;

namespace ui {

// Rules that count a number down: every second a tick takes one off, while the screen is on stage.
struct Ticking {
    // The first value shown: the number as given, or one lower, as the first tick is taken at once.
    enum class First { asGiven, oneLower };
    // The seconds in the background: left out, or taken off the number for the next tick to show (with its own one);
    // a count whose screen is off stage takes nothing off.
    enum class Away { ignored, atNextTick };
    // The end, where the ticks never take the number below 0: `reachingZero` on the tick that brings it down to 0, and
    // one that starts at 0 or below stands still; `atZero` on the first tick that leaves it at 0, also from 0 or below.
    // Or `afterZero`: on the first tick that finds no time left, which is the tick after the one that shows 0.
    enum class End { reachingZero, atZero, afterZero };

    First first = First::asGiven;
    Away away = Away::ignored;
    End end = End::reachingZero;
};

// A member of the screen: `ui::Countdown countdown_{*this};`.
class Countdown : private Owner {
public:
    using TickHandler = std::function<void(int secondsLeft)>;

    explicit Countdown(const Node& screen);

    // To a deadline: `onTick` runs at once and whenever the whole seconds left, rounded up, change; where the deadline
    // counts the background, the next tick shows it. `onFinished` runs once, right after the tick that shows 0.
    // Starting again replaces the count and the handlers.
    void start(Deadline deadline, TickHandler onTick, std::function<void()> onFinished = {});

    // A number that the ticks lower as `rules` say: `onTick` shows each value (the first at once), and `onFinished`
    // runs once at the end, after the last `onTick`.
    void count(int seconds, Ticking rules, TickHandler onTick, std::function<void()> onFinished = {});
    void stop();

    // What a deadline has left, or the number that the ticks have come to.
    int secondsLeft() const;
    Deadline deadline() const { return deadline_; }
    bool isRunning() const;

private:
    bool isAwake() const override;
    void tick();
    void step();
    void comeBack(int secondsAway);
    void report(std::optional<int> left, bool finished);

    const Node& screen_;
    Deadline deadline_;
    std::optional<Ticking> ticking_;
    int number_ = 0;
    TickHandler onTick_;
    std::function<void()> onFinished_;
    int shown_ = -1;
    int generation_ = 0;
};

// A label that shows a deadline, for a screen or a table row: `ui::countdown(*label, deadline, freeDrawText)`. The
// label counts while it is on stage, a new call replaces the old count, and `onFinished` runs once at 0.
void countdown(Label& label, Deadline deadline, std::function<std::string(int secondsLeft)> text,
               std::function<void()> onFinished = {});

// A label that shows a number counted down as `rules` say, in the same way.
void countdown(Label& label, int seconds, Ticking rules, std::function<std::string(int secondsLeft)> text,
               std::function<void()> onFinished = {});

// Ends the count of a label, which keeps its last text.
void stopCountdown(Label& label);

// "01:02:05": hours, minutes and seconds with two digits each; the hours are not limited to 23.
std::string clockText(int seconds);

}  // namespace ui
}  // namespace drel
