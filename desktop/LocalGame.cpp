#include "desktop/LocalGame.h"

#include "app/AppDelegate.h"
#include "desktop/Folders.h"
#include "devserver/DevServer.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"

namespace drel::desktop {

LocalGame::LocalGame(GameSettings settings)
    : settings_(std::move(settings)), home_(settings_.home), host_(settings_.home, settings_.account) {
    if (settings_.seed) setRandomSeed(*settings_.seed);
    Font::setDefault(kDefaultFont);
    if (!settings_.serverUrl.empty()) return;
    devServer_ = std::make_unique<server::DevServer>(server::Options{.homeFolder = settings_.home + "/server/",
                                                                     .packFolder = packFolder(),
                                                                     .profile = settings_.profile,
                                                                     .seed = settings_.seed});
    settings_.serverUrl = devServer_->start();
}

LocalGame::~LocalGame() { shutDown(); }

bool LocalGame::launch(Size frameSize) {
    return director().launch(std::make_unique<AppDelegate>(settings_.serverUrl), frameSize);
}

void LocalGame::shutDown() { director().shutDown(); }

}  // namespace drel::desktop
