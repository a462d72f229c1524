#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "bench/Figure.h"
#include "engine/base/Format.h"

namespace drel::bench {
namespace {

constexpr double kMegabyte = 1 << 20;

// The targets of every screen that a tour photographs at the small phone's size.
constexpr double kMostWork = 1;      // ms of the game's own work a frame, at p99
constexpr double kMostFrame = 16;    // ms of a whole frame under software GL, at p99
constexpr double kMostDecoded = 96;  // MB of decoded pictures
// ms from the answer to the first frame, for the first screen of a tour and for each after it; each tour opens its
// screens afresh.
constexpr double kMostFirstOpening = 50;
constexpr double kMostOpening = 33;
// A whole frame of the worst screens, median, against one blended quad over the whole screen drawn at the same time.
constexpr double kMostAgainstFullScreen = 2;
constexpr std::size_t kWorst = 10;

struct Screen {
    std::string name;
    int drawCalls = 0;
    double workMedian = 0, workP99 = 0, frameMedian = 0, frameP99 = 0, rawMedian = 0, rawP99 = 0, opening = 0;
    double decoded = 0, gpu = 0, fullScreen = 0;
    int first = 0;  // the first screen of its tour

    double openingTarget() const { return first ? kMostFirstOpening : kMostOpening; }
    double againstFullScreen() const { return fullScreen > 0 ? frameMedian / fullScreen : 0; }
};

struct Target {
    const char* name;
    double Screen::*figure;
    double (*most)(const Screen&);
    const char* what;
};

constexpr Target kTargets[] = {
    {"work", &Screen::workP99, [](const Screen&) { return kMostWork; }, "over 1 ms of the game's work a frame at p99"},
    {"frame", &Screen::frameP99, [](const Screen&) { return kMostFrame; }, "over 16 ms a whole frame at p99"},
    {"opening", &Screen::opening, [](const Screen& screen) { return screen.openingTarget(); },
     "over 50 ms from the answer to the first frame, first of a tour, or 33 ms after"},
    {"decoded", &Screen::decoded, [](const Screen&) { return kMostDecoded; }, "over 96 MB of decoded pictures"},
};

bool misses(const Screen& screen, const Target& target) { return screen.*target.figure > target.most(screen); }

std::vector<std::string> missesOf(const Screen& screen) {
    std::vector<std::string> missed;
    for (const Target& target : kTargets) {
        if (misses(screen, target)) missed.push_back(target.name);
    }
    return missed;
}

// The lines that the tours wrote, one for each screenshot (tests/support/TourFigures.cpp).
std::vector<Screen> readScreens(const char* path) {
    std::vector<Screen> screens;
    std::ifstream file(path ? path : "");
    for (std::string line; std::getline(file, line);) {
        std::istringstream cells(line);
        Screen screen;
        std::getline(cells, screen.name, '\t');
        cells >> screen.drawCalls >> screen.workMedian >> screen.workP99 >> screen.frameMedian >> screen.frameP99 >>
            screen.rawMedian >> screen.rawP99 >> screen.opening >> screen.decoded >> screen.gpu >> screen.fullScreen >>
            screen.first;
        if (!cells) continue;
        screen.decoded /= kMegabyte;
        screen.gpu /= kMegabyte;
        screens.push_back(screen);
    }
    return screens;
}

int countOver(const std::vector<Screen>& screens, const Target& target) {
    return static_cast<int>(
        std::ranges::count_if(screens, [&](const Screen& screen) { return misses(screen, target); }));
}

double highest(const std::vector<Screen>& screens, double Screen::*figure) {
    double most = 0;
    for (const Screen& screen : screens) most = std::max(most, screen.*figure);
    return most;
}

}  // namespace

// `./check bench` walks the tours at 640 x 960 in the optimised build first, which write the file.
DREL_FIGURES(Tour) {
    std::vector<Screen> screens = readScreens(std::getenv("DREL_TOUR_FIGURES"));
    require(!screens.empty(), "the tours were measured");
    std::ranges::stable_sort(screens,
                             [](const Screen& a, const Screen& b) { return missesOf(a).size() > missesOf(b).size(); });

    std::printf("%-40s %5s %13s %15s %15s %7s %9s %9s %7s  %s\n", "screen", "calls", "work med/p99", "frame med/p99",
                "floor med/p99", "screen", "opening", "decoded", "GPU", "misses");
    for (const Screen& screen : screens) {
        std::string missed;
        for (const std::string& miss : missesOf(screen)) missed += miss + " ";
        std::printf("%-40s %5d %6.2f/%6.2f %7.2f/%7.2f %7.2f/%7.2f %7.2f %6.1f ms %6.1f MB %4.0f MB  %s\n",
                    screen.name.c_str(), screen.drawCalls, screen.workMedian, screen.workP99, screen.frameMedian,
                    screen.frameP99, screen.rawMedian, screen.rawP99, screen.fullScreen, screen.opening, screen.decoded,
                    screen.gpu, missed.c_str());
    }
    figure(strf("tour screenshots measured"), static_cast<double>(screens.size())).note();
    figure("most draw calls of a screen", std::ranges::max(screens, {}, &Screen::drawCalls).drawCalls).note();
    for (const Target& target : kTargets) figure(strf("screens %s", target.what), countOver(screens, target)).atMost(0);
    figure("the most decoded pictures of a screen", highest(screens, &Screen::decoded), "MB").atMost(kMostDecoded);
    figure("the longest opening", highest(screens, &Screen::opening), "ms").note();

    // The worst screens' whole frames, each against the screen filled once in the same run.
    std::ranges::sort(screens, std::ranges::greater{}, &Screen::againstFullScreen);
    screens.resize(std::min(screens.size(), kWorst));
    for (const Screen& screen : screens) {
        figure(strf("  %s: %.2f ms a whole frame, against one blended full-screen quad (%.2f ms)", screen.name,
                    screen.frameMedian, screen.fullScreen),
               screen.againstFullScreen(), "x")
            .note();
    }
    figure(strf("the worst %zu screens' whole frame against one blended full-screen quad, the most", kWorst),
           screens.front().againstFullScreen(), "x")
        .atMost(kMostAgainstFullScreen);
}

}  // namespace drel::bench
