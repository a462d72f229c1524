// How the tournaments' screens write the time left: whole days from one day on, a clock below.
#pragma once

#include <string>

#include "ui/effect/Countdown.h"

namespace drel::tournament {

// "倒计时: 1天后开启" or "倒计时: 01:02:05".
std::string countdownText(int seconds);

// The tournaments' time: a second off a tick, the background at the next one, and the end on the first tick that finds
// none left.
inline constexpr ui::Ticking kTournamentTime{.away = ui::Ticking::Away::atNextTick, .end = ui::Ticking::End::afterZero};

}  // namespace drel::tournament
