/*
 * Words a countdown from a bare number of seconds.
 */
#include "pvp/tournament/CountdownText.h"

#include <algorithm>

#include "engine/base/Format.h"

namespace drel::tournament {

std::string countdownText(int seconds) {
    constexpr int kDay = 86400;
    // Part days are dropped: 172799 seconds still read as 1 day.
    if (seconds >= kDay) return strf("倒计时: %d天后开启", seconds / kDay);
    // A negative time reads as 00:00:00.
    seconds = std::max(seconds, 0);
    return strf("倒计时: %02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace drel::tournament
