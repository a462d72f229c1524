// Fight answers, and the outcome of the fights that the server decides.
//
//     call.answer = prepareFight(kBattleTypeRob, ownSide, rivalSide, call.catalogue.cards()).answer;
//     call.answer["robid"] = robbery.id;
#pragma once

#include <json/value.h>

#include <cstdint>
#include <vector>

#include "battle/BattleType.h"

namespace drel {
class CardSource;
}

namespace drel::server {

struct PreparedFight {
    // Both sides where the type has them, with "result", "random" and each "retsthp" if the server decides it.
    // The action adds its ids, and "mapid" for a stage, a dungeon or a replay.
    Json::Value answer;

    // How a fight that the server decides has ended. The hit points are in the order of the troops.
    bool won = false;
    std::vector<std::int64_t> playerHpLeft;
    std::vector<std::int64_t> enemyHpLeft;
};

// A side is {"troop": [fighters], "morale"}, as from `fightSide`. The seed matters only when the server decides: the
// same one gives the same fight, so a stored battle needs to keep only its sides and its seed.
PreparedFight prepareFight(eBattleType type, const Json::Value& playerSide, const Json::Value& enemySide,
                           const CardSource& cards, std::uint32_t seed = 0);

// A fight's report is paid once. One that comes again, because its answer was lost, gets into `answer` the answer
// that settled the fight; a report of any other fight is refused.
void answerAgain(Json::Value& answer, int settledFight, const Json::Value& settledAnswer, int fight);

}  // namespace drel::server
