#include "app/Features.h"

#include "battle/BattleLink.h"
#include "cards/formation/FormationScreens.h"
#include "cards/lists/ListScreens.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "hub/guide/LLGuiderMaskLayer.h"
#include "hub/home/LLHomeLayer.h"
#include "hub/notice/LLNoticeMgr.h"
#include "platform/login/LoginLink.h"
#include "ui/HubLink.h"

namespace drel {
namespace {

void addScreens(Screens& screens) {
    // The home screen and the player's services.
    screens.add(kLayerHome, LLHomeLayer::create);

    // The formation.
    addFormationScreens(screens);

    // The card lists and the bag.
    addListScreens(screens);

    // The growth of cards.

    // The shops.

    // The campaign.
}

void linkBattle(BattleLink& link) {
    link.makeHomeScene = LLGameScene::create;
    link.finishBattleGuiderStep = [](int stageId) { guide().finishBattleGuiderStep(stageId); };
    link.setGuideStep = [](int step) { guide().setStepIdx(step); };
    link.makeGuideMask = [](std::string_view words, Rect hole, Point talk) {
        LLGuiderMaskLayer* mask = LLGuiderMaskLayer::create();
        mask->setStringForGuide(words);
        mask->setCanTouchRect(hole);
        mask->adjustTalkLayerPos(talk);
        return mask;
    };
}

void linkLogin(LoginLink& link) {
    // The way in.
    link.makeHomeScene = [](eGameSceneInitType type) { return LLGameScene::create(type); };
    link.initGuide = [](const LLJson& roleData) { guide().initGameGuiderTaskId(roleData); };
    link.guideTask = [] { return guide().getGuideTaskId(); };
    link.bulletinVersion = LLNoticeMgr::localNoticeVersion;
    link.saveBulletin = [](const LLJson& bulletin) { LLNoticeMgr::saveNoticeJsonValue(bulletin); };
}

void linkToolkit(ui::HubLink& link) {
    link.runGuide = [] { guide().runGuider(); };
    link.openGuardianBeasts = [] { hub().jumpToLayer(kLayerGodAnimal); };
}

}  // namespace

void wireFeatures() {
    linkBattle(battleLink());
    linkToolkit(ui::hubLink());
    linkLogin(loginLink());
    addScreens(screens());
}

}  // namespace drel
