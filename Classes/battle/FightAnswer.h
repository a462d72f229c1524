// Where each kind of fight answer keeps its two sides, and reading them as fighters. Any thread may use this.
#pragma once

#include <vector>

#include "battle/BattleType.h"
#include "battle/rules/Fighter.h"
#include "core/LLJson.h"

namespace drel {

class CardSource;

struct FightAnswerLayout {
    enum class Area { named, random, none };

    // Null for an unknown kind.
    static const FightAnswerLayout* of(eBattleType type);

    eBattleType type;
    Area area;
    bool hasMorale = false;
    bool serverDecides = false;   // "result" and "random" lie beside the sides
    bool bareEnemyTroop = false;  // the enemy's member is the troop itself, not an object with a "troop"
    const char* enemyKey = "enemydata";
    const char* playerKey = "roledata";
    const char* parentKey = nullptr;  // the member that holds all of these, unless the answer itself does
};

struct FightAnswer {
    // An unknown kind has nobody on either side.
    static FightAnswer read(const LLJson& answer, eBattleType type, const CardSource& cards);

    std::vector<battle::Fighter> players;
    std::vector<battle::Fighter> enemies;
    int playerMorale = 0;
    int enemyMorale = 0;
    bool isWin = false;
    LLJson random;
};

}  // namespace drel
