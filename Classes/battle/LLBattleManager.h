// A prepared fight: the roles of both sides and what the result report needs, read from the answer that began it.
#pragma once

#include <string>
#include <vector>

#include "battle/BattleType.h"
#include "core/GameSceneInitType.h"
#include "core/LLJson.h"
#include "engine/base/Ref.h"

namespace drel {

class LLBattleRole;

using BattleRoles = std::vector<RefPtr<LLBattleRole>>;

class LLBattleManager : public Ref {
public:
    // Never null. `initType` is where the game returns to afterwards.
    static LLBattleManager* create(LLJson answer, eBattleType type, eGameSceneInitType initType);

    LLBattleManager(LLJson answer, eBattleType type, eGameSceneInitType initType);
    ~LLBattleManager() override;

    eBattleType getBattleType() const { return type_; }
    eBattleArea getBattleArea() const { return area_; }
    eGameSceneInitType getGameSceneInitType() const { return initType_; }
    const LLJson& getReceivedValue() const { return answer_; }

    // In the answer's order.
    const BattleRoles& getEnemyArray() const { return enemies_; }
    const BattleRoles& getPlayerArray() const { return players_; }
    int getEnemyMorale() const { return enemyMorale_; }
    int getPlayerMorale() const { return playerMorale_; }

    // Of a fight that the server has decided; false and null otherwise.
    bool getIsWin() const { return isWin_; }
    const LLJson& getRandomSet() const { return randomSet_; }

    // The names of the two sides, in a replay; empty in a fight of another kind.
    std::string getPlayerName() const { return memberIf(type_ == kBattleTypeReplay, "username").toText(); }
    std::string getEnemyName() const { return memberIf(type_ == kBattleTypeReplay, "rivalusername").toText(); }

    // What the feature that starts the fight gives it beside the answer, for its report and its result: the arena's
    // opponent, a tournament's group.
    const LLJson& context() const { return context_; }
    void setContext(LLJson context) { context_ = std::move(context); }

private:
    LLJson memberIf(bool kindHasIt, std::string_view key) const { return kindHasIt ? answer_[key] : LLJson(); }

    LLJson answer_;
    eBattleType type_;
    eGameSceneInitType initType_;
    eBattleArea area_;
    BattleRoles enemies_;
    BattleRoles players_;
    int enemyMorale_ = 0;
    int playerMorale_ = 0;
    bool isWin_ = false;
    LLJson randomSet_;
    LLJson context_;
};

}  // namespace drel
