#include "hub/guide/GuideScript.h"

#include <algorithm>

namespace drel {
namespace {

using Shows = GuideStep::Shows;
using Edge = GuideStep::Edge;
using Then = GuideStep::Then;

constexpr GuideLength kLowTalk{400};
constexpr unsigned kBattleStep = 5;

// The tabs of the bottom bar, by their centre.
constexpr float kHomeTab = 60;
constexpr float kFormationTab = 160;
constexpr float kCampaignTab = 260;
constexpr float kShopTab = 560;
constexpr float kTabY = 50;
constexpr float kTabSide = 90;

// On the chapter list's first row.
constexpr float kChapterX = 200;
constexpr GuideLength kChapterY{680};
constexpr float kChapterWidth = 180;
constexpr float kChapterHeight = 80;

// A stage's fight: a hand above it would lie over the list's title bar or the stage before.
constexpr GuideStep pointedFromBelow(GuideStep step) {
    step.fingerBelow = true;
    return step;
}

constexpr GuideStep kScript[] = {
    // The opening, a name and the first general.
    {.task = 0, .step = 1, .shows = Shows::opening},
    {.task = 0, .step = 2, .shows = Shows::naming, .then = Then::nextTask},
    {.task = 1, .step = 1, .shows = Shows::startingGeneral, .then = Then::nextTask},

    // The first fight: campaign tab, campaign entry, chapter, stage.
    {2, 1, Shows::maskWithTalk, Then::nextStep, Edge::bottom, kCampaignTab, {kTabY}, kTabSide, kTabSide, kLowTalk},
    {2, 2, Shows::plainMask, Then::nextStep, Edge::bottom, 84, {284}, 140, 110},
    {2, 3, Shows::maskWithTalk, Then::nextStep, Edge::top, kChapterX, kChapterY, kChapterWidth, kChapterHeight,
     GuideLength{-480, 1}},
    pointedFromBelow({2, 4, Shows::plainMask, Then::nextStep, Edge::top, 550, {690}, 120, 70}),

    // A draw in the shop, and back home.
    {3, 1, Shows::maskWithTalk, Then::nextStep, Edge::bottom, kShopTab, {kTabY}, kTabSide, kTabSide, kLowTalk},
    {3, 2, Shows::plainMask, Then::nextStep, Edge::top, 550, {660}, 180, 80},
    {3, 3, Shows::maskWithTalk, Then::nextTask, Edge::bottom, kHomeTab, {kTabY}, kTabSide, kTabSide, kLowTalk},

    // The gift in the bag.
    {.task = 4,
     .step = 1,
     .shows = Shows::plainMask,
     .edge = Edge::bottom,
     .x = 500,
     .y = {256},
     .width = 164,
     .height = 70,
     .activatesFirstTab = true},
    {4, 2, Shows::plainMask, Then::nextTask, Edge::top, 560, {700}, 170, 60},

    // A second general in the formation.
    {5, 1, Shows::maskWithTalk, Then::nextStep, Edge::bottom, kFormationTab, {kTabY}, kTabSide, kTabSide, kLowTalk},
    {5, 2, Shows::plainMask, Then::nextStep, Edge::top, 218, {880}, 110, 110},
    {5, 3, Shows::plainMask, Then::nextStep, Edge::top, 554, {630}, 100, 70},
    {5, 4, Shows::plainMask, Then::nextTask, Edge::top, 556, {780}, 160, 70},

    // The horse from the gift.
    {6, 1, Shows::plainMask, Then::nextStep, Edge::bottom, 70, {-144, 566.0f / 960}, 110, 110},
    {6, 2, Shows::plainMask, Then::nextTask, Edge::top, 562, {775}, 160, 70},

    // The battle grid.
    {7, 1, Shows::maskWithTalk, Then::nextStep, Edge::top, 600, {864}, 60, 120, GuideLength{500}},
    {.task = 7,
     .step = 2,
     .shows = Shows::maskWithTalk,
     .edge = Edge::bottom,
     .x = 320,
     .y = {0, 676.0f / 960},
     .width = 560,
     .height = 140,
     .talkY = GuideLength{-100, 0.5f},
     .slides = true},
    {7, 3, Shows::plainMask, Then::nextTask, Edge::bottom, 470, {0, 153.0f / 960}, 120, 60},

    // The second fight.
    {8, 1, Shows::maskWithTalk, Then::nextStep, Edge::bottom, kCampaignTab, {kTabY}, kTabSide, kTabSide, kLowTalk},
    {8, 2, Shows::plainMask, Then::nextStep, Edge::bottom, 84, {290}, 140, 110},
    {8, 3, Shows::plainMask, Then::nextStep, Edge::top, kChapterX, kChapterY, kChapterWidth, kChapterHeight},
    pointedFromBelow({8, 4, Shows::plainMask, Then::nextStep, Edge::top, 550, {550}, 120, 70}),

    // Farewell.
    {9, 1, Shows::maskWithTalk, Then::nextStep, Edge::bottom, kCampaignTab, {kTabY}, kTabSide, kTabSide, kLowTalk},
    {.task = 9, .step = 2, .shows = Shows::nothing, .then = Then::end},
};

}  // namespace

const GuideStep* guideStepOf(unsigned task, unsigned step) {
    const auto found =
        std::ranges::find_if(kScript, [&](const GuideStep& row) { return row.task == task && row.step == step; });
    return found == std::end(kScript) ? nullptr : &*found;
}

bool waitsForBattle(unsigned task, unsigned step) { return (task == 2 || task == 8) && step >= kBattleStep; }

}  // namespace drel
