// How every test enters the game.

#include "core/net/Server.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "devserver/DevServer.h"
#include "model/card/LLCardDataFactory.h"
#include "tests/support/Tester.h"

namespace drel {
namespace {

constexpr int kServerId = 1;

bool enterWith(const LLJson& roleData) {
    if (!LLCardDataFactory::Instance()->loadCardJsonDB()) return false;
    LLGameManager::init();
    LLGameManager::Instance()->refreshPlayerInfo(roleData);
    LLGameManager::initCampData(roleData["troop"], roleData["battle"], roleData["godanimal"]);
    return LLAccount::Instance()->init(player().getRoleId(), kServerId);
}

}  // namespace

void Tester::logIn(Profile profile, Here here) {
    devServer().setProfile(profile);
    LLAccount::Instance()->setServiceId(kServerId);
    bool entered = false;
    Server gameServer;
    gameServer.call("initrole").silently().then([&](LLJson answer) { entered = enterWith(answer["roledata"]); });
    driver.settle();
    if (!entered) giveUp("The login failed: " + wire.answered("initrole").write().substr(0, 200), here);
}

}  // namespace drel
