// Fight answers for the server's actions, and the outcome of the fights that the server decides.
//
//     PreparedFight fight = prepareFight(kBattleTypeRob, armyOf(ownCamp), armyOf(rivalCamp), cards, seed);
//     fight.answer["robid"] = robbery.id;
#pragma once

#include <json/value.h>

#include <cstdint>
#include <vector>

#include "battle/BattleType.h"
#include "model/card/CardEntry.h"

namespace drel {
class CardSource;
class LLBaseCamp;
}  // namespace drel

namespace drel::server {

// One general of a troop.
struct Soldier {
    int tid = 0;
    int location = 0;
    int round = 0;
    Attributes<int> stats;  // its `hp` is not used, since a boss's needs 64 bits
    std::int64_t hp = 0;
    std::int64_t maxHp = 0;
    bool canReborn = true;
    bool buffed = false;  // the stats include the pre-fight buff already
};

struct Army {
    std::int64_t totalHp() const;

    std::vector<Soldier> troop;
    int morale = 0;
};

// Every general that has a battle position, with the totals of its unit.
Army armyOf(const LLBaseCamp& camp);

// A general without equipment, as a stage's enemies are.
Soldier soldierOf(const CardSource& cards, int tid, int level, int location, int round = 0);

struct PreparedFight {
    // Both sides where the type has them, with "result", "random" and each "retsthp" if the server decides it.
    // The action adds its ids, and "mapid" for a stage, a dungeon or a replay.
    Json::Value answer;

    // How a fight that the server decides has ended; the armies have the hit points that are left.
    bool won = false;
    Army player;
    Army enemy;
};

// The same seed gives the same fight, so a stored battle needs to keep only its armies and its seed.
PreparedFight prepareFight(eBattleType type, Army player, Army enemy, const CardSource& cards, std::uint32_t seed);

}  // namespace drel::server
