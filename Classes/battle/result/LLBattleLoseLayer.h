// The screen after a lost fight: what a duel still gave, or else the ways to grow stronger.
#pragma once

#include "battle/result/ResultScreen.h"

namespace drel {

class LLBattleLoseLayer : public ResultScreen {
public:
    static LLBattleLoseLayer* create(eBattleType type, eGameSceneInitType initType, LLJson answer);

    LLBattleLoseLayer(eBattleType type, eGameSceneInitType initType, LLJson answer);

private:
    Node* addDuelGain(std::string_view caption, std::string_view key, float top);
    void addShortcuts(float top);
    void onBackTouch();
};

}  // namespace drel
