#include "desktop/LocalGame.h"

#include <malloc.h>

#include "app/AppDelegate.h"
#include "desktop/Folders.h"
#include "devserver/DevServer.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"

namespace drel::desktop {

namespace {

// The C library gives every thread that allocates a heap of its own, up to eight a core, and keeps each one's freed
// top resident for good: with a worker a core decoding in turns, that alone grew the game by over 2 MB in its first
// hundred fights. A few heaps shared by all the threads cost nothing measurable a frame.
constexpr int kAllocatorHeaps = 4;

}  // namespace

LocalGame::LocalGame(GameSettings settings)
    : settings_(std::move(settings)), home_(settings_.home), host_(settings_.home, settings_.account) {
    mallopt(M_ARENA_MAX, kAllocatorHeaps);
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
