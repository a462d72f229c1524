// Where a tour picture's texts and controls meet: a label over another label or over a control not its own, and a
// label or control cut by the window's edge, the hub's bottom bar or the corner where its chat button rests.
//
// A text is measured by its drawn lines, each by its own width, so a wrapped text's short last line and a box wider
// than its letters are not taken for an overlap. Each feature's tour file names, beside its steps, the meetings that
// its screens' own numbers make (`expectMeetings`, each with its reason) and those still to be cleared
// (`meetingsStillOpen`); every other meeting fails the screenshot, as does a listed one that no longer shows.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace drel {

class Scene;

// What a thing is named by: a label by its text, a control by its first text or else its first picture's name.
// In a list, a name matches any name that starts with it, so that a long text may be named by its beginning.
inline constexpr const char* kWindowEdge = "the window's edge";
inline constexpr const char* kBottomBar = "the bottom bar";
inline constexpr const char* kChatCorner = "the chat button's corner";

struct Meeting {
    std::string screen;            // the screenshot's name
    std::string first;             // the one drawn first, or the one cut
    std::string second;            // the other, or what cuts it
    std::vector<Size> sizes = {};  // the windows at which it shows; none for all three
};

// Registers, at start-up, meetings that the screens' own numbers make. Gives true, for a constant to hold.
bool expectMeetings(std::vector<Meeting> meetings);

// Registers, at start-up, meetings that are found today and are still to be cleared. Gives true.
bool meetingsStillOpen(std::vector<Meeting> meetings);

// One fault of a shown scene, with both rectangles in window points.
struct FoundMeeting {
    std::string first;
    Rect firstRect;
    std::string second;
    Rect secondRect;
    bool cut = false;  // the second is an edge

    std::string describe() const;
};

// Every meeting that the scene shows, each once.
std::vector<FoundMeeting> meetingsIn(const Scene& scene, Size window);

// The faults of a screenshot: each meeting found that no list names, and each listed for this screen and window
// that no longer shows.
std::vector<std::string> unlistedMeetings(const std::string& screen, Size window,
                                          const std::vector<FoundMeeting>& found);

}  // namespace drel
