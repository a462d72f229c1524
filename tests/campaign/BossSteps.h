// Steps of the boss events. A headless game starts at noon on a Wednesday: the Hulao Pass opens at half past, the
// immortal at half past seven in the evening and the evil boss at eight.
#pragma once

#include "campaign/boss/LLBossFightLayer.h"
#include "engine/text/Label.h"
#include "tests/campaign/CampaignSteps.h"
#include "tests/support/ListPlaces.h"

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

// Until the feed's lines stand still, at 0 and at 40 in their area, as they do for half of each second; a picture
// taken then shows them whole.
inline void untilFeedRests(Tester& tester) {
    tester.until([&] {
        auto* fight = tester.nodeOf<LLBossFightLayer>();
        if (!fight) return false;
        for (const Label* line : nodesUnder<Label>(fight)) {
            const bool fed = line->text().find("点伤害") != std::string::npos || line->text() == "暂无数据";
            if (fed && scrollViewAbove(const_cast<Label*>(line)) && line->y() != 0 && line->y() != 40) return false;
        }
        return true;
    });
}

}  // namespace drel
