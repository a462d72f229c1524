/*
 * Keeps the single launch-long table of battle hooks and leaves a fight through its home scene
 * maker; while that is unset, leaving does nothing.
 */
#include "battle/BattleLink.h"

#include "core/Singleton.h"
#include "core/player/LLGameManager.h"

namespace drel {
namespace {

Singleton<BattleLink> sharedLink(Lifetime::launch);

}  // namespace

BattleLink& battleLink() { return *sharedLink.get(); }

void leaveBattle(eGameSceneInitType initType, const LLJson& answer) {
    if (const auto& makeHomeScene = battleLink().makeHomeScene) {
        LLGameManager::replaceScene(makeHomeScene(initType, answer));
    }
}

}  // namespace drel
