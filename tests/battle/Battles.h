// Fights to order, for the tests and benchmarks that need one on the screen. The card database must be loaded.
#pragma once

#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "core/player/LLGameManager.h"
#include "devserver/rules/Fights.h"
#include "devserver/rules/Records.h"
#include "model/card/Cards.h"

namespace drel {

// Six generals in all three rows, advanced far enough for buffs and, the last of them, for a rebirth.
inline Json::Value fullArmy(bool isEnemy, int level = 30) {
    constexpr int kLocations[] = {1, 2, 3, 5, 7, 9};
    constexpr int kOwn[] = {10000, 10002, 10100, 10001, 10004, 10007};
    constexpr int kEnemy[] = {11003, 14000, 12001, 11001, 11002, 10101};
    Json::Value side = jsonObject({{"morale", isEnemy ? 120 : 180}});
    for (int unit = 0; unit < 6; ++unit) {
        const auto* general = makeCard<LLRoleCardData>((isEnemy ? kEnemy : kOwn)[unit], level);
        side["troop"].append(
            server::fighterRecord(general->getCardId(), kLocations[unit], 21 + unit, general->attributes()));
    }
    return side;
}

inline Json::Value fightAnswer(eBattleType type, const Json::Value& player, const Json::Value& enemy) {
    return server::prepareFight(type, player, enemy, *LLCardDataFactory::Instance(), 7).answer;
}

// One blow decides it.
inline Json::Value shortFightAnswer(eBattleType type, bool won) {
    const auto army = [](bool wins) {
        Json::Value side;
        side["troop"].append(server::fighterRecord(10000, 2, 0, {.atk = 900, .hp = 300, .speed = wins ? 24000 : 1}));
        return side;
    };
    return fightAnswer(type, army(won), army(!won));
}

inline void startBattle(LLBattleManager* battle) { LLGameManager::replaceScene(LLBattleScene::create(battle)); }

}  // namespace drel
