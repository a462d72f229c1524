/*
 * Sets up the home scene around a new hub, lets returnTo place the player by the init type, and
 * starts the music. Messages and boss rewards appear after short delays.
 */
#include "hub/LLGameScene.h"

#include "core/host/SoundHelper.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "hub/LLNavigationLayer.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "hub/navigation/ReturnTable.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLUseItemRetAlertLayer.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

constexpr double kMessageDelay = 0.8;
constexpr double kBossRewardDelay = 0.2;

}  // namespace

LLGameScene* LLGameScene::create(eGameSceneInitType type, LLJson answer) {
    return drel::create<LLGameScene>(type, answer);
}

LLGameScene::LLGameScene(eGameSceneInitType type, const LLJson& answer) {
    setTag(kSceneTagHome);
    // The old hub must go first: shareNav() would give it again, and its build() would return
    // false and leave its old screen up.
    LLNavigationLayer::destroyLayer();
    hub_ = LLNavigationLayer::shareNav();
    hub_->build();
    // Needs the hub built, because a jump loads nothing while the hub has no container.
    returnTo(type, *this, answer);

    SoundHelper::stopBGM();
    LLTools::playMusic("bgm_1.mp3");
    addChild(hub_);
}

LLGameScene::~LLGameScene() {
    // If the next home scene already exists, the shared hub is that scene's, and must survive this
    // destructor.
    if (hub_->isShared()) LLNavigationLayer::destroyLayer();
}

void LLGameScene::onEnter() { hub_->openShowAchievenemt(); }

void LLGameScene::onExit() {
    if (hub_->isShared() && guide().isGuiding()) guide().clearMaskLayer();
}

void LLGameScene::showMsgBarDelay(std::string text) {
    after("message", kMessageDelay, [text = std::move(text)] { LLTools::showAlertBar(text); });
}

void LLGameScene::showBossRewardDelay(const LLJson& answer) {
    if (answer["goods"].empty()) return;
    ui::prepareRewards(ui::rewardCards(answer["goods"]));
    // The goods are captured by value, since the answer is only a reference and may be gone when
    // the delay ends.
    after("reward", kBossRewardDelay, [this, goods = answer["goods"]] { showBossReward(goods); });
}

void LLGameScene::showBossReward(const LLJson& goods) {
    const CardArray cards = ui::rewardCards(goods);
    if (cards.empty()) return;
    ui::showRewards(cards);
    player().setShouldReloadRoleCard(true);
    player().setShouldReloadEquipCard(true);
}

void LLGameScene::toActivilayer() { hub_->jumpToLayer(kLayerActivity); }

}  // namespace drel
