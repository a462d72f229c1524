#include "engine/scene/Director.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>

#include "engine/base/Lasting.h"
#include "engine/base/Workers.h"
#include "engine/input/Input.h"
#include "engine/io/HttpClient.h"
#include "engine/picture/PictureForecast.h"
#include "engine/picture/PixelMemory.h"
#include "engine/picture/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/time/Motion.h"
#include "engine/time/Scheduler.h"

namespace drel {
namespace {

// A longer gap means that the process was suspended without notice; catching up on all of it would freeze the game.
constexpr double kLongestFrame = 5;

#if defined(__GLIBC__)
constexpr int kOwnMappingFrom = 128 * 1024;  // glibc's own first threshold
#endif

}  // namespace

Director& director() { return lasting<Director>(); }

Size winSize() { return director().designSize(); }

bool Director::launch(std::unique_ptr<Application> application, Size frameSize) {
#if defined(__GLIBC__)
    // Pictures, their files and sheets are made on workers and freed on the main thread. Once such a block has been
    // freed, glibc would raise its thresholds: blocks of that size would no longer get mappings of their own, and a
    // worker's heap would keep up to 64 MB free at its top, which trimming doesn't reach. Fixed, each large block
    // goes back to the system as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
    application_ = std::move(application);
    frameSize_ = designSize_ = frameSize;
    startAnimation();
    return application_->applicationDidFinishLaunching();
}

void Director::shutDown() {
    input().reset();
    nextScene_.reset();
    switchToNextScene();
    nextScene_.reset();
    AutoreleasePool::drain();
    if (application_) application_->applicationWillTerminate();
    application_.reset();
    HttpClient::shared().cancelAll();
    scheduler().reset();
    notices().reset();
    frameCache().removeAll();
    textureCache().removeAll();
    pictureForecast().forgetLearned();
    renderer().releaseContext();
    AutoreleasePool::drain();
    workers::shutDown();
    pixelMemory::releaseKept();
    // The allocator keeps the small blocks that the game freed for its next use, but a host may keep the process long
    // after the game has shut down: give them back.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Director::enterBackground() {
    input().touches().cancelAll();
    if (application_) application_->applicationDidEnterBackground();
}

void Director::enterForeground() {
    if (application_) application_->applicationWillEnterForeground();
}

// While stopped the host may have shown nothing, or something else.
void Director::startAnimation() {
    animating_ = true;
    lastFrame_.reset();
    forgetFrame();
}

bool Director::runFrame() {
    if (!animating_) return false;
    step();
    return draw();
}

void Director::step() {
    if (!animating_) return;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = lastFrame_ ? std::chrono::duration<double>(now - *lastFrame_).count() : 0;
    lastFrame_ = now;
    update(std::min(seconds, kLongestFrame));
}

// The pool is drained between the steps, so that what one step removed is gone before the next can call it.
void Director::update(double seconds) {
    if (!animating_) return;
    AutoreleasePool::drain();
    HttpClient::shared().deliverAnswers();
    performances().update(seconds * scheduler().timeScale());
    AutoreleasePool::drain();
    scheduler().update(seconds);
    if (nextScene_) switchToNextScene();
    for (const std::function<void()>& work : std::exchange(endOfUpdate_, {})) work();
    AutoreleasePool::drain();
}

bool Director::draw() {
    if (!(frameSize_.width > 0 && frameSize_.height > 0)) return false;
    renderer().beginFrame(viewport(), {{}, designSize_});
    visitScene();
    return renderer().endFrame();
}

bool Director::frameChanged() {
    if (!(frameSize_.width > 0 && frameSize_.height > 0)) return false;
    return renderer().wouldChange(viewport(), {{}, designSize_}, [this] { visitScene(); });
}

void Director::visitScene() {
    if (!scene_) return;
    scene_->visit(renderer(), {});
}

void Director::forgetFrame() { renderer().forgetShownFrame(); }

void Director::contextLost() { renderer().contextLost(); }

void Director::setSurfaceKeepsFrame(bool keeps) { renderer().setSurfaceKeepsFrame(keeps); }

const std::vector<Rect>& Director::changedRects() const {
    if (!renderer().drewWhole()) return renderer().changedRects();
    surfaceRect_.assign(1, Rect({}, frameSize_));
    return surfaceRect_;
}

// The letterbox's bars may have grown where the picture stays the same.
void Director::setFrameSize(Size size) {
    if (size != frameSize_) forgetFrame();
    frameSize_ = size;
}

Rect Director::viewport() const {
    const float scale = std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    const Size size(std::round(designSize_.width * scale), std::round(designSize_.height * scale));
    return {{std::floor((frameSize_.width - size.width) / 2), std::floor((frameSize_.height - size.height) / 2)}, size};
}

Point Director::toDesign(Point pixel) const {
    const Rect view = viewport();
    if (view.isEmpty()) return {};
    return designSize_.at({(pixel.x - view.x) / view.width, (frameSize_.height - pixel.y - view.y) / view.height});
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    nextScene_ = scene;
    if (!scene_) switchToNextScene();
}

// The old scene is destroyed before the new one enters, so that its destructors can't undo what the new one sets up.
void Director::switchToNextScene() {
    const RefPtr<Scene> next = std::exchange(nextScene_, nullptr);
    const bool replacing = scene_ != nullptr;
    if (replacing) {
        scene_->leaveStage();
        scene_->cleanUp();
    }
    scene_ = next;
    if (replacing) AutoreleasePool::drain();
    if (next) next->enterStage();
}

}  // namespace drel
