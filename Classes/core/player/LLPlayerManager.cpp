/*
 * Keeps the login's one player and does what plain fields can't: level rises, food that grows
 * back, sound switches, card sales and the waiting layer. The food changes only through `setFood`,
 * which starts or cancels a one-second timer. `tickFood` counts down on that timer, and
 * `creditFood` makes up for the time in the background. All three share `foodRegainSeconds_`.
 */
#include "core/player/LLPlayerManager.h"

#include <algorithm>

#include "core/Arithmetic.h"
#include "core/LLJson.h"
#include "core/Notices.h"
#include "core/Prompts.h"
#include "core/Singleton.h"
#include "core/player/LLErrorManager.h"
#include "core/store/LLAccount.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "model/card/LLBaseCardData.h"
#include "model/card/LLPackage.h"
#include "platform/login/LLLoginManager.h"
#include "platform/pay/LLRechargeMgr.h"

namespace drel {
namespace {

constexpr const char* kFoodTimer = "food";
constexpr int kWaitingLayerTag = 1000;
constexpr int kWaitingLayerZ = 1000;

// The level that opens each formation unit.
constexpr int kUnitLevels[] = {1, 1, 9, 17, 25, 33};

Singleton<LLPlayerManager> currentPlayer(Lifetime::login);

// Reads the store only while the state is unread. Any number but `kSwitchOff` counts as on.
eSwitchState readSwitch(eSwitchState& state, ekeyName key) {
    if (state == kSwitchUnread) state = leadingInt(getStringForKey(key)) == kSwitchOff ? kSwitchOff : kSwitchOn;
    return state;
}

}  // namespace

LLPlayerManager* LLPlayerManager::shareMgr() { return currentPlayer.get(); }

void LLPlayerManager::destoryManager() { currentPlayer.destroy(); }

LLPlayerManager::LLPlayerManager() : recharger_(create<LLRechargeMgr>()), errors_(create<LLErrorManager>()) {
    notices().observe(*this, kNoticeDidBecomeActive, [this](const Notice& away) { creditFood(leadingInt(away.text)); });
}

void LLPlayerManager::setLevel(int level) {
    // The first call only tells the level the player already had, so it isn't logged, even when it
    // returns early below. A first 12 and then 13 logs only 13.
    const bool wasLevelSet = std::exchange(wasLevelSet_, true);
    if (level <= level_) return;
    // Leaving level 1 doesn't raise the flag, since a fresh player starts there and the first
    // record lifts it.
    if (level_ > 1) levelRaised_ = true;
    level_ = level;
    if (wasLevelSet) LLLoginManager::roleLevelLog(level, LLAccount::Instance()->getServiceId());
    if (package_) package_->adjustAllHorseLevelByPlayerLv(level);
}

int LLPlayerManager::getCanFightCount() const {
    // Level 8 gives 2 units, level 9 gives 3.
    return static_cast<int>(std::ranges::count_if(kUnitLevels, [this](int level) { return level <= level_; }));
}

int LLPlayerManager::minRoleLvOfUnlockCampLoc(int unit) {
    return unit >= 1 && unit <= std::ssize(kUnitLevels) ? kUnitLevels[unit - 1] : 1;
}

void LLPlayerManager::setFood(int food) {
    food_ = std::max(food, 0);
    if (food_ >= kFullFood) {
        scheduler().cancel(*this, kFoodTimer);
        foodRegainSeconds_ = 0;
    } else if (!scheduler().isScheduled(*this, kFoodTimer)) {
        // Seconds already set, as by the server, are kept; only a spent countdown starts over.
        if (foodRegainSeconds_ <= 0) foodRegainSeconds_ = kSecondsPerFood;
        scheduler().every(
            *this, kFoodTimer, 1, [this] { tickFood(); }, Pace::real);
    }
}

void LLPlayerManager::tickFood() {
    if (foodRegainSeconds_ <= 0) {
        setFood(food_ + 1);
        // `setFood` has just cancelled the timer and cleared the seconds, which must stay 0.
        if (food_ >= kFullFood) return;
        foodRegainSeconds_ = kSecondsPerFood;
    }
    --foodRegainSeconds_;
}

void LLPlayerManager::creditFood(int secondsAway) {
    secondsAway = std::max(secondsAway, 0);
    int points = secondsAway / kSecondsPerFood;
    // Whole periods became points above; the rest shortens the countdown. With 100 seconds left,
    // 1300 away give 2 points and a countdown of 0, so a third point falls due and 600 seconds
    // start.
    foodRegainSeconds_ = std::max(foodRegainSeconds_, 0) - secondsAway % kSecondsPerFood;
    if (foodRegainSeconds_ <= 0) {
        foodRegainSeconds_ += kSecondsPerFood;
        ++points;
    }
    // Food above `kFullFood` is kept, not cut down to it.
    setFood(food_ >= kFullFood ? food_ : std::min(food_ + points, kFullFood));
}

eSwitchState LLPlayerManager::getBgmState() { return readSwitch(bgmState_, kKeyBgmState); }

eSwitchState LLPlayerManager::getEffState() { return readSwitch(effectState_, kKeyEffState); }

eSwitchState LLPlayerManager::getAnimationState() const { return LLAccount::Instance()->getAnimationState(); }

void LLPlayerManager::setAnimationState(eSwitchState state) { LLAccount::Instance()->setAnimationState(state); }

// The list is a copy, since the caller's may be the bag's own.
void LLPlayerManager::sellCard(std::vector<RefPtr<LLBaseCardData>> cards) {
    for (const LLBaseCardData* card : cards) {
        if (!card || !package_) return;
        // The price is added before the card leaves the bag.
        copper_ = plus(copper_, card->sellPrice());
        package_->removeCard(card->getIdInPackage());
    }
}

void LLPlayerManager::waitingLayerShow() {
    Scene* scene = director().runningScene();
    if (scene && !scene->childWithTag(kWaitingLayerTag)) {
        scene->addChild(prompts::makeWaitingLayer(), kWaitingLayerZ, kWaitingLayerTag);
    }
}

bool LLPlayerManager::isWaiting() {
    const Scene* scene = director().runningScene();
    return scene && scene->childWithTag(kWaitingLayerTag);
}

void LLPlayerManager::waitingLayerHidden() {
    // Shows aren't counted: one hide ends them all.
    if (Scene* scene = director().runningScene()) scene->removeChildWithTag(kWaitingLayerTag);
}

}  // namespace drel
