#include "devserver/features/PvpRules.h"

#include <algorithm>

#include "devserver/rules/Rivals.h"

namespace drel::server {
namespace {

constexpr MilitaryRank kRanks[] = {
    {"五夫长", 0},     {"十夫长", 100},     {"百夫长", 300},      {"千夫长", 700},
    {"校尉", 1500},    {"都尉", 3000},      {"偏将军", 6000},     {"裨将军", 12000},
    {"中郎将", 25000}, {"杂号将军", 50000}, {"四方将军", 100000}, {"大将军", 200000},
};

}  // namespace

MilitaryStanding militaryStanding(int exploit) {
    const auto* beyond =
        std::ranges::find_if(kRanks, [exploit](const MilitaryRank& rank) { return rank.exploit > exploit; });
    const MilitaryRank& current = *(beyond == std::begin(kRanks) ? beyond : beyond - 1);
    return {current, beyond == std::end(kRanks) ? current : *beyond};
}

int combatPower(const Catalogue& catalogue, const Account& account) {
    const LLBaseCamp* camp = campOf(catalogue, account);
    std::int64_t power = 0;
    for (int unit = 0; unit < LLBaseCamp::kUnitCount; ++unit) {
        if (!camp->roleAtIndex(unit)) continue;
        const Attributes<int> totals = camp->totalsOfUnit(unit);
        power += std::int64_t{totals.atk} + totals.def + totals.hp / 5;
    }
    return static_cast<int>(std::min<std::int64_t>(power, INT_MAX));
}

Ladder& ladderWith(Player& player) {
    Ladder& ladder = player.shared<Ladder>();
    if (ladder.rids.empty()) {
        for (const Account& rival : player.world.rivals()) ladder.rids.push_back(rival.rid);
    }
    if (ladder.rankOf(player.account.rid)) return ladder;
    const int level = player.account.level;
    const auto weaker = std::ranges::find_if(
        ladder.rids, [&](int rid) { return isInvented(rid) && player.world.rival(rid).level < level; });
    ladder.rids.insert(weaker, player.account.rid);
    return ladder;
}

}  // namespace drel::server
