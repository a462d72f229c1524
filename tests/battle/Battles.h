// Fights to order, for the tests and benchmarks that need one on the screen. The card database must be loaded.
#pragma once

#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "core/player/LLGameManager.h"
#include "devserver/battle/Fights.h"
#include "model/card/LLCardDataFactory.h"

namespace drel {

// Six generals in all three rows, advanced far enough for buffs and rebirths.
inline server::Army fullArmy(bool isEnemy, int level = 30) {
    constexpr int kLocations[] = {1, 2, 3, 5, 7, 9};
    constexpr int kOwn[] = {10000, 10002, 10100, 10001, 10004, 10007};
    constexpr int kEnemy[] = {11003, 14000, 12001, 11001, 11002, 10101};
    server::Army army{.morale = isEnemy ? 120 : 180};
    for (int unit = 0; unit < 6; ++unit) {
        const int tid = (isEnemy ? kEnemy : kOwn)[unit];
        army.troop.push_back(server::soldierOf(*LLCardDataFactory::Instance(), tid, level, kLocations[unit], 21 + unit));
    }
    return army;
}

inline Json::Value fightAnswer(eBattleType type, server::Army player, server::Army enemy) {
    return server::prepareFight(type, std::move(player), std::move(enemy), *LLCardDataFactory::Instance(), 7).answer;
}

// One blow decides it.
inline Json::Value shortFightAnswer(eBattleType type, bool won) {
    const auto army = [](bool wins) {
        return server::Army{{{.tid = 10000, .location = 2, .stats{.atk = 900, .speed = wins ? 24000 : 1}, .hp = 300}}};
    };
    return fightAnswer(type, army(won), army(!won));
}

inline void startBattle(LLBattleManager* battle) { LLGameManager::replaceScene(LLBattleScene::create(battle)); }

}  // namespace drel
