#include <GLES2/gl2.h>

#include <algorithm>
#include <ctime>

#include "bench/Figure.h"
#include "bench/LaunchedGame.h"
#include "engine/render/Renderer.h"
#include "hub/HubState.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "hub/navigation/LLPlayerInfoLayer.h"

namespace drel::bench {
namespace {

double processorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The processor time of each of `count` frames, a frame's time apart, drawn whole or as they come, in rising order.
// Processor time, with software GL's threads in it, is what a busy machine changes least.
std::vector<double> frameTimes(desktop::Driver& driver, int count, bool whole) {
    std::vector<double> times;
    // The headless driver never swaps, so software GL may still hold the last frame drawn before, unrasterised: the
    // home screen's first frame, with its uploads, 11 to 13 ms that the first frame measured here would otherwise
    // pay. A host's swap would have finished it long ago.
    glFinish();
    for (int frame = 0; frame < count; ++frame) {
        driver.step();
        if (whole) director().forgetFrame();
        const double start = processorMilliseconds();
        director().draw();
        glFinish();
        times.push_back(processorMilliseconds() - start);
    }
    std::ranges::sort(times);
    return times;
}

double percentile(const std::vector<double>& sorted, double share) {
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * sorted.size()))];
}

const LLPlayerInfoLayer* topBar() {
    for (const Node* child : hub().children()) {
        if (const auto* bar = dynamic_cast<const LLPlayerInfoLayer*>(child)) return bar;
    }
    return nullptr;
}

DREL_FIGURES(HomeScreen) {
    LaunchedGame launched("hub");
    desktop::Driver& driver = launched.driver;

    hubState().setCanDailyreward(true);
    hubState().setCanContinuoussign(true);
    hubState().setCanDailyquest(true);
    director().replaceScene(LLGameScene::create(kSceneInitHome));
    driver.wait(3);
    require(driver.draw() && topBar(), "the home screen is drawn");
    figure("home screen with three glowing boxes", renderer().counters().drawCalls, "draw calls").atMost(20);

    const int before = topBar()->rewrites();
    driver.wait(10);
    figure("top bar in 300 frames without a change", topBar()->rewrites() - before, "rewrites").atMost(0);

    // The tip text scrolls and the boxes glow all the while.
    const std::vector<double> whole = frameTimes(driver, 90, true);
    figure("  a frame of it drawn whole: median", percentile(whole, 0.5), "ms").note();
    figure("  a frame of it drawn whole: p99", percentile(whole, 0.99), "ms").atMost(16);
    const std::vector<double> changed = frameTimes(driver, 90, false);
    figure("  a frame of it as it changes: median", percentile(changed, 0.5), "ms").note();
    figure("  a frame of it as it changes: p99", percentile(changed, 0.99), "ms").note();
    figure("  the share of it drawn again", renderer().counters().redrawn * 100, "%").atMost(15);
}

}  // namespace
}  // namespace drel::bench
