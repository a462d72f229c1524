// How the tournaments' screens write the time left: whole days from one day on, a clock below.
#pragma once

#include <string>

namespace drel::tournament {

// "倒计时: 1天后开启" or "倒计时: 01:02:05".
std::string countdownText(int seconds);

}  // namespace drel::tournament
