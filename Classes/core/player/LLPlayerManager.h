// The logged-in player as the client knows it, and the owner of the bag, the formation and the login's managers.
#pragma once

#include <string>
#include <vector>

#include "core/player/Country.h"
#include "core/store/LocalStore.h"
#include "engine/base/Ref.h"

namespace drel {

class LLBaseCardData;
class LLCamp;
class LLErrorManager;
class LLPackage;
class LLRechargeMgr;

class LLPlayerManager : public Ref {
public:
    static constexpr int kFullFood = 100;
    static constexpr int kSecondsPerFood = 600;

    // After a restart, the next call makes a fresh player.
    static LLPlayerManager* shareMgr();
    static void destoryManager();

    LLPlayerManager();

    // Null until the player has entered a server.
    LLPackage* getPackage() const { return package_; }
    void setPackage(RefPtr<LLPackage> package) { package_ = std::move(package); }
    LLCamp* getCamp() const { return camp_; }
    void setCamp(RefPtr<LLCamp> camp) { camp_ = std::move(camp); }

    LLErrorManager* getErrorMgr() const { return errors_; }
    LLRechargeMgr* getRecharger() const { return recharger_; }

    // The level only rises. A rise is reported to the channel, and the horses follow it.
    int getLevel() const { return level_; }
    void setLevel(int level);

    // How many formation units may hold a general, and the level that opens a unit (counted from 1).
    int getCanFightCount() const;
    static int minRoleLvOfUnlockCampLoc(int unit);

    // Food grows back while it is below `kFullFood`; only the server gives more.
    int getFood() const { return food_; }
    void setFood(int food);
    int getFoodRegainSec() const { return foodRegainSeconds_; }
    void setFoodRegainSec(int seconds) { foodRegainSeconds_ = seconds; }

    // The sound switches are read from the local store on first use; setting one doesn't store it.
    eSwitchState getBgmState();
    void setBgmState(eSwitchState state) { bgmState_ = state; }
    eSwitchState getEffState();
    void setEffState(eSwitchState state) { effectState_ = state; }
    eSwitchState getAnimationState() const;
    void setAnimationState(eSwitchState state);

    // The new-player guide says when it starts and ends.
    bool shouldRunGuider() const { return isGuideRunning_; }
    void setGuideRunning(bool running) { isGuideRunning_ = running; }

    // The running scene has at most one waiting layer.
    static void waitingLayerShow();
    static void waitingLayerHidden();
    // Whether the running scene shows it: some request is out.
    static bool isWaiting();

    // Takes the cards, up to the first null, out of the bag for their price.
    void sellCard(std::vector<RefPtr<LLBaseCardData>> cards);

    // Who the player is.
    unsigned getRoleId() const { return roleId_; }
    void setRoleId(unsigned value) { roleId_ = value; }
    const std::string& getName() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }
    eCountryType getCountry() const { return country_; }
    void setCountry(eCountryType value) { country_ = value; }
    const std::string& getFactionName() const { return factionName_; }
    void setFactionName(std::string value) { factionName_ = std::move(value); }
    int getExp() const { return exp_; }
    void setExp(int value) { exp_ = value; }
    int getNextExp() const { return nextExp_; }
    void setNextExp(int value) { nextExp_ = value; }
    int getVipLv() const { return vipLevel_; }
    void setVipLv(int value) { vipLevel_ = value; }
    int getVipSource() const { return vipPoints_; }
    void setVipSource(int value) { vipPoints_ = value; }
    int getNextVipSource() const { return nextVipPoints_; }
    void setNextVipSource(int value) { nextVipPoints_ = value; }

    // What the player can spend, and what more food costs today.
    int getCopper() const { return copper_; }
    void setCopper(int value) { copper_ = value; }
    int getGold() const { return gold_; }
    void setGold(int value) { gold_ = value; }
    int getExploitValue() const { return exploit_; }
    void setExploitValue(int value) { exploit_ = value; }
    int getBuyFoodTimes() const { return foodPurchasesLeft_; }
    void setBuyFoodTimes(int value) { foodPurchasesLeft_ = value; }
    int getGoldOfBuyFood() const { return goldPerFoodPurchase_; }
    void setGoldOfBuyFood(int value) { goldPerFoodPurchase_ = value; }

    // What the screens have to fetch or to point out.
    bool getIsFinishLoadCamp() const { return isCampLoaded_; }
    void setIsFinishLoadCamp(bool value) { isCampLoaded_ = value; }
    bool getShouldReloadRoleCard() const { return shouldReloadRoleCards_; }
    void setShouldReloadRoleCard(bool value) { shouldReloadRoleCards_ = value; }
    bool getShouldReloadEquipCard() const { return shouldReloadEquipCards_; }
    void setShouldReloadEquipCard(bool value) { shouldReloadEquipCards_ = value; }
    bool getShouldReloadItems() const { return shouldReloadItems_; }
    void setShouldReloadItems(bool value) { shouldReloadItems_ = value; }
    bool getShouldShowNotice() const { return shouldShowNotice_; }
    void setShouldShowNotice(bool value) { shouldShowNotice_ = value; }
    bool getIsUpPlayerLv() const { return levelRaised_; }
    void setIsUpPlayerLv(bool value) { levelRaised_ = value; }

private:
    void tickFood();
    void creditFood(int secondsAway);

    RefPtr<LLRechargeMgr> recharger_;
    RefPtr<LLErrorManager> errors_;
    RefPtr<LLPackage> package_;
    RefPtr<LLCamp> camp_;

    int level_ = 1;
    bool wasLevelSet_ = false;
    int food_ = 0;
    int foodRegainSeconds_ = 0;
    eSwitchState bgmState_ = kSwitchUnread;
    eSwitchState effectState_ = kSwitchUnread;
    bool isGuideRunning_ = false;

    unsigned roleId_ = 0;
    std::string name_ = "暂未取名";
    eCountryType country_ = kCountryNone;
    std::string factionName_;
    int exp_ = 0;
    int nextExp_ = 0;
    int vipLevel_ = 0;
    int vipPoints_ = 0;
    int nextVipPoints_ = 0;
    int copper_ = 0;
    int gold_ = 0;
    int exploit_ = 0;
    int foodPurchasesLeft_ = 2;
    int goldPerFoodPurchase_ = 50;
    bool isCampLoaded_ = false;
    bool shouldReloadRoleCards_ = true;
    bool shouldReloadEquipCards_ = true;
    bool shouldReloadItems_ = true;
    bool shouldShowNotice_ = true;
    bool levelRaised_ = false;
};

inline LLPlayerManager& player() { return *LLPlayerManager::shareMgr(); }

}  // namespace drel
