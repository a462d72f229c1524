// The game manager's handling of the "role" record, which the server may put into any answer.

#include <algorithm>
#include <climits>

#include "core/Notices.h"
#include "core/host/ChannelSdkInterface.h"
#include "core/player/FeatureState.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/player/LLStateStore.h"
#include "core/store/LLAccount.h"
#include "engine/base/Log.h"
#include "engine/scene/NotificationCenter.h"
#include "model/card/LLCamp.h"
#include "model/card/LLPackage.h"

namespace drel {
namespace {

struct NumberKey {
    const char* key;
    void (LLPlayerManager::*set)(int);
    int least = 0;
};

// In the order of their application: setting the food starts or stops the countdown that comes before it.
constexpr NumberKey kNumberKeys[] = {
    {"rolelv", &LLPlayerManager::setLevel},
    {"exp", &LLPlayerManager::setExp},
    {"nextexp", &LLPlayerManager::setNextExp},
    {"exploit", &LLPlayerManager::setExploitValue},
    {"regainprovender", &LLPlayerManager::setFoodRegainSec},
    {"provender", &LLPlayerManager::setFood},
    {"viplv", &LLPlayerManager::setVipLv},
    {"nextvipsource", &LLPlayerManager::setNextVipSource},
    {"vipsource", &LLPlayerManager::setVipSource},
    {"gold", &LLPlayerManager::setGold},
    {"silver", &LLPlayerManager::setCopper},
    {"restoreprovendertimes", &LLPlayerManager::setBuyFoodTimes, INT_MIN},
    {"restoreprovendergold", &LLPlayerManager::setGoldOfBuyFood},
    {"news", &LLPlayerManager::setUnReadNewsCount},
};

void applyToPlayer(const LLJson& role, LLPlayerManager& player) {
    player.setName(role["username"].toText());
    player.setRoleId(role["rid"].toUInt());
    for (const auto& [key, set, least] : kNumberKeys) {
        (player.*set)(static_cast<int>(std::clamp<std::int64_t>(role[key].toInt64(), least, INT_MAX)));
    }
    player.setCountry(static_cast<eCountryType>(role["storyid"].toInt()));
    player.setIsFirstpayreward(role["firstpayreward"].toBool());
}

void applyToBag(const LLJson& role, LLPackage& bag) {
    bag.setRoleCapacity(role["bmax"].toInt());
    bag.setEquipCapacity(role["ebmax"].toInt());
}

// The first morale of a login is no achievement.
void applyToFormation(const LLJson& role, LLCamp& camp) {
    const unsigned morale = role["morale"].toUInt();
    if (camp.getMorale() != 0 && morale > camp.getMorale()) stateStore().setAchieveNum(1);
    camp.setMorale(morale);
}

void applyToBadges(const LLJson& role, LLStateStore& store) {
    store.setChatNum(role["chatnum"].toInt());
    store.setCanDailyquest(role["dailyquest"].toBool());
    store.setCanDailyreward(role["dailyreward"].toInt() == 1);
    store.setCanContinuoussign(role["continuoussign"].toBool());
}

void reportEnteredServer() {
    const LLAccount& account = *LLAccount::Instance();
    ChannelSdkInterface::setRoleData({std::to_string(player().getRoleId()), player().getName(),
                                      std::to_string(player().getLevel()), std::to_string(account.getServiceId()),
                                      account.getService()});
    LLGameManager::setChannelSdkData("enterServer");
}

}  // namespace

void LLGameManager::refreshPlayerInfo(const LLJson& answer) {
    // A server with nothing to say sends null or [], which must not wipe out the player.
    const LLJson role = answer["role"];
    if (!role.isObject()) return;

    player().setFactionName(role["guildname"].toText());
    if (const LLJson achievement = role["newachievement"]; !achievement.isNull()) {
        stateStore().setNewAchievement(achievement);
        notices().post(kNoticeNewAchievement);
    }
    applyToPlayer(role, player());
    if (LLPackage* bag = player().getPackage()) applyToBag(role, *bag);
    if (LLCamp* camp = player().getCamp()) applyToFormation(role, *camp);
    applyToBadges(role, stateStore());
    applyRoleMembers(role);
    if (!std::exchange(hasReportedRole_, true)) reportEnteredServer();
}

void LLGameManager::setChannelSdkData(const std::string& key) {
    const std::string data = writeJson(jsonObject({{"roleId", player().getRoleId()},
                                                   {"roleName", player().getName()},
                                                   {"roleLevel", player().getLevel()},
                                                   {"zoneId", LLAccount::Instance()->getServiceId()},
                                                   {"zoneName", ""},
                                                   {"balance", "0"},
                                                   {"vip", player().getVipLv()},
                                                   {"partyName", ""},
                                                   {"roleCTime", ""},
                                                   {"roleLevelMTime", ""}}));
    logInfo("%s %s", key, data.substr(0, data.size() - 1));
    ChannelSdkInterface::setData(key, data);
}

}  // namespace drel
