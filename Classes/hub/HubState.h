// What the hub keeps for the length of a login: the badges of the home screen (the message box's among them) and
// of the chat button, the achievements still to show, and what the bulletin and the settings offer.
#pragma once

#include <utility>

#include "core/LLJson.h"

namespace drel {

// Posted when a "role" record brings achievements, which the hub then holds.
inline constexpr const char* kNoticeNewAchievement = "newAchievment";

class HubState {
public:
    // Badges and prompts.
    int getAchieveNum() const { return achievementBadge_; }
    void setAchieveNum(int value) { achievementBadge_ = value; }
    LLJson getNewAchievement() const { return newAchievement_; }
    void setNewAchievement(LLJson value) { newAchievement_ = std::move(value); }
    int getUnReadNewsCount() const { return unreadNews_; }
    void setUnReadNewsCount(int value) { unreadNews_ = value; }
    int getChatNum() const { return unreadChat_; }
    void setChatNum(int value) { unreadChat_ = value; }
    bool getCanDailyreward() const { return canClaimDailyReward_; }
    void setCanDailyreward(bool value) { canClaimDailyReward_ = value; }
    bool getCanContinuoussign() const { return canSignIn_; }
    void setCanContinuoussign(bool value) { canSignIn_ = value; }
    bool getCanDailyquest() const { return canClaimDailyQuest_; }
    void setCanDailyquest(bool value) { canClaimDailyQuest_ = value; }
    bool getShowNotice() const { return showNotice_; }
    void setShowNotice(bool value) { showNotice_ = value; }
    bool getCanExchangeCode() const { return canExchangeCode_; }
    void setCanExchangeCode(bool value) { canExchangeCode_ = value; }

private:
    int achievementBadge_ = 0;
    LLJson newAchievement_;
    int unreadNews_ = 0;
    int unreadChat_ = 0;
    bool canClaimDailyReward_ = false;
    bool canSignIn_ = false;
    bool canClaimDailyQuest_ = false;
    bool showNotice_ = true;
    bool canExchangeCode_ = true;
};

HubState& hubState();

// Has the "role" record's members that the hub shows read into its state, and the gift codes' switch of the answer
// that enters the game.
void readHubState();

}  // namespace drel
