#include "hub/HubState.h"

#include <algorithm>

#include "core/player/FeatureState.h"
#include "core/player/LLPlayerManager.h"
#include "engine/scene/NotificationCenter.h"
#include "model/card/LLCamp.h"

namespace drel {

HubState& hubState() { return loginState<HubState>(); }

void readHubState() {
    readRoleMember("newachievement", [](const LLJson& achievement) {
        if (achievement.isNull()) return;
        hubState().setNewAchievement(achievement);
        notices().post(kNoticeNewAchievement);
    });
    // Read before the formation takes the record's morale. The first morale of a login is no achievement.
    readRoleMember("morale", [](const LLJson& value) {
        const LLCamp* camp = player().getCamp();
        if (camp && camp->getMorale() != 0 && value.toUInt() > camp->getMorale()) hubState().setAchieveNum(1);
    });
    // A damaged count below 0 would show as a negative badge on the home screen.
    readRoleMember("news", [](const LLJson& value) { hubState().setUnReadNewsCount(std::max(roleCount(value), 0)); });
    readRoleMember("chatnum", [](const LLJson& value) { hubState().setChatNum(value.toInt()); });
    readRoleMember("dailyquest", [](const LLJson& value) { hubState().setCanDailyquest(value.toBool()); });
    readRoleMember("dailyreward", [](const LLJson& value) { hubState().setCanDailyreward(value.toInt() == 1); });
    readRoleMember("continuoussign", [](const LLJson& value) { hubState().setCanContinuoussign(value.toBool()); });
    readLoginMember("opengiftcode", [](const LLJson& value) { hubState().setCanExchangeCode(value.toBool()); });
}

}  // namespace drel
