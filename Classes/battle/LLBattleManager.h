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

    // Each is 0 or empty in a fight of another kind.
    int getTaskId() const { return memberIf(isCampaignFight(type_), "taskid").toInt(); }
    int getBTaskId() const { return memberIf(isCampaignFight(type_), "btaskid").toInt(); }
    int getTaskType() const { return memberIf(isCampaignFight(type_), "type").toInt(); }
    int getDungenonsId() const { return memberIf(type_ == kBattleTypeDungeons, "taskid").toInt(); }
    int getPkId() const { return memberIf(isDuel(type_), "pkid").toInt(); }
    int getRobId() const { return memberIf(type_ == kBattleTypeRob, "robid").toInt(); }
    int getMissionId() const { return memberIf(type_ == kBattleTypeAdventure, "missionid").toInt(); }
    int getUnionTaskId() const { return memberIf(type_ == kBattleTypeUnionTask, "taskid").toInt(); }
    int getUnionHeroId() const { return memberIf(type_ == kBattleTypeUnionHero, "targettid").toInt(); }
    int getUnionStrongholdId() const { return memberIf(type_ == kBattleTypeUnionWar, "id").toInt(); }
    int getUnionDevote() const { return memberIf(type_ == kBattleTypeUnionWar, "getdevote").toInt(); }
    int getReplayId() const { return memberIf(type_ == kBattleTypeReplay, "battleid").toInt(); }
    std::string getPlayerName() const { return memberIf(type_ == kBattleTypeReplay, "username").toText(); }
    std::string getEnemyName() const { return memberIf(type_ == kBattleTypeReplay, "rivalusername").toText(); }

    // The arena's opponent and a tournament's group are not in the answer: the screen that starts the fight sets them.
    int getPkRoleID() const { return pkRoleId_; }
    void setPkRoleID(int id) { pkRoleId_ = id; }
    int getGroupId() const { return groupId_; }
    void setGroupId(int id) { groupId_ = id; }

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
    int pkRoleId_ = 0;
    int groupId_ = 0;
};

}  // namespace drel
