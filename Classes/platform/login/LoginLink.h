// What the login screens ask of the layers beside them. The app fills it in where it wires the features together.
#pragma once

#include <functional>
#include <string>

#include "core/GameSceneInitType.h"
#include "core/LLJson.h"

namespace drel {

class Scene;

// An entry that is still empty is passed over.
struct LoginLink {
    // The home scene that the game enters with.
    std::function<Scene*(eGameSceneInitType)> makeHomeScene;
    // The type of the activity that the activity centre opens on, for a home scene that enters it.
    std::function<void(int activity)> chooseActivity;

    // The new-player guide, from the role data of "initrole": where it stands, and its task.
    std::function<void(const LLJson& roleData)> initGuide;
    std::function<unsigned()> guideTask;

    // The stored bulletin: its version ("0" for none), and storing one.
    std::function<std::string()> bulletinVersion;
    std::function<void(const LLJson& bulletin)> saveBulletin;
};

LoginLink& loginLink();

}  // namespace drel
