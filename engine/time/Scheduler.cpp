/*
 * Keeps one list of timers and advances it once per update, by game or real seconds as each
 * timer's pace says. Callbacks may schedule and cancel during that walk, so adding only appends
 * and cancelling only sets a flag; update takes ended timers out after the walk. Each timer holds
 * its owner's address together with a Life, which has to be checked before the address is used.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/base/Lasting.h"

namespace drel {
namespace {

std::function<void(double)> ignoringSeconds(std::function<void()> callback) {
    return [callback = std::move(callback)](double) { callback(); };
}

}  // namespace

Scheduler& scheduler() { return lasting<Scheduler>(); }

void Scheduler::everyFrame(const Owner& owner, std::string_view name, std::function<void(double)> callback, Pace pace) {
    add({&owner, owner.life(), std::string(name), Kind::everyFrame, pace, 0, std::move(callback)});
}

void Scheduler::every(const Owner& owner, std::string_view name, double interval, std::function<void()> callback,
                      Pace pace) {
    // An interval of zero or less would keep the loop in advance from ending, so such a timer runs
    // once per frame instead.
    const Kind kind = interval > 0 ? Kind::repeating : Kind::everyFrame;
    add({&owner, owner.life(), std::string(name), kind, pace, interval, ignoringSeconds(std::move(callback))});
}

void Scheduler::after(const Owner& owner, std::string_view name, double delay, std::function<void()> callback,
                      Pace pace) {
    add({&owner, owner.life(), std::string(name), Kind::once, pace, delay, ignoringSeconds(std::move(callback))});
}

void Scheduler::add(Timer timer) {
    // The old callback may be running right now, so the timer is succeeded, not overwritten.
    if (Timer* running = find(*timer.owner, timer.name)) {
        // The successor inherits the counted time: a timer 1.5 seconds into an interval of 2,
        // scheduled again with 1, is due at the next update.
        timer.elapsed = running->elapsed;
        running->cancelled = true;
    }
    // Each timer has its own allocation, so the reference that update and advance hold stays valid
    // when a callback makes the vector grow.
    timers_.push_back(std::make_unique<Timer>(std::move(timer)));
}

Scheduler::Timer* Scheduler::find(const Owner& owner, std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& timer : timers_) {
        // Cancelled timers stay listed until update ends, and a new owner may get the address of a
        // dead one; isActive rules out both. An empty name finds nothing, so unnamed timers end
        // only through cancelAll or with their owner.
        if (timer->owner == &owner && timer->name == name && timer->isActive()) return timer.get();
    }
    return nullptr;
}

void Scheduler::cancel(const Owner& owner, std::string_view name) {
    if (Timer* timer = find(owner, name)) timer->cancelled = true;
}

void Scheduler::cancelAll(const Owner& owner) {
    for (const auto& timer : timers_) {
        if (timer->owner == &owner) timer->cancelled = true;
    }
}

bool Scheduler::isScheduled(const Owner& owner, std::string_view name) const { return find(owner, name) != nullptr; }

void Scheduler::update(double realSeconds) {
    realTime_ += realSeconds;
    const double gameSeconds = realSeconds * timeScale_;
    // The count is taken beforehand so that timers added by callbacks wait, and an index is used
    // because adding may invalidate iterators.
    for (std::size_t index = 0, count = timers_.size(); index < count; ++index) {
        Timer& timer = *timers_[index];
        // isActive comes first, since the owner pointer may dangle once its life is over. A
        // sleeping owner's timers gain no time and later go on from where they were.
        if (timer.isActive() && timer.owner->isAwake()) {
            advance(timer, timer.pace == Pace::game ? gameSeconds : realSeconds);
        }
    }

    // What a callback captured may use the scheduler as it is destroyed, so the list is put in order first.
    std::vector<std::unique_ptr<Timer>> ended;
    for (auto& timer : timers_) {
        if (!timer->isActive()) ended.push_back(std::move(timer));
    }
    // Moving a timer out leaves a null pointer; erasing those keeps the rest in order. The ended
    // timers are destroyed on return.
    std::erase(timers_, nullptr);
}

void Scheduler::advance(Timer& timer, double seconds) {
    if (timer.kind == Kind::everyFrame) return timer.callback(seconds);
    timer.elapsed += seconds;
    // Checked again before each call, as the callback may cancel the timer or end its owner. With
    // an interval of 0.1, a frame of 0.25 gives two calls and leaves 0.05.
    while (timer.isActive() && timer.owner->isAwake() && timer.elapsed + kTimeMargin >= timer.interval) {
        timer.elapsed -= timer.interval;
        // Settled before the call, so a one-shot callback can schedule its own name again as a
        // fresh timer.
        timer.cancelled = timer.kind == Kind::once;
        timer.callback(timer.interval);
    }
}

void Scheduler::reset() {
    // The old timers are destroyed on return, when the list is already empty and the scale is back
    // at 1; what their destruction schedules is kept.
    const auto ended = std::exchange(timers_, {});
    timeScale_ = 1;
}

}  // namespace drel
