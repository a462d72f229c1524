#include "tests/support/TourFigures.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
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

// As many quads as the frame has, sharing out the screen's area among them.
void addQuads(desktop::RawQuads& raw, int quads) {
    const float side = quads > 0 ? 2.0f / std::sqrt(static_cast<float>(quads)) : 0;
    for (int quad = 0; quad < quads; ++quad) {
        const Point corner(-1 + side * static_cast<float>(quad % 16) / 16,
                           -1 + side * static_cast<float>(quad / 16 % 16) / 16);
        raw.add({corner, Size(side, side)}, {{}, Size(1, 1)});
    }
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
    std::vector<double> raw;
    {
        desktop::RawQuads quads(64);
        addQuads(quads, counters.quads);
        quads.draw();  // builds the program
        for (int redraw = 0; redraw < kRedraws; ++redraw) raw.push_back(millisecondsOf([&] { quads.draw(); }));
    }
    director().forgetFrame();

    const double gather = spreadOf(gathering).median;
    if (work_.empty()) work_.push_back(0);
    for (double& step : work_) step += gather;
    const Spread frame = spreadOf(frames);
    const Spread rawFrame = spreadOf(raw);
    const Spread game = spreadOf(work_);
    std::ofstream(std::getenv("DREL_TOUR_FIGURES"), std::ios::app)
        << strf("%s\t%d\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%zu\t%zu\n", name, counters.drawCalls, game.median,
                game.p99, frame.median, frame.p99, rawFrame.median, rawFrame.p99, opening_, textureCache().bytes(),
                renderer().gpuBytes());
}

}  // namespace drel
