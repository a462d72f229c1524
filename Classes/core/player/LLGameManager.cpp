#include "core/player/LLGameManager.h"

#include "core/Prompts.h"
#include "core/Singleton.h"
#include "core/player/LLErrorManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Scene.h"

namespace drel {
namespace {

Singleton<LLGameManager> gameManager(Lifetime::launch);

bool isSceneLocked() { return player().getErrorMgr()->getIsDBError(); }

}  // namespace

LLGameManager* LLGameManager::Instance() { return gameManager.get(); }

void LLGameManager::destroyGameManager() { gameManager.destroy(); }

bool LLGameManager::replaceScene(Scene* scene) {
    if (!scene || isSceneLocked()) return false;
    director().replaceScene(scene);
    return true;
}

bool LLGameManager::restartAt(eLoginLayerType step) {
    // Once the card database has failed the scene stays, and so does the player: ending it would leave the screens
    // over an empty player, and its new error manager would let the next scene change run on the broken database.
    if (isSceneLocked() || !makeLoginScene_) return false;
    const Scene* oldScene = director().runningScene();
    if (!replaceScene(makeLoginScene_(step))) return false;

    // The old screens stay until the frame ends, and their timers must not meet a player without a bag.
    if (oldScene) LLErrorManager::pauseGame();
    endLifetime(Lifetime::login);
    return true;
}

void LLGameManager::receivedPlatformLoginout(const Notice& notice) {
    if (!notice.text.empty()) prompts::toast(notice.text);
}

}  // namespace drel
