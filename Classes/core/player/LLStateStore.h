// What the screens remember between their visits during one login: caches, selections and badges.
#pragma once

#include "core/LLJson.h"
#include "core/player/CachedAnswer.h"
#include "core/time/Deadline.h"
#include "engine/base/Ref.h"

namespace drel {

class LLStateStore : public Ref {
public:
    // Watches for a long absence. The countdowns in the caches are deadlines, and need no tick.
    void startUpdateState();
    void endUpdateState();

    // Takes one fight off the dungeon in the cached list.
    void updateDungeonsFightCount(int dungeonId);
    void updateShopGoodsFree(int goodsId, bool isFree);

    // Moves the task on to `state`, 1 or 2, if it is in the state before.
    void updateTaskGoldValueState(int target, int state);

    // Also needs the prompt to be on in the role's user file.
    bool getShowBindPhone() const;
    void setShowBindPhone(bool show) { showBindPhone_ = show; }

    // Cached answers, null until a screen puts one in. The times inside them count down: the dungeons' "time", the
    // card shop's "freetime" (which makes the draw free) and "lasttime", and the VIP mall's "time", which empties the
    // mall's cache once one runs out.
    CachedAnswer& dungeons() { return dungeons_; }
    CachedAnswer& cardShop() { return cardShop_; }
    CachedAnswer& vipMall() { return vipMall_; }
    LLJson getDungeonsValue() const { return dungeons_.get(); }
    void setDungeonsValue(LLJson value) { dungeons_.set(std::move(value)); }
    LLJson getShopRoleValue() const { return cardShop_.get(); }
    void setShopRoleValue(LLJson value) { cardShop_.set(std::move(value)); }
    LLJson getShopItemValue() const { return itemShop_; }
    void setShopItemValue(LLJson value) { itemShop_ = std::move(value); }
    LLJson getTaskGoldValue() const { return taskGold_; }
    void setTaskGoldValue(LLJson value) { taskGold_ = std::move(value); }
    LLJson getVipMallValue() const { return vipMall_.get(); }
    void setVipMallValue(LLJson value) { vipMall_.set(std::move(value)); }

    // What has to be fetched again.
    bool getShouldRequestTaskInfo() const { return shouldRequestTaskInfo_; }
    void setShouldRequestTaskInfo(bool value) { shouldRequestTaskInfo_ = value; }
    bool getShouldRequestDungone() const { return shouldRequestDungeons_; }
    void setShouldRequestDungone(bool value) { shouldRequestDungeons_ = value; }

    // Where a screen opens again.
    int getFightTaskId() const { return nextStage_; }
    void setFightTaskId(int value) { nextStage_ = value; }
    int getDungeonsIdx() const { return dungeonIndex_; }
    void setDungeonsIdx(int value) { dungeonIndex_ = value; }
    int getCampSelIdx() const { return selectedUnit_; }
    void setCampSelIdx(int value) { selectedUnit_ = value; }
    int getSelectedHero() const { return selectedHero_; }
    void setSelectedHero(int value) { selectedHero_ = value; }
    int getLastEvent() const { return lastEvent_; }
    void setLastEvent(int value) { lastEvent_ = value; }
    int getFUNCTION_GUIDER_EID() const { return functionGuideEntry_; }
    void setFUNCTION_GUIDER_EID(int value) { functionGuideEntry_ = value; }

    // Badges and prompts.
    int getAchieveNum() const { return achievementBadge_; }
    void setAchieveNum(int value) { achievementBadge_ = value; }
    LLJson getNewAchievement() const { return newAchievement_; }
    void setNewAchievement(LLJson value) { newAchievement_ = std::move(value); }
    int getChatNum() const { return unreadChat_; }
    void setChatNum(int value) { unreadChat_ = value; }
    bool getCanDailyreward() const { return canClaimDailyReward_; }
    void setCanDailyreward(bool value) { canClaimDailyReward_ = value; }
    bool getCanContinuoussign() const { return canSignIn_; }
    void setCanContinuoussign(bool value) { canSignIn_ = value; }
    bool getCanDailyquest() const { return canClaimDailyQuest_; }
    void setCanDailyquest(bool value) { canClaimDailyQuest_ = value; }
    bool getCanExchangeCode() const { return canExchangeCode_; }
    void setCanExchangeCode(bool value) { canExchangeCode_ = value; }
    bool getIsGetFood() const { return isFoodClaimed_; }
    void setIsGetFood(bool value) { isFoodClaimed_ = value; }
    bool getShowNotice() const { return showNotice_; }
    void setShowNotice(bool value) { showNotice_ = value; }

    // In seconds, counting down to 0.
    int getShakeCD() const { return shakeCoolDown_.secondsLeft(); }
    void setShakeCD(int value) { shakeCoolDown_ = Deadline::in(value); }
    int getBossdateline() const { return bossDeadline_; }
    void setBossdateline(int value) { bossDeadline_ = value; }

private:
    bool showBindPhone_ = false;
    CachedAnswer dungeons_{{{.records = "task/content", .seconds = "time"}}};
    CachedAnswer cardShop_{
        {{.records = "goods", .seconds = "freetime", .raises = "isfree"}, {.records = "goods", .seconds = "lasttime"}}};
    LLJson itemShop_;
    LLJson taskGold_;
    CachedAnswer vipMall_{{{.records = "", .seconds = "time"}}, CachedAnswer::RunOut::drop};
    bool shouldRequestTaskInfo_ = true;
    bool shouldRequestDungeons_ = true;
    int nextStage_ = 30001;
    int dungeonIndex_ = 0;
    int selectedUnit_ = 0;
    int selectedHero_ = 0;
    int lastEvent_ = 0;
    int functionGuideEntry_ = 0;
    int achievementBadge_ = 0;
    LLJson newAchievement_;
    int unreadChat_ = 0;
    bool canClaimDailyReward_ = false;
    bool canSignIn_ = false;
    bool canClaimDailyQuest_ = false;
    bool canExchangeCode_ = true;
    bool isFoodClaimed_ = false;
    bool showNotice_ = true;
    Deadline shakeCoolDown_;
    int bossDeadline_ = 0;
};

// That of the current player.
LLStateStore& stateStore();

}  // namespace drel
