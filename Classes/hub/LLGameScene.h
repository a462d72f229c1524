// The home scene. It is made anew after the login and after every fight, and puts the player back where that began.
#pragma once

#include <string>

#include "core/GameSceneInitType.h"
#include "core/LLJson.h"
#include "engine/scene/Scene.h"

namespace drel {

class LLNavigationLayer;

class LLGameScene : public Scene {
public:
    static LLGameScene* create(eGameSceneInitType type, LLJson answer = {});

    LLGameScene(eGameSceneInitType type, const LLJson& answer);
    ~LLGameScene() override;

    // A second text before the first has shown replaces it.
    void showMsgBarDelay(std::string text);
    void showBossRewardDelay(const LLJson& answer);
    void toActivilayer();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showBossReward(const LLJson& goods);

    RefPtr<LLNavigationLayer> hub_;
};

}  // namespace drel
