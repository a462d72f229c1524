#include "desktop/LocalGame.h"

#include "desktop/Folders.h"
#include "engine/base/Random.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"

namespace drel::desktop {
namespace {

struct EmptyApplication : Application {
    bool applicationDidFinishLaunching() override {
        director().replaceScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { director().stopAnimation(); }
    void applicationWillEnterForeground() override { director().startAnimation(); }
};

}  // namespace

LocalGame::LocalGame(GameSettings settings) : settings_(std::move(settings)) {
    if (settings_.seed) setRandomSeed(*settings_.seed);
    Font::setDefault(kDefaultFont);
}

LocalGame::~LocalGame() { shutDown(); }

bool LocalGame::launch(Size frameSize) {
    files::setWritablePath(settings_.home);
    files::setSearchPaths({packFolder()});
    return director().launch(std::make_unique<EmptyApplication>(), frameSize);
}

void LocalGame::shutDown() { director().shutDown(); }

}  // namespace drel::desktop
