// Where a new home scene puts the player, for each of its init types.
#pragma once

#include "core/GameSceneInitType.h"

namespace drel {

class LLGameScene;
class LLJson;

// The answer is the one that ended the fight, or null. An unknown type leaves the home screen.
void returnTo(eGameSceneInitType type, LLGameScene& scene, const LLJson& answer);

}  // namespace drel
