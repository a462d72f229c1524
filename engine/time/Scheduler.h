// Runs callbacks every frame, at intervals or once, for as long as their owners exist.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Owner.h"

namespace drel {

// Game time follows the global time scale; real time is exempt from it.
enum class Pace { game, real };

// Sums of frame lengths miss round numbers by a rounding error; what is due within this margin is due now.
inline constexpr double kTimeMargin = 1e-7;

// A timer is known by its owner and its name. Scheduling a name that is already running keeps the one timer and the
// time it has counted, with the new interval and callback. An empty name always makes a new timer.
class Scheduler {
public:
    void everyFrame(const Owner& owner, std::string_view name, std::function<void(double seconds)> callback,
                    Pace pace = Pace::game);

    // A long frame runs the callback once for each interval that has passed.
    void every(const Owner& owner, std::string_view name, double interval, std::function<void()> callback,
               Pace pace = Pace::game);

    void after(const Owner& owner, std::string_view name, double delay, std::function<void()> callback,
               Pace pace = Pace::game);

    void cancel(const Owner& owner, std::string_view name);
    void cancelAll(const Owner& owner);
    bool isScheduled(const Owner& owner, std::string_view name) const;

    // Applies to actions too.
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    // Timers run in the order of their scheduling; one added by a callback starts with the next frame.
    void update(double realSeconds);

    // The real seconds that every update so far has brought, counted before its timers run. Never set back.
    double realTime() const { return realTime_; }

    void reset();

private:
    enum class Kind { everyFrame, repeating, once };

    struct Timer {
        const Owner* owner;
        Life life;
        std::string name;
        Kind kind;
        Pace pace;
        double interval;
        std::function<void(double)> callback;
        double elapsed = 0;
        bool cancelled = false;

        bool isActive() const { return !cancelled && life.alive(); }
    };

    void add(Timer timer);
    Timer* find(const Owner& owner, std::string_view name) const;
    static void advance(Timer& timer, double seconds);

    std::vector<std::unique_ptr<Timer>> timers_;  // only `update` removes any, so callbacks can't pull one away
    double timeScale_ = 1;
    double realTime_ = 0;
};

Scheduler& scheduler();

}  // namespace drel
