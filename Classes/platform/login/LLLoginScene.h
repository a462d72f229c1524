// The first scene of the game, and the scene of every return to the login screens.
#pragma once

#include "core/player/LLGameManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "ui/effect/SheetHold.h"

namespace drel {

class LLLoginScene : public Scene {
public:
    using eLayerType = eLoginLayerType;

    // The asset check at launch, or the step that a restart goes back to. A type without a layer shows none.
    static LLLoginScene* create(eLayerType type = kLoginLayerInit) { return drel::create<LLLoginScene>(type); }

    explicit LLLoginScene(eLayerType type);
    ~LLLoginScene() override;
};

// A splash of the publisher's logo, which then makes way for the login scene.
class LLStartScene : public Scene {
public:
    static LLStartScene* create() { return drel::create<LLStartScene>(); }

    LLStartScene();
};

class LLStartLayer : public Layer {
public:
    static constexpr int kFrames = 17;
    static constexpr double kFrameSeconds = 0.1;

    static LLStartLayer* create() { return drel::create<LLStartLayer>(); }

    LLStartLayer();

protected:
    void onExit() override;

private:
    ui::SheetHold frames_{"splashlogo"};
};

}  // namespace drel
