#include "app/Features.h"

#include "activity/centre/ActivityScreens.h"
#include "activity/shop/ShopScreens.h"
#include "battle/BattleLink.h"
#include "campaign/adventure/AdventureScreens.h"
#include "campaign/boss/BossScreens.h"
#include "campaign/dungeon/DungeonScreens.h"
#include "campaign/story/CampaignScreens.h"
#include "campaign/trial/TrialScreens.h"
#include "cards/choose/LLBaseReplaceChooseLayer.h"
#include "cards/formation/FormationScreens.h"
#include "cards/growth/GrowthScreens.h"
#include "cards/lists/ListScreens.h"
#include "hub/HubScreens.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "hub/guide/LLGuiderMaskLayer.h"
#include "hub/notice/LLNoticeMgr.h"
#include "platform/login/LoginLink.h"
#include "pvp/hub/PvpScreens.h"
#include "pvp/tournament/TournamentScreens.h"
#include "social/SocialScreens.h"
#include "ui/HubLink.h"
#include "union/UnionScreens.h"
#include "union/war/WarScreens.h"

namespace drel {
namespace {

// The pick-one-card list for a screen of another feature, which decides when the list goes.
class AskingChooser : public LLBaseReplaceChooseLayer {
public:
    AskingChooser(CardArray cards, std::string_view title, Screens::CardConfirm confirm)
        : LLBaseReplaceChooseLayer(std::move(cards), title), confirm_(std::move(confirm)) {}

protected:
    void confirmBtnOnTouched() override {
        if (confirm_(chosenCard())) hub().popLayer();
    }

private:
    Screens::CardConfirm confirm_;
};

// Each feature: the builders, rows and ways back of its screens, and the reports of its fights.
struct Feature {
    void (*addScreens)(Screens& screens);
    void (*linkBattles)(BattleLink& link) = nullptr;
};

constexpr Feature kFeatures[] = {
    {addHubScreens},                                // the home screen and the player's services
    {addFormationScreens},                          // the formation
    {addListScreens},                               // the card lists and the bag
    {addGrowthScreens},                             // the growth of cards
    {addShopScreens},                               // the shops
    {addCampaignScreens, linkCampaignBattles},      // the campaign
    {addDungeonScreens, linkDungeonBattles},        // the dungeons
    {addAdventureScreens, linkAdventureBattles},    // the adventure
    {addTrialScreens, linkTrialBattles},            // the eight-formation trial
    {addBossScreens, linkBossBattles},              // the boss events
    {addActivityScreens},                           // the activity centre
    {addUnionScreens, linkUnionBattles},            // the unions
    {addUnionWarScreens, linkUnionWarBattles},      // the stronghold war
    {addSocialScreens},                             // the world chat, the friends and the message box
    {addPvpScreens, linkPvpBattles},                // the PvP hub: the arena, the ring contest and the mines
    {addTournamentScreens, linkTournamentBattles},  // the tournaments
};

void addScreens(Screens& screens) {
    screens.chooseCard = [](CardArray cards, std::string title, Screens::CardConfirm confirm) {
        hub().pushLayer(drel::create<AskingChooser>(std::move(cards), title, std::move(confirm)));
    };
    for (const Feature& feature : kFeatures) feature.addScreens(screens);
}

void linkBattle(BattleLink& link) {
    link.makeHomeScene = LLGameScene::create;
    link.setGuideStep = [](int step) { guide().setStepIdx(step); };
    link.makeGuideMask = [](std::string_view words, Rect hole, Point talk) {
        LLGuiderMaskLayer* mask = LLGuiderMaskLayer::create();
        mask->setStringForGuide(words);
        mask->setCanTouchRect(hole);
        mask->adjustTalkLayerPos(talk);
        return mask;
    };
    for (const Feature& feature : kFeatures) {
        if (feature.linkBattles) feature.linkBattles(link);
    }
}

void linkLogin(LoginLink& link) {
    // The way in.
    link.makeHomeScene = [](eGameSceneInitType type) { return LLGameScene::create(type); };
    link.chooseActivity = [](int activity) { screens().chooseActivity(activity); };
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
