#include "ui/effect/Countdown.h"

#include <algorithm>
#include <cmath>

#include "core/Arithmetic.h"
#include "core/LLJson.h"
#include "core/Notices.h"
#include "engine/base/Format.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/text/Label.h"
#include "engine/time/Scheduler.h"

namespace drel::ui {
namespace {

constexpr std::string_view kTimer = "tick";

// The tag of the counting child of a label.
constexpr int kCountingTag = 0x436e74;

// Counts for the label it is a child of; it is awake while that is on stage.
class Counting : public Node {
public:
    Countdown countdown{*this};
};

}  // namespace

// A deadline hears of the background through the clock, which its next tick reads.
Countdown::Countdown(const Node& screen) : screen_(screen) {
    gameClock();  // the clock counts the background before this is told of it
    notices().observe(*this, kNoticeDidBecomeActive, [this](const Notice& away) {
        if (ticking_ && isRunning() && isAwake()) comeBack(leadingInt(away.text));
    });
}

void Countdown::start(Deadline deadline, TickHandler onTick, std::function<void()> onFinished) {
    stop();
    ticking_.reset();
    deadline_ = deadline;
    onTick_ = std::move(onTick);
    onFinished_ = std::move(onFinished);
    shown_ = -1;
    tick();
}

void Countdown::count(int seconds, Ticking rules, TickHandler onTick, std::function<void()> onFinished) {
    stop();
    ticking_ = rules;
    number_ = seconds;
    onTick_ = std::move(onTick);
    onFinished_ = std::move(onFinished);
    if (rules.end == Ticking::End::reachingZero && seconds <= 0) return report(seconds, false);
    scheduler().every(
        *this, kTimer, 1, [this] { step(); }, Pace::real);
    if (rules.first == Ticking::First::oneLower) return step();
    report(seconds, false);
}

void Countdown::stop() {
    scheduler().cancel(*this, kTimer);
    ++generation_;
}

int Countdown::secondsLeft() const { return ticking_ ? number_ : deadline_.secondsLeft(); }

bool Countdown::isRunning() const { return scheduler().isScheduled(*this, kTimer); }

bool Countdown::isAwake() const { return screen_.isAwake(); }

// Each tick waits for the next change of the whole seconds.
void Countdown::tick() {
    const int left = deadline_.secondsLeft();
    if (left > 0) {
        const double untilChange = deadline_.timeLeft() - (left - 1);
        scheduler().after(
            *this, kTimer, std::max(untilChange, 0.01), [this] { tick(); }, Pace::real);
    } else {
        scheduler().cancel(*this, kTimer);
    }
    if (left == std::exchange(shown_, left)) return;
    report(left, left == 0);
}

// One second of a number that the ticks lower.
void Countdown::step() {
    if (ticking_->end == Ticking::End::afterZero) {
        if (number_ > 0) return report(--number_, false);
        scheduler().cancel(*this, kTimer);
        return report(std::nullopt, true);
    }
    number_ = std::max(minus(number_, 1), 0);
    if (number_ == 0) scheduler().cancel(*this, kTimer);
    report(number_, number_ == 0);
}

// The time in the background comes off a number only where the rules say so, and shows with the next tick. Like the
// ticks, it passes a count by while its screen is off stage.
void Countdown::comeBack(int secondsAway) {
    if (ticking_->away == Ticking::Away::atNextTick) number_ = minus(number_, std::max(secondsAway, 0));
}

// The handlers are copied, since either may start the countdown anew, and a new start or a stop in `onTick` keeps
// the old count from finishing.
void Countdown::report(std::optional<int> left, bool finished) {
    const int generation = generation_;
    const TickHandler onTick = onTick_;
    const std::function<void()> onFinished = finished ? onFinished_ : nullptr;
    if (onTick && left) onTick(*left);
    if (onFinished && generation == generation_) onFinished();
}

namespace {

// The counting child of a label, made on the first count.
Countdown* countdownOf(Label& label) {
    auto* counting = dynamic_cast<Counting*>(label.childWithTag(kCountingTag));
    if (!counting) {
        counting = drel::create<Counting>();
        if (!counting) return nullptr;
        counting->setTag(kCountingTag);
        label.addChild(counting);
    }
    return &counting->countdown;
}

}  // namespace

void countdown(Label& label, Deadline deadline, std::function<std::string(int secondsLeft)> text,
               std::function<void()> onFinished) {
    if (Countdown* countdown = countdownOf(label)) {
        countdown->start(
            deadline, [&label, text = std::move(text)](int left) { label.setText(text(left)); }, std::move(onFinished));
    }
}

void countdown(Label& label, int seconds, Ticking rules, std::function<std::string(int secondsLeft)> text,
               std::function<void()> onFinished) {
    if (Countdown* countdown = countdownOf(label)) {
        countdown->count(
            seconds, rules, [&label, text = std::move(text)](int left) { label.setText(text(left)); },
            std::move(onFinished));
    }
}

void stopCountdown(Label& label) {
    if (auto* counting = dynamic_cast<Counting*>(label.childWithTag(kCountingTag))) counting->countdown.stop();
}

std::string clockText(int seconds) {
    seconds = std::max(seconds, 0);
    return strf("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace drel::ui
