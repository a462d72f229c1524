// Puts a stand-in in the place of every feature's screen, keeping the ways in that the features gave (their
// requests, gates and routes), what their panel buttons say, the ways back after a fight, and the activity that the
// activity centre opens on.
#pragma once

#include "hub/Screens.h"

namespace drel {

inline void stubScreens(const std::function<Screens::Builder(LLLayerType type)>& stub) {
    const Screens features = screens();
    screens() = {};
    screens().chooseActivity = features.chooseActivity;
    for (int number = 0; number < kLayerTypeCount; ++number) {
        const auto type = static_cast<LLLayerType>(number);
        screens().add(features.entry(type).row, stub(type));
        screens().setPanelStatus(type, features.entry(type).panelStatus);
    }
    for (int number = 0; number < kSceneInitTypeCount; ++number) {
        const auto type = static_cast<eGameSceneInitType>(number);
        if (const Screens::Return* go = features.returnOf(type)) screens().addReturn(type, *go);
    }
}

}  // namespace drel
