#include "devserver/features/tournament/Knockout.h"

#include "devserver/rules/Fights.h"

namespace drel::server::knockout {
namespace {

constexpr int kMapCount = 4;

bool hasGenerals(const Entrant& entrant) { return !entrant.side["troop"].empty(); }

// The first general of his formation, with the advancement he has reached.
const Card* leaderOf(const Account& account) {
    for (int unit = 0; unit < 6; ++unit) {
        if (const Card* general = account.generalOf(unit)) return general;
    }
    return nullptr;
}

}  // namespace

int Match::wins(int side) const {
    int count = 0;
    for (const Battle& battle : battles) count += battle.firstWon == (side == 0);
    return count;
}

std::uint32_t mixed(std::uint32_t seed, int value) {
    std::uint32_t mix = seed ^ (static_cast<std::uint32_t>(value) * 0x9e3779b9u);
    mix ^= mix >> 16;
    mix *= 0x85ebca6bu;
    mix ^= mix >> 13;
    return mix;
}

Entrant entrantOf(const Catalogue& catalogue, const Account& account) {
    Entrant entrant{.rid = account.rid, .service = account.key.service, .name = account.name, .level = account.level};
    entrant.side = fightSide(catalogue, account);
    if (const Card* leader = leaderOf(account)) {
        entrant.tid = leader->tid;
        entrant.round = leader->round;
    }
    // Worth and power follow from what the side brings to a fight.
    std::int64_t power = 0;
    for (LLJson fighter : LLJson(entrant.side)["troop"]) {
        power += fighter["atk"].toInt64() + fighter["def"].toInt64() + fighter["hp"].toInt64() / 5;
    }
    entrant.power = static_cast<int>(std::min<std::int64_t>(power, 1 << 30));
    entrant.worth = entrant.power / 10 + account.level * 100;
    return entrant;
}

void decide(Match& match, const std::vector<Entrant>& entrants, const Catalogue& catalogue, std::uint32_t seed) {
    if (match.isDecided() || match.entrants[0] < 0 || match.entrants[1] < 0) return;
    const Entrant& first = entrants.at(match.entrants[0]);
    const Entrant& second = entrants.at(match.entrants[1]);
    match.battles.clear();
    if (!hasGenerals(first) || !hasGenerals(second)) {
        match.winner = hasGenerals(first) || !hasGenerals(second) ? 1 : 2;
        return;
    }
    while (match.wins(0) < kBattlesToWin && match.wins(1) < kBattlesToWin) {
        Battle battle{.id = match.id * 10 + static_cast<int>(match.battles.size()) + 1};
        battle.seed = mixed(seed, battle.id);
        battle.firstWon = prepareFight(kBattleTypeReplay, first.side, second.side, catalogue.cards(), battle.seed).won;
        match.battles.push_back(battle);
    }
    match.winner = match.wins(0) >= kBattlesToWin ? 1 : 2;
}

Json::Value review(const Battle& battle, const Entrant& first, const Entrant& second, const Catalogue& catalogue) {
    Json::Value answer =
        prepareFight(kBattleTypeReplay, first.side, second.side, catalogue.cards(), battle.seed).answer;
    answer["battleid"] = battle.id;
    answer["username"] = first.name;
    answer["rivalusername"] = second.name;
    answer["mapid"] = static_cast<int>(battle.seed % kMapCount) + 1;
    return answer;
}

Json::Value comparison(const Catalogue& catalogue, const Account& own, const Account& other) {
    Json::Value troops = jsonArray();
    for (const Account* account : {&own, &other}) {
        Json::Value record = formationRecord(catalogue, *account);
        record["rolelv"] = std::to_string(account->level);  // the comparison reads the level as text
        record["capacity"] = entrantOf(catalogue, *account).power;
        troops.append(record);
    }
    return jsonObject({{"troopdata", troops}});
}

}  // namespace drel::server::knockout
