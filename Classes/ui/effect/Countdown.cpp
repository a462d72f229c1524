#include "ui/effect/Countdown.h"

#include <algorithm>

#include "core/LLJson.h"
#include "core/Notices.h"
#include "engine/scene/Node.h"
#include "engine/scene/NotificationCenter.h"

namespace drel::ui {
namespace {

constexpr std::string_view kTimer = "tick";

}  // namespace

Countdown::Countdown(const Node& screen, Background background) : screen_(screen) {
    if (background == Background::ignored) return;
    notices().observe(*this, kNoticeDidBecomeActive, [this](const Notice& notice) {
        if (isRunning()) takeOff(std::max(0, leadingInt(notice.text)));
    });
}

void Countdown::start(int seconds, TickHandler onTick, std::function<void()> onFinished) {
    stop();
    secondsLeft_ = std::max(0, seconds);
    onTick_ = std::move(onTick);
    onFinished_ = std::move(onFinished);
    scheduler().every(
        *this, kTimer, 1, [this] { tick(); }, Pace::real);
    takeOff(0);
}

void Countdown::stop() { scheduler().cancel(*this, kTimer); }

bool Countdown::isRunning() const { return scheduler().isScheduled(*this, kTimer); }

bool Countdown::isAwake() const { return screen_.isAwake(); }

// The handlers are copied, since either may start the countdown anew.
void Countdown::takeOff(int seconds) {
    secondsLeft_ = std::max(0, secondsLeft_ - seconds);
    if (const TickHandler onTick = onTick_) onTick(secondsLeft_);
}

void Countdown::tick() {
    const bool finishes = secondsLeft_ <= 1;
    const std::function<void()> onFinished = finishes ? onFinished_ : nullptr;
    if (finishes) stop();
    takeOff(1);
    if (onFinished) onFinished();
}

}  // namespace drel::ui
