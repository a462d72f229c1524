/*
 * Carries the game from launch to end: it picks a layout size, sets up resources and feature
 * links, then shows the login scene. Going to the background stops music and animation and notes
 * the time; coming back restarts them and posts the seconds away. Termination halts requests and
 * sound, ends the shared objects and gives the host its search paths back.
 */
#include "app/AppDelegate.h"

#include <algorithm>
#include <cmath>

#include "app/Features.h"
#include "core/Notices.h"
#include "core/Singleton.h"
#include "core/host/LLResourceHelper.h"
#include "core/host/SoundHelper.h"
#include "core/net/LLRequest.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/picture/Image.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "platform/login/LLLoginScene.h"

namespace drel {
namespace {

constexpr double kFrameInterval = 1.0 / 30;
constexpr Size kDefaultDesign{640, 960};
constexpr Size kExactDesigns[] = {{640, 1136}, {750, 1334}, {768, 1024}};

Scene* makeLoginScene(eLoginLayerType type) { return LLLoginScene::create(type); }

}  // namespace

Size AppDelegate::designSizeFor(Size frame) {
    if (frame.width <= 0 || frame.height <= 0) return kDefaultDesign;
    for (const Size design : kExactDesigns) {
        if (frame.width / frame.height == design.width / design.height) return design;
    }
    // The width stays 640 and the height follows the frame: 1080 x 1920 matches no exact ratio, so
    // it gives 1920 / (1080 / 640), about 1137.8.
    return {kDefaultDesign.width, frame.height / (frame.width / kDefaultDesign.width)};
}

bool AppDelegate::applicationDidFinishLaunching() {
    const Size frame = director().frameSize();
    logInfo("Frame size %d x %d", frame.width, frame.height);
    director().setDesignSize(designSizeFor(frame));
    director().setFrameInterval(kFrameInterval);

    // Saved before the next call changes the paths, since termination puts these back.
    hostSearchPaths_ = files::searchPaths();
    LLResourceHelper::setResourceSearchPath();
    Image::setPvrPremultiplied(true);
    setServerUrl(serverUrl_);
    // The links must be filled before the login scene is made below.
    wireFeatures();

    LLGameManager::Instance()->setLoginSceneMaker(makeLoginScene);
    LLGameManager::replaceScene(makeLoginScene(kLoginLayerInit));
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    SoundHelper::pauseBGM();
    director().stopAnimation();
    leftAt_ = wallClock();
    notices().post(kNoticeWillResignActive);
}

void AppDelegate::applicationWillEnterForeground() {
    director().startAnimation();
    if (player().getBgmState() == kSwitchOn) SoundHelper::resumeBGM();
    notices().post(kNoticeWillEnterForeground);
    // Taking the time out leaves it empty, so a second return without a departure posts no
    // absence. 2.3456 seconds away become "2.345000".
    if (const std::optional<double> leftAt = std::exchange(leftAt_, std::nullopt)) {
        // Whole milliseconds, in seconds. A clock set back meanwhile would hand the countdowns time back: such an
        // absence counts as none.
        const double milliseconds = std::trunc(std::max(wallClock() - *leftAt, 0.0) * 1000);
        notices().post(kNoticeDidBecomeActive, {.text = strf("%f", milliseconds / 1000.0)});
    }
}

void AppDelegate::applicationWillTerminate() {
    HttpClient::shared().cancelAll();
    SoundHelper::stopBGM();
    SoundHelper::stopAllEffect();

    // A destructor may call a shared object back into being.
    do {
        // Each pass drains the pool, then tries to end the login's objects; the launch's are tried
        // only once the login has none left to end.
        AutoreleasePool::drain();
    } while (endLifetime(Lifetime::login) || endLifetime(Lifetime::launch));
    files::setSearchPaths(hostSearchPaths_);
}

}  // namespace drel
