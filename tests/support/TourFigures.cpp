#include "tests/support/TourFigures.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "desktop/headless/RawQuads.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace drel {
namespace {

constexpr int kRedraws = 9;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Spread {
    double median;
    double p99;
};

Spread spreadOf(std::vector<double> times) {
    std::ranges::sort(times);
    const auto at = [&](double share) { return times[static_cast<std::size_t>(share * (times.size() - 1) + 0.5)]; };
    return {at(0.5), at(0.99)};
}

// As many quads as the frame has, sharing out the screen's area among them in a grid, so that together they fill it
// about once, as a screen's quads do.
void addQuads(desktop::RawQuads& raw, int quads) {
    if (quads <= 0) return;
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(quads))));
    const int rows = (quads + columns - 1) / columns;
    const Size side(2.0f / static_cast<float>(columns), 2.0f / static_cast<float>(rows));
    for (int quad = 0; quad < quads; ++quad) {
        const Point corner(-1 + side.width * static_cast<float>(quad % columns),
                           -1 + side.height * static_cast<float>(quad / columns));
        raw.add({corner, side}, {{}, Size(1, 1)});
    }
}

// The least that a frame of the whole screen costs: one raw call of `quads` blended quads, median of the redraws.
Spread rawFrame(int quads) {
    desktop::RawQuads raw(64);
    addQuads(raw, quads);
    raw.draw();  // builds the program
    std::vector<double> times;
    for (int redraw = 0; redraw < kRedraws; ++redraw) times.push_back(millisecondsOf([&] { raw.draw(); }));
    return spreadOf(times);
}

// Whether this screenshot is the first of the tour, which runs in a process of its own.
bool firstOfTour() {
    static bool first = true;
    return std::exchange(first, false);
}

}  // namespace

bool TourFigures::wanted() { return std::getenv("DREL_TOUR_FIGURES") != nullptr; }

// The opening is the last step that delivered an answer, or else the longest, with the first frame; the game's work
// a frame is taken over the steps after it, in which the screen came to rest.
//
// A host has its surface and GL context before the game draws; the driver makes its own at the first draw, which took
// 49 to 61 ms of a tour's first opening, more than the game's whole first frame (atlas, programs and uploads in it).
// What was drawn before, as the login screen that a tour shows first, is finished, as a host's swap would have done:
// software GL rasterises a frame only when it must, and did it in the next opening's first draw (12 to 14 ms).
void TourFigures::beforeShot(desktop::Driver& driver) {
    if (driver.makeSurface()) glFinish();
    const double firstDraw = millisecondsOf([&] {
        driver.draw();
        glFinish();
    });
    const std::vector<desktop::Driver::Step> steps = driver.takeSteps();
    auto opening = std::ranges::find_if(steps.rbegin(), steps.rend(), &desktop::Driver::Step::answered).base();
    if (opening == steps.begin())
        opening = std::ranges::max_element(steps, {}, &desktop::Driver::Step::milliseconds);
    else
        --opening;
    opening_ = (opening == steps.end() ? 0 : opening->milliseconds) + firstDraw;
    for (auto step = opening == steps.end() ? opening : opening + 1; step != steps.end(); ++step) {
        work_.push_back(step->milliseconds);
    }
}

// A step's work is its update and the gathering of its frame, which the driver, drawing only when asked, leaves out.
void TourFigures::afterShot(const std::string& name) {
    std::vector<double> frames;
    std::vector<double> gathering;
    for (int redraw = 0; redraw < kRedraws; ++redraw) {
        frames.push_back(millisecondsOf([] {
            director().forgetFrame();
            director().draw();
            glFinish();
        }));
        gathering.push_back(millisecondsOf([] { director().frameChanged(); }));
    }
    const FrameCounters counters = renderer().counters();
    const Spread rawQuads = rawFrame(counters.quads);
    const Spread fullScreen = rawFrame(1);
    director().forgetFrame();

    const double gather = spreadOf(gathering).median;
    if (work_.empty()) work_.push_back(0);
    for (double& step : work_) step += gather;
    const Spread frame = spreadOf(frames);
    const Spread game = spreadOf(work_);
    std::ofstream(std::getenv("DREL_TOUR_FIGURES"), std::ios::app)
        << strf("%s\t%d\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%zu\t%zu\t%.3f\t%d\n", name, counters.drawCalls,
                game.median, game.p99, frame.median, frame.p99, rawQuads.median, rawQuads.p99, opening_,
                textureCache().bytes(), renderer().gpuBytes(), fullScreen.median, firstOfTour() ? 1 : 0);
}

}  // namespace drel
