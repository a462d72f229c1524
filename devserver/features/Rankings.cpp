// The leaderboards: every player of the server by combat power, by level and by exploit, built anew each hour. The
// best thirty are listed, and the asking player's own place, wherever it is.
#include <algorithm>

#include "devserver/features/PvpRules.h"
#include "devserver/rules/Rivals.h"

namespace drel::server {
namespace {

constexpr int kListed = 30;
constexpr int kRebuiltEvery = kHour;

// The invented players have won exploit of their own in the years before the player came.
int exploitOf(const Account& account) {
    if (!isInvented(account.rid)) return account.exploit;
    return account.exploit + account.level * account.level * 3 + account.rid % 97 * 11;
}

struct Standing {
    const Account* account;
    int power;
    int exploit;
};

void top(Call& call) {
    const std::string type = call.params.has("type") ? call.params.text("type") : "battle";
    require(type == "battle" || type == "rolelv" || type == "exploit", "大哥,没有这个排行榜");

    std::vector<Standing> standings;
    for (const Account& rival : call.world.rivals()) {
        standings.push_back({&rival, combatPower(call.catalogue, rival), exploitOf(rival)});
    }
    standings.push_back({&call.account, combatPower(call.catalogue, call.account), exploitOf(call.account)});
    const auto measure = [&type](const Standing& standing) {
        if (type == "rolelv") return std::int64_t{standing.account->level} * 1'000'000'000 + standing.power;
        return std::int64_t{type == "battle" ? standing.power : standing.exploit};
    };
    std::ranges::stable_sort(standings, std::greater{}, measure);

    Json::Value rows = jsonArray();
    for (int place = 1; place <= std::ssize(standings); ++place) {
        const Standing& standing = standings[place - 1];
        if (standing.account == &call.account) call.answer["rank"] = place;
        if (place > kListed) continue;
        rows.append(jsonObject({{"rid", standing.account->rid},
                                {"rolelv", standing.account->level},
                                {"username", standing.account->name},
                                {"rank", place},
                                {"battle", standing.power},
                                {"exploit", standing.exploit},
                                {"lvname", militaryStanding(standing.exploit).current.name}}));
    }
    call.answer["list"] = rows;
    call.answer["refreshtime"] = static_cast<Json::Int64>(call.now - call.now % kRebuiltEvery);
    call.answer["battle"] = combatPower(call.catalogue, call.account);
    call.answer["lvname"] = militaryStanding(call.account.exploit).current.name;
}

const bool added = addFeature({.actions = {{"top", top}}});

}  // namespace
}  // namespace drel::server
