#include "ui/effect/Countdown.h"

#include <algorithm>
#include <cmath>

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

Countdown::Countdown(const Node& screen, Background background) : screen_(screen), background_(background) {
    gameClock();  // the clock counts the background before this is told of it
    if (background == Background::ignored) return;
    notices().observe(*this, kNoticeDidBecomeActive, [this](const Notice&) {
        if (isRunning()) tick();
    });
}

void Countdown::start(int seconds, TickHandler onTick, std::function<void()> onFinished) {
    start(Deadline::in(seconds, background_), std::move(onTick), std::move(onFinished));
}

void Countdown::start(Deadline deadline, TickHandler onTick, std::function<void()> onFinished) {
    stop();
    deadline_ = deadline;
    onTick_ = std::move(onTick);
    onFinished_ = std::move(onFinished);
    shown_ = -1;
    tick();
}

void Countdown::stop() {
    scheduler().cancel(*this, kTimer);
    ++generation_;
}

bool Countdown::isRunning() const { return scheduler().isScheduled(*this, kTimer); }

bool Countdown::isAwake() const { return screen_.isAwake(); }

// Each tick waits for the next change of the whole seconds. The handlers are copied, since either may start the
// countdown anew, and a new start or a stop in `onTick` keeps the old count from finishing.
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
    const int generation = generation_;
    const TickHandler onTick = onTick_;
    const std::function<void()> onFinished = left == 0 ? onFinished_ : nullptr;
    if (onTick) onTick(left);
    if (onFinished && generation == generation_) onFinished();
}

void countdown(Label& label, Deadline deadline, std::function<std::string(int secondsLeft)> text,
               std::function<void()> onFinished) {
    auto* counting = dynamic_cast<Counting*>(label.childWithTag(kCountingTag));
    if (!counting) {
        counting = drel::create<Counting>();
        if (!counting) return;
        counting->setTag(kCountingTag);
        label.addChild(counting);
    }
    counting->countdown.start(
        deadline, [&label, text = std::move(text)](int left) { label.setText(text(left)); }, std::move(onFinished));
}

void stopCountdown(Label& label) {
    if (auto* counting = dynamic_cast<Counting*>(label.childWithTag(kCountingTag))) counting->countdown.stop();
}

std::string clockText(int seconds) {
    seconds = std::max(seconds, 0);
    return strf("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace drel::ui
