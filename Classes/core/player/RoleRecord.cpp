// The game manager's handling of the "role" record, which the server may put into any answer.

#include <algorithm>
#include <climits>

#include "core/host/ChannelSdkInterface.h"
#include "core/player/FeatureState.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "engine/base/Log.h"
#include "model/card/LLCamp.h"
#include "model/card/LLPackage.h"

namespace drel {
namespace {

// Ties a key of the record to the setter that takes its number, and to the least value let
// through. That is 0 unless the row names another.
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
};

void applyToPlayer(const LLJson& role, LLPlayerManager& player) {
    player.setName(role["username"].toText());
    player.setRoleId(role["rid"].toUInt());
    // The number is read in 64 bits and clamped before the cast, so that 3000000000 becomes
    // 2147483647 instead of wrapping. A "gold" of -5 becomes 0, while "restoreprovendertimes" may
    // stay negative.
    for (const auto& [key, set, least] : kNumberKeys) {
        (player.*set)(static_cast<int>(std::clamp<std::int64_t>(role[key].toInt64(), least, INT_MAX)));
    }
    player.setCountry(static_cast<eCountryType>(role["storyid"].toInt()));
}

void applyToBag(const LLJson& role, LLPackage& bag) {
    bag.setRoleCapacity(role["bmax"].toInt());
    bag.setEquipCapacity(role["ebmax"].toInt());
}

void applyToFormation(const LLJson& role, LLCamp& camp) { camp.setMorale(role["morale"].toUInt()); }

// Reads the player back instead of the record, so it must run after `applyToPlayer`. The server's
// id and name come from the account.
void reportEnteredServer() {
    const LLAccount& account = *LLAccount::Instance();
    ChannelSdkInterface::setRoleData({std::to_string(player().getRoleId()), player().getName(),
                                      std::to_string(player().getLevel()), std::to_string(account.getServiceId()),
                                      account.getService()});
    LLGameManager::setChannelSdkData("enterServer");
}

}  // namespace

// Applies one record in a fixed order: the player, the bag, the features, the formation, and last
// the report to the channel, which needs the new values.
void LLGameManager::refreshPlayerInfo(const LLJson& answer) {
    // A server with nothing to say sends null or [], which must not wipe out the player.
    const LLJson role = answer["role"];
    if (!role.isObject()) return;

    player().setFactionName(role["guildname"].toText());
    applyToPlayer(role, player());
    // A record can come before the bag or the formation exists; its other parts still apply.
    if (LLPackage* bag = player().getPackage()) applyToBag(role, *bag);
    // The features read the record before the formation takes its morale, which they may compare.
    applyRoleMembers(role);
    if (LLCamp* camp = player().getCamp()) applyToFormation(role, *camp);
    // The flag is set as it is tested, so only the first record that gets this far is reported,
    // and later ones just refresh the player.
    if (!std::exchange(hasReportedRole_, true)) reportEnteredServer();
}

// A given `level` goes out in place of the player's own. Without one the current level is sent, so
// a caller that reports a change must set the player first.
void LLGameManager::setChannelSdkData(const std::string& key, std::optional<int> level) {
    const std::string data = writeJson(jsonObject({{"roleId", player().getRoleId()},
                                                   {"roleName", player().getName()},
                                                   {"roleLevel", level.value_or(player().getLevel())},
                                                   {"zoneId", LLAccount::Instance()->getServiceId()},
                                                   {"zoneName", ""},
                                                   {"balance", "0"},
                                                   {"vip", player().getVipLv()},
                                                   {"partyName", ""},
                                                   {"roleCTime", ""},
                                                   {"roleLevelMTime", ""}}));
    // Only the log drops the last character; the channel gets the whole text.
    logInfo("%s %s", key, data.substr(0, data.size() - 1));
    ChannelSdkInterface::setData(key, data);
}

}  // namespace drel
