// Steps of the boss events. A headless game starts at noon on a Wednesday: the Hulao Pass opens at half past, the
// immortal at half past seven in the evening and the evil boss at eight.
#pragma once

#include "tests/campaign/CampaignSteps.h"

namespace drel {

inline constexpr double kToHulaoPass = 30 * 60;
inline constexpr double kToImmortal = 7.5 * 3600;
inline constexpr double kToEvilBoss = 8 * 3600;

// Half an hour or more in the background at once ends the login, so time passes in shorter stretches.
inline void passTime(Tester& tester, double seconds) {
    constexpr double kStretch = 25 * 60;
    for (; seconds > 0; seconds -= kStretch) {
        tester.background(std::min(seconds, kStretch));
        tester.wait(0.2);
    }
}

}  // namespace drel
