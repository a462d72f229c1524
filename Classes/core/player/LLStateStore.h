// What the hub and several features share during one login: badges, prompts and where a screen opens again. A
// feature keeps its own state with `loginState<T>()`.
#pragma once

#include "core/LLJson.h"
#include "engine/base/Ref.h"

namespace drel {

class LLStateStore : public Ref {
public:
    // Watches for a long absence.
    void startUpdateState();
    void endUpdateState();

    // Moves the task on to `state`, 1 or 2, if it is in the state before.
    void updateTaskGoldValueState(int target, int state);

    // Also needs the prompt to be on in the role's user file.
    bool getShowBindPhone() const;
    void setShowBindPhone(bool show) { showBindPhone_ = show; }

    LLJson getTaskGoldValue() const { return taskGold_; }
    void setTaskGoldValue(LLJson value) { taskGold_ = std::move(value); }

    // Where a screen opens again.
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

private:
    bool showBindPhone_ = false;
    LLJson taskGold_;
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
};

// That of the current player.
LLStateStore& stateStore();

}  // namespace drel
