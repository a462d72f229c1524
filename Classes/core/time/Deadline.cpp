#include "core/time/Deadline.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/LLJson.h"
#include "core/Notices.h"
#include "core/Singleton.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/time/Scheduler.h"

namespace drel {
namespace {

// What is due within this is due now, as sums of frame lengths miss round numbers.
constexpr double kMargin = 1e-6;

// The seconds in the background of every launch so far, so that the clock never goes back.
double secondsAway = 0;

// Counts the time in the background as the notice tells it, ahead of any countdown that asks the clock after it.
class BackgroundTime : public Owner {
public:
    BackgroundTime() {
        notices().observe(*this, kNoticeDidBecomeActive,
                          [](const Notice& away) { secondsAway += std::max(LLJson(away.text).toDouble(), 0.0); });
    }
};

Singleton<BackgroundTime> backgroundTime(Lifetime::launch);

}  // namespace

double gameClock(Background background) {
    backgroundTime.get();
    return scheduler().realTime() + (background == Background::counts ? secondsAway : 0);
}

Deadline Deadline::in(double seconds, Background background) {
    return {gameClock(background) + (std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0), background};
}

double Deadline::timeLeft() const { return std::max(at_ - gameClock(background_), 0.0); }

int Deadline::secondsLeft() const {
    return static_cast<int>(std::clamp(std::ceil(timeLeft() - kMargin), 0.0, static_cast<double>(INT_MAX)));
}

}  // namespace drel
