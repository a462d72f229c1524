// Steps that set the adventure up through the dev server, as earlier explorations would have.
#pragma once

#include "tests/campaign/CampaignSteps.h"

namespace drel {

// Explores past the wire until the slots hold that many events, and gives their ids.
inline std::vector<int> findEvents(Tester& tester, int count) {
    std::vector<int> ids;
    for (int tries = 0; tries < 60 && std::ssize(ids) < count; ++tries) {
        const LLJson block = askAsPlayer(tester, jsonObject({{"action", "adventureexplore"}}))["adventure"];
        ids.clear();
        for (LLJson mission : block["missions"]) ids.push_back(mission["missionid"].toInt());
    }
    return ids;
}

inline void openAdventure(Tester& tester) { openFromCampaignPanel(tester, "nav_alert_qy_btn.png", "探索次数:"); }

}  // namespace drel
