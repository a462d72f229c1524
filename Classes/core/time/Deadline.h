// The game clock, and the moments on it that countdowns run to.
#pragma once

namespace drel {

// Whether the seconds that the game spends in the background bring a deadline nearer, as each countdown's rules say.
enum class Background { counts, ignored };

// Seconds of the frames that the game has run, and with `counts` also of the time it spent in the background. It
// stands still while a test or a script holds time, and never goes back.
double gameClock(Background background = Background::counts);

// A moment on the game clock. Keep one instead of a number of seconds that a timer lowers: it stays right across the
// background, a screen that was off stage and a long frame.
class Deadline {
public:
    // One that has passed.
    Deadline() = default;

    // That many seconds from now; what is below 0 counts as 0.
    static Deadline in(double seconds, Background background = Background::counts);

    // At that reading of the clock.
    static Deadline at(double moment, Background background = Background::counts) { return {moment, background}; }

    // Whole seconds, rounded up, so that a count shows 1 until the very end; 0 once it has passed.
    int secondsLeft() const;
    double timeLeft() const;
    bool hasPassed() const { return secondsLeft() == 0; }

    Background background() const { return background_; }

    // The earlier of the two.
    bool operator<(const Deadline& other) const { return at_ < other.at_; }

private:
    Deadline(double at, Background background) : at_(at), background_(background) {}

    double at_ = 0;
    Background background_ = Background::counts;
};

}  // namespace drel
