// Steps of the eight-formation trial that the dev server plays without the battle screen, as earlier visits would.
#pragma once

#include "tests/campaign/CampaignSteps.h"

namespace drel {

inline LLJson askTrial(Tester& tester, const char* action, std::initializer_list<JsonMember> members = {}) {
    Json::Value request = jsonObject({{"action", action}});
    for (const JsonMember& member : members) request[member.key] = member.value;
    return askAsPlayer(tester, request);
}

// Takes whatever the state waits for: the advance bonus on attack, the cheapest bonus offered, the reward.
inline LLJson settleTrial(Tester& tester) {
    LLJson state = askTrial(tester, "eightsided");
    for (int step = 0; step < 3; ++step) {
        const LLJson progress = state["fightinfo"];
        if (progress["ytotalstar"].toInt() != 0) {
            askTrial(tester, "eightsidedaddbuff", {{"type", "atk"}, {"val", progress["buff"]}, {"star", 0}});
        } else if (progress["buffstate"].toInt() == 1) {
            const LLJson offer = state["buff"][0];
            askTrial(tester, "eightsidedaddbuff",
                     {{"type", offer["buff"]}, {"val", offer["val"]}, {"star", offer["star"]}});
        } else if (progress["rewardstate"].toInt() == 1) {
            askTrial(tester, "eightsidedReward");
        }
        state = askTrial(tester, "eightsided");
    }
    return state;
}

// Fights the easiest enemies until that many levels are cleared, taking every bonus on the way.
inline LLJson climbTrial(Tester& tester, int levels) {
    LLJson state = settleTrial(tester);
    for (int fight = 0; fight < 12 && state["fightinfo"]["level"].toInt() < levels; ++fight) {
        askTrial(tester, "eightsidfight", {{"type", 0}, {"level", state["fightinfo"]["level"]}});
        state = settleTrial(tester);
    }
    return state;
}

inline void openTrial(Tester& tester) { openFromCampaignPanel(tester, "nav_alert_bzt_btn.png", "勇闯八阵图"); }

}  // namespace drel
