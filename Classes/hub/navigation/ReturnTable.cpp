/*
 * Runs the way registered for an init type and does nothing if there is none; the makers keep
 * their arguments by value and reach the hub only when run.
 */
#include "hub/navigation/ReturnTable.h"

#include "hub/LLNavigationLayer.h"

namespace drel {

void returnTo(eGameSceneInitType type, LLGameScene& scene, const LLJson& answer) {
    if (const Screens::Return* go = screens().returnOf(type)) (*go)(scene, answer);
}

Screens::Return returnJump(LLLayerType type) {
    return [type](LLGameScene&, const LLJson&) { hub().jumpToLayer(type); };
}

Screens::Return returnShowing(LLLayerType type, int number) {
    return [type, number](LLGameScene&, const LLJson& answer) { hub().openWithAnswer(type, answer, number); };
}

}  // namespace drel
