/*
 * Turns the answer that begins a fight into what the battle screen needs, once, in the
 * constructor. The area follows from the battle type's layout; FightAnswer reads the fighters,
 * morale and decided result, and each fighter gets a role of its own.
 */
#include "battle/LLBattleManager.h"

#include "battle/FightAnswer.h"
#include "battle/LLBattleRole.h"
#include "engine/base/Random.h"
#include "model/card/LLCardDataFactory.h"

namespace drel {
namespace {

constexpr int kAreaCount = 4;

eBattleArea readArea(const LLJson& answer, eBattleType type) {
    const FightAnswerLayout* layout = FightAnswerLayout::of(type);
    if (!layout || layout->area == FightAnswerLayout::Area::none) return {};
    const bool named = layout->area == FightAnswerLayout::Area::named;
    // randomBelow(4) gives 0 to 3, so a drawn area is 1 to 4. A named one is taken as it comes.
    return static_cast<eBattleArea>(named ? answer["mapid"].toInt() : randomBelow(kAreaCount) + 1);
}

BattleRoles makeRoles(const std::vector<battle::Fighter>& fighters) {
    BattleRoles roles;
    for (const battle::Fighter& fighter : fighters) roles.emplace_back(LLBattleRole::create(fighter));
    return roles;
}

}  // namespace

LLBattleManager* LLBattleManager::create(LLJson answer, eBattleType type, eGameSceneInitType initType) {
    return drel::create<LLBattleManager>(std::move(answer), type, initType);
}

// The parameter is moved from first, so everything after it reads answer_, which must stay
// declared before area_.
LLBattleManager::LLBattleManager(LLJson answer, eBattleType type, eGameSceneInitType initType)
    : answer_(std::move(answer)), type_(type), initType_(initType), area_(readArea(answer_, type)) {
    const FightAnswer fight = FightAnswer::read(answer_, type, *LLCardDataFactory::Instance());
    enemies_ = makeRoles(fight.enemies);
    players_ = makeRoles(fight.players);
    enemyMorale_ = fight.enemyMorale;
    playerMorale_ = fight.playerMorale;
    isWin_ = fight.isWin;
    randomSet_ = fight.random;
}

// Defined here, where LLBattleRole is a complete type that the role lists can release.
LLBattleManager::~LLBattleManager() = default;

}  // namespace drel
