// The popup that introduces a feature once, when the player's level first opens it, with a way straight there.
#pragma once

#include <optional>

#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class Plist;

class LLFunctionGuiderLayer : public LLAlertLayerNew {
public:
    // For a level with an entry in "funIntro.plist". Marks the level as introduced in the role's user file.
    static LLFunctionGuiderLayer* create(int level) { return drel::create<LLFunctionGuiderLayer>(level); }

    explicit LLFunctionGuiderLayer(int level);

    // The highest level up to the player's that has an entry, unless it has been introduced already.
    static std::optional<int> levelToIntroduce(int playerLevel);

    // Shows the popup of that level, if one is due. For the stage list, as it opens.
    static void showIfDue();

    // Opens the feature of that "gotype" and closes; another number leaves the popup open.
    void goBtnOnTouched(int goType);

private:
    void createGuiderInfo(const Plist& pictures);
};

}  // namespace drel
