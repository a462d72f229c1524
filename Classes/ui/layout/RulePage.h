// The page of a game mode's rules: a list screen's frame whose bar holds a title and a close button, and a framed
// text of "uitext.plist" under it. Each mode's rule screen is a thin layer over one of these.
#pragma once

#include <string_view>

#include "ui/layout/TopBar.h"

namespace drel::ui {

struct RulePage {
    Text title = "规则说明";
    // The interface text shown; a key that the file lacks leaves the frame empty.
    std::string_view key;
    std::string_view background = "common_listbg.png";
    Size frame{620, 530};
    // From the bar's bottom edge down to the frame's top.
    float gapBelowBar = 40;
    // The frame's size less the text box's, the box being centred in the frame.
    Size inset{40, 40};
};

// Builds the page on the screen and gives back the frame, for a page that places it or fills it otherwise (an
// empty key adds no text).
NinePatch* rulePage(Node& screen, const RulePage& page, TapHandler onClose);

// The rules' text: 28 points in the labels' yellow, from the top left of a box of that size.
Put<Label> ruleText(std::string_view key, Size box);

}  // namespace drel::ui
