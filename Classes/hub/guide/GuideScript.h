// The guide's script: for each task and step, what shows, where its hole lies and what comes next.
#pragma once

#include <optional>

namespace drel {

// A length of the 640 x 960 design that may grow with the window's height H: fixed + perHeight x H.
struct GuideLength {
    float fixed = 0;
    float perHeight = 0;

    constexpr float at(float windowHeight) const { return fixed + perHeight * windowHeight; }
};

struct GuideStep {
    enum class Shows { nothing, opening, naming, startingGeneral, maskWithTalk, plainMask };
    enum class Edge { top, bottom };  // the hole keeps its distance from this edge of the window
    enum class Then { nextStep, nextTask, end };

    unsigned task;
    unsigned step;
    Shows shows;
    Then then = Then::nextStep;
    Edge edge = Edge::bottom;
    float x = 0;  // the hole's centre and size, in the design
    GuideLength y;
    float width = 0;
    float height = 0;
    std::optional<GuideLength> talkY;  // the bubble stands in the window's middle at this height
    bool slides = false;               // the finger slides along the hole, which shows no light
    bool activatesFirstTab = false;
    bool fingerBelow = false;  // where the hand above the hole would lie over another control
};

// Null for a step that shows nothing.
const GuideStep* guideStepOf(unsigned task, unsigned step);

// Tasks that wait at this step for a won fight, which alone moves them on.
bool waitsForBattle(unsigned task, unsigned step);

}  // namespace drel
