// Where a new home scene puts the player, for each of its init types: the way that a feature has given with
// `Screens::addReturn`, and the ways that many features share.
#pragma once

#include "core/GameSceneInitType.h"
#include "hub/Screens.h"

namespace drel {

class LLGameScene;
class LLJson;

// The answer is the one that ended the fight, or null. A type without a way leaves the home screen.
void returnTo(eGameSceneInitType type, LLGameScene& scene, const LLJson& answer);

// Jumps to the screen, which asks for what it shows.
Screens::Return returnJump(LLLayerType type);

// Opens the screen with the answer that ended the fight, and the number given.
Screens::Return returnShowing(LLLayerType type, int number = 0);

}  // namespace drel
