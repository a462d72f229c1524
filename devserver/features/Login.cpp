// The way in: the check of a channel's login, and the list of servers.
#include <algorithm>
#include <climits>

#include "core/host/LLDevicehelper.h"
#include "devserver/Feature.h"

namespace drel::server {
namespace {

constexpr const char* kApplication = "drel";

struct GameServer {
    int id;
    const char* name;
    int state;  // 1 new, 2 busy, 0 neither
};

// The newest first, as a player would look for it.
constexpr GameServer kServers[] = {
    {5, "五区 赤壁烽火", 1}, {4, "四区 官渡鏖兵", 2}, {3, "三区 虎牢争锋", 2},
    {2, "二区 长坂雄风", 0}, {1, "一区 桃园结义", 0},
};

Json::Value record(const GameServer& server) {
    return jsonObject({{"service", server.id}, {"name", server.name}, {"state", server.state}});
}

// The channel's own server would know its sessions; this one only refuses what no channel would send.
Page checkLogin(World&, const PageRequest& request) {
    const auto value = [&](const char* key) {
        const auto found = request.query.find(key);
        return found == request.query.end() ? std::string() : found->second;
    };
    const bool passes =
        value("app") == kApplication && value("sdk") == kChannelId && !value("uin").empty() && !value("sess").empty();
    return {passes ? "SUCCESS" : "FAILED"};
}

// The server last entered, or else the newest, for a player who has entered none.
void serverList(GuestCall& call) {
    const Account* last = nullptr;
    const auto& all = call.world.accounts.all();  // in the order of their owners, and of the servers of each
    for (auto it = all.lower_bound({call.owner, INT_MIN}); it != all.end() && it->first.owner == call.owner; ++it) {
        if (!last || it->second.lastLoginAt > last->lastLoginAt) last = &it->second;
    }
    const auto known = std::ranges::find(kServers, last ? last->key.service : kServers[0].id, &GameServer::id);
    call.answer["lastlogin"] = record(known == std::end(kServers) ? kServers[0] : *known);
    call.answer["services"] = Json::arrayValue;
    for (const GameServer& server : kServers) call.answer["services"].append(record(server));
}

const bool added =
    addFeature({.guestActions = {{"login", serverList}}, .pages = {{"/action/action_1sdklogincheck.php", checkLogin}}});

}  // namespace
}  // namespace drel::server
