// How every test enters the game.

#include "core/net/Server.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "devserver/DevServer.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "model/card/LLCardDataFactory.h"
#include "tests/support/Tester.h"

namespace drel {
namespace {

constexpr int kServerId = 1;

// Takes the role data into the game's managers, with the card data loaded first. The account comes
// last, since it needs the role id of the player whom `refreshPlayerInfo` has filled in. False
// means that the card data or the account failed.
bool enterWith(const LLJson& roleData) {
    if (!LLCardDataFactory::Instance()->loadCardJsonDB()) return false;
    LLGameManager::init();
    LLGameManager::Instance()->refreshPlayerInfo(roleData);
    LLGameManager::initCampData(roleData["troop"], roleData["battle"], roleData["godanimal"]);
    guide().initGameGuiderTaskId(roleData);
    return LLAccount::Instance()->init(player().getRoleId(), kServerId);
}

}  // namespace

void Tester::logIn(Profile profile, Here here) {
    // Must come before the request, whose answer depends on the profile.
    devServer().setProfile(profile);
    LLAccount::Instance()->setServiceId(kServerId);
    bool entered = false;
    Server gameServer;
    gameServer.call("initrole").silently().then([&](LLJson answer) { entered = enterWith(answer["roledata"]); });
    // The callback runs while this settles, so `entered` and `gameServer` are still alive then. It
    // stays false when no answer comes.
    driver.settle();
    if (!entered) giveUp("The login failed: " + wire.answered("initrole").write().substr(0, 200), here);
    LLGameManager::replaceScene(LLGameScene::create(kSceneInitHome));
    driver.settle();
}

void Tester::open(LLLayerType type) {
    hub().jumpToLayer(type);
    driver.settle();
}

}  // namespace drel
