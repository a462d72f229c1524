#include "bench/Figure.h"
#include "bench/LaunchedGame.h"
#include "core/player/LLStateStore.h"
#include "engine/render/Renderer.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "hub/navigation/LLPlayerInfoLayer.h"

namespace drel::bench {
namespace {

const LLPlayerInfoLayer* topBar() {
    for (const Node* child : hub().children()) {
        if (const auto* bar = dynamic_cast<const LLPlayerInfoLayer*>(child)) return bar;
    }
    return nullptr;
}

DREL_FIGURES(HomeScreen) {
    LaunchedGame launched("hub");
    desktop::Driver& driver = launched.driver;

    stateStore().setCanDailyreward(true);
    stateStore().setCanContinuoussign(true);
    stateStore().setCanDailyquest(true);
    director().replaceScene(LLGameScene::create(kSceneInitHome));
    driver.wait(3);
    require(driver.draw() && topBar(), "the home screen is drawn");
    figure("home screen with three glowing boxes", renderer().counters().drawCalls, "draw calls").atMost(20);

    const int before = topBar()->rewrites();
    driver.wait(10);
    figure("top bar in 300 frames without a change", topBar()->rewrites() - before, "rewrites").atMost(0);
}

}  // namespace
}  // namespace drel::bench
