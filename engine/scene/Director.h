// The frame loop: a host calls it to launch, step and draw the game, and the game asks it for scenes and sizes.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Application.h"

namespace drel {

class Scene;

class Director {
public:
    // For the host.

    bool launch(std::unique_ptr<Application> application, Size frameSize);
    bool isLaunched() const { return application_ != nullptr; }
    // Deletes what it made in the GL context, which may live on for the next launch.
    void shutDown();

    void enterBackground();
    void enterForeground();

    // Steps and draws; true when it drew, so that the host has a new picture to show.
    bool runFrame();

    // Updates by the time that has really passed since the last step.
    void step();

    // The two halves of a frame, for a host that steps time by hand. Only `draw` needs a GL context.
    void update(double seconds);

    // Draws the scene only if it looks any different from the frame on the surface: true when it drew. A frame in
    // which nothing changed costs no GL, and a host that gets false shows nothing new (it doesn't swap).
    bool draw();

    // Whether `draw` would draw now. It needs no GL context, for a host that asks before it draws.
    bool frameChanged();

    // The surface no longer holds the last frame drawn (a window was uncovered, or the host swaps whatever is
    // drawn): the next `draw` draws in any case.
    void forgetFrame();

    // Whether the surface keeps its pixels after a swap (EGL's preserved swaps, a pixel buffer): then a frame draws
    // only the rectangles in which it differs from the last, which `changedRects` gives, in pixels from the surface's
    // bottom left, for a host that swaps with damage. Otherwise every frame drawn is drawn whole.
    void setSurfaceKeepsFrame(bool keeps);
    const std::vector<Rect>& changedRects() const;

    // The GL context has been replaced; every picture, glyph and program is made again as it is next drawn.
    void contextLost();

    // The surface, in pixels. The design keeps its size and is fitted into it.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size);

    // The part of the surface that shows the design: all of it, scaled evenly and centred. From the bottom left.
    Rect viewport() const;

    // A host's pixel, counted from the top left, as a design point.
    Point toDesign(Point pixel) const;

    // For the game.

    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    // The host paces its frames by this.
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    // While stopped, frames do nothing and no time passes.
    bool isAnimating() const { return animating_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation();

    // Null before the first scene.
    Scene* runningScene() const { return scene_; }

    // Takes effect at the end of the current update; only the first scene starts at once. Null is ignored.
    void replaceScene(Scene* scene);

    // Runs once at the end of the current update, after the scene that it brought has entered: the update of an
    // answer is then whole. Outside an update, at the end of the next.
    void atEndOfUpdate(std::function<void()> work) { endOfUpdate_.push_back(std::move(work)); }

private:
    void switchToNextScene();
    void visitScene();

    std::unique_ptr<Application> application_;
    RefPtr<Scene> scene_;
    RefPtr<Scene> nextScene_;
    std::vector<std::function<void()>> endOfUpdate_;
    Size frameSize_{640, 960};
    Size designSize_{640, 960};
    double frameInterval_ = 1.0 / 30;
    bool animating_ = true;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    mutable std::vector<Rect> surfaceRect_;
};

Director& director();

// The window in design points.
Size winSize();

}  // namespace drel
