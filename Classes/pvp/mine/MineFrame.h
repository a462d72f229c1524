// What the mine screens share: the background and the header panel with its title and buttons, and the base of the
// rows of mines, which shows a mine's grade, its name and what it yields.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/LLJson.h"
#include "ui/button/Buttons.h"
#include "ui/layout/Layout.h"

namespace drel {

namespace mine {

struct HeaderButton {
    std::string title;
    TapHandler onTap;
};

// The background and, 135 points below the window's top, the panel with the title at its left and the buttons from
// its top right corner leftwards. Gives the panel.
NinePatch* addFrame(Node& screen, std::string_view title, const std::vector<HeaderButton>& buttons);

// The list's area, from 90 points above the window's bottom up to the panel.
Rect listArea(const Node& panel);

// "62:05" of the seconds.
std::string countdownText(int seconds);

}  // namespace mine

// One row of mines: the standard row background, the grade's frame with the mine on it, the name, and the yield with
// the resource's picture.
class MineRow : public Node {
public:
    static constexpr Size kSize{640, 140};

protected:
    // `yieldCaption` is "可获" or "最多可获".
    MineRow(int grade, std::string_view name, float nameSize, std::string_view yieldCaption, std::string_view icon,
            const std::string& amount);

    Label* name() const { return name_; }

    struct Countdown {
        Label* caption;
        Label* time;
    };

    // A caption and the countdown after it, both hidden, from that point on.
    Countdown addCountdown(std::string_view caption, Point at);

    Node* icon_ = nullptr;

private:
    Label* name_ = nullptr;
};

}  // namespace drel
