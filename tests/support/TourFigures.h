// What each screen of a tour costs, for the benchmarks: with DREL_TOUR_FIGURES naming a file, every screenshot adds a
// line to it. The measuring steps the game by a quarter of a second, which tours don't notice.
#pragma once

#include <string>

#include "desktop/headless/Driver.h"

namespace drel {

struct TourFigures {
    // Before the screenshot: its frame is drawn in full, as the first after the opening.
    void beforeShot(desktop::Driver& driver);
    // After it: the frame is drawn again and the game stepped, and the line written.
    void afterShot(desktop::Driver& driver, const std::string& name);

    static bool wanted();

private:
    double opening_ = 0;
};

}  // namespace drel
