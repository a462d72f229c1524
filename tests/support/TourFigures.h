// What each screen of a tour costs, for the benchmarks: with DREL_TOUR_FIGURES naming a file, every screenshot adds a
// line to it. The game's steps are those that the tour took since the last screenshot; only drawing is added.
#pragma once

#include <string>
#include <vector>

#include "desktop/headless/Driver.h"

namespace drel {

struct TourFigures {
    // Before the screenshot: its frame is drawn in full, as the first after the opening.
    void beforeShot(desktop::Driver& driver);
    // After it: the frame is drawn again and again, and the line written.
    void afterShot(const std::string& name);

    static bool wanted();

private:
    double opening_ = 0;
    std::vector<double> work_;  // of the steps that delivered no answer
};

}  // namespace drel
