// The server's days, which start at midnight in China wherever it runs.
#pragma once

#include "devserver/state/Account.h"

namespace drel::server {

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;
inline constexpr int kZoneOffset = 8 * kHour;

// Days since 1970.
constexpr int dayOf(Time time) { return static_cast<int>((time + kZoneOffset) / kDay); }
constexpr Time startOfDay(int day) { return Time{day} * kDay - kZoneOffset; }
constexpr int secondOfDay(Time time) { return static_cast<int>(time - startOfDay(dayOf(time))); }
constexpr int secondsToMidnight(Time time) { return kDay - secondOfDay(time); }

// 0 is Monday; day 0 was a Thursday.
constexpr int weekdayOf(Time time) { return (dayOf(time) + 3) % 7; }

}  // namespace drel::server
