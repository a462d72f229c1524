/*
 * Builds the opening scenes. The splash plays the logo's animation and then replaces itself with
 * the login scene, which settles the music and puts up the one layer that its type calls for. The
 * update step is given a callback that adds the SDK login to the same scene, so the steps follow
 * each other without a change of scene.
 */
#include "platform/login/LLLoginScene.h"

#include "core/host/SoundHelper.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Log.h"
#include "engine/picture/TextureCache.h"
#include "engine/scene/Director.h"
#include "platform/login/LLInitLayer.h"
#include "platform/login/LLLoginLayer.h"
#include "platform/login/LLSdkLoginLayer.h"
#include "platform/update/LLUpdateLayer.h"
#include "ui/effect/AnimationHelper.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr const char* kLoginMusic = "bgm_1.mp3";

Layer* makeLayer(eLoginLayerType type) {
    switch (type) {
        case kLoginLayerInit: return LLInitLayer::create();
        case kLoginLayerUpdate:
            // Once the packages are in, the channel's login follows.
            return LLUpdateLayer::create([](Node& scene) {
                if (LLSdkLoginLayer* login = LLSdkLoginLayer::create()) {
                    // The layer joins the scene before the login begins, since finishLogin needs a
                    // parent to hand over to the server list.
                    scene.addChild(login);
                    login->beginLogin();
                }
            });
        case kLoginLayerSdkLogin:
            if (LLSdkLoginLayer* layer = LLSdkLoginLayer::create()) {
                layer->beginLogin();
                return layer;
            }
            break;
        case kLoginLayerServer: return LLLoginLayer::create();
    }
    // Reached by a type without a case and by an SDK login layer that couldn't be created: the
    // scene then holds an empty layer.
    return Layer::create();
}

}  // namespace

LLLoginScene::LLLoginScene(eLayerType type) {
    player();  // the screens that follow need it, and the state store's clock starts with it
    setTag(kSceneTagLogin);
    // Stops the earlier scene's music even when the player has music switched off; only the login
    // music depends on the switch.
    SoundHelper::stopBGM();
    if (player().getBgmState() == kSwitchOn) SoundHelper::playBGM(kLoginMusic, true);
    logInfo("The login scene starts at layer type %d", static_cast<int>(type));
    if (Layer* layer = makeLayer(type)) addChild(layer);
}

LLLoginScene::~LLLoginScene() { textureCache().trim(); }

LLStartScene::LLStartScene() {
    if (LLStartLayer* layer = LLStartLayer::create()) addChild(layer);
}

LLStartLayer::LLStartLayer() {
    auto* logo = ui::picture("splashlogo_1.png").centered().in(this);
    // 17 frames of 0.1 s make 1.7 s of splash. The scene change stands last in the sequence
    // because it replaces the scene that this layer belongs to.
    logo->run(sequence(AnimationHelper::createAnimate("splashlogo_", 1, kFrames, kFrameSeconds),
                       call([] { director().replaceScene(LLLoginScene::create()); })));
}

void LLStartLayer::onExit() {
    Layer::onExit();
    textureCache().trim();
}

}  // namespace drel
