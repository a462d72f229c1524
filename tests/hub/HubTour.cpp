#include "core/player/LLPlayerManager.h"
#include "core/player/LLStateStore.h"
#include "hub/LLNavigationLayer.h"
#include "hub/guide/LLGuiderMaskLayer.h"
#include "hub/home/LLHomeLayer.h"
#include "tests/support/Tour.h"

namespace drel {

DREL_TOUR(Hub) {
    logIn();
    wait(4);
    screenshot("home");

    tap("nav_task.png");
    wait(0.3);
    screenshot("hub_campaign_panel");
    tap("nav_pvp.png");
    wait(0.3);
    screenshot("hub_pvp_panel");
    tap("nav_home_h.png");

    stateStore().setCanDailyreward(true);
    stateStore().setCanContinuoussign(true);
    stateStore().setCanDailyquest(true);
    stateStore().setAchieveNum(3);
    player().setUnReadNewsCount(12);
    player().setVipLv(0);
    hub().addNewLayer(kLayerHome, LLHomeLayer::create());
    wait(2);
    screenshot("home_with_news");
}

DREL_TOUR(GuideMask) {
    logIn();
    LLGuiderMaskLayer* mask = LLGuiderMaskLayer::create();
    mask->setStringForGuide("主公,黄巾军已兵临城下,请点击征战,随我一同出城迎敌吧!");
    mask->setCanTouchRect(rectOf("nav_task.png"));
    hub().addChild(mask, 100);
    screenshot("guide_mask");
    mask->removeFromParent();

    LLGuiderMaskLayer2* opening = LLGuiderMaskLayer2::create();
    opening->setStringForGuide("开始进入三国世界...");
    hub().addChild(opening, 100);
    screenshot("guide_words");
}

}  // namespace drel
