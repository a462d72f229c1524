// Plays the game without a player: it steps time by hand, sends real input, and draws only when asked to.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/headless/OffscreenSurface.h"
#include "engine/base/Geometry.h"

namespace drel::desktop {

// Its clock is the wall clock while it lives, so make it before the game and the dev server.
class Driver {
public:
    // Wednesday 15 January 2025, noon in China.
    static constexpr double kDefaultStart = 1736913600;

    explicit Driver(double startTime = kDefaultStart);
    ~Driver();

    // One frame. Time stands still until every request has its answer and every worker has ended, so runs repeat
    // exactly.
    void step();
    void wait(double seconds);

    // One frame, and as many more as it takes for a chain of requests to end.
    void settle();

    // False when the condition still doesn't hold after that much game time.
    bool until(const std::function<bool()>& condition, double seconds);

    // Switched off, time passes while a request is out.
    void setWaitsForAnswers(bool waits) { waitsForAnswers_ = waits; }

    // Each of these goes on until the answers to what it has set off are in. Points are design points.
    void tap(Point point);
    void drag(Point from, Point to);  // slows to a creep and rests before it lets go, so nothing is flung
    void back();
    void shake();
    void background(double seconds);

    // False when no field has the focus. A "\n" is the return key and a "\b" the backspace.
    bool type(std::string_view text);

    // The halves of a touch.
    void press(Point point);
    void moveTo(Point point, int frames = 1);
    void release();

    // False when there is no GL to be had.
    bool draw();
    // The pixel buffer that a draw goes into, with its GL context, as a host has them before the game's first frame.
    // The first draw makes them if nothing has before. False when there is no GL to be had.
    bool makeSurface();
    Snapshot snapshot();

    // What the game took over each step since this was last asked, in milliseconds of the wall, waiting for answers
    // and workers left out.
    struct Step {
        double milliseconds;
        bool answered;  // delivered answers
    };
    std::vector<Step> takeSteps() { return std::exchange(steps_, {}); }

    // Draws every frame into the GL context that is current, and calls `present` after each, with whether it drew.
    void showFrames(std::function<void(bool drawn)> present) { present_ = std::move(present); }

    // The player has left, as when the window is closed: from now on no frame is played, and what waits ends at once.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

private:
    void advance(double seconds);

    std::atomic<double> now_;  // the dev server's threads read it too
    Point finger_;
    bool waitsForAnswers_ = true;
    bool ended_ = false;
    std::vector<Step> steps_;
    std::function<void(bool drawn)> present_;
    std::unique_ptr<OffscreenSurface> surface_;
};

}  // namespace drel::desktop
