/*
 * Lays out what the mine screens have in common. A screen first calls addFrame() and hands the
 * panel it gets to listArea(), which fits the list beneath it; the rows derive from MineRow and
 * add their own labels and buttons to its fixed layout.
 */
#include "pvp/mine/MineFrame.h"

#include <algorithm>

#include "core/tools/Texts.h"
#include "engine/base/Format.h"
#include "ui/layout/Frames.h"

namespace drel {
namespace mine {
namespace {

constexpr Size kPanel{655, 200};
constexpr float kPanelFromTop = 135;
constexpr float kBackgroundAboveBottom = 90;
constexpr float kListBottom = 90;
constexpr Size kHeaderButton{136, 56};  // room for a four-character title

}  // namespace

NinePatch* addFrame(Node& screen, std::string_view title, const std::vector<HeaderButton>& buttons) {
    const Size window = winSize();
    ui::picture("mine_bg.png").anchor(kBottom).at(window.width / 2, kBackgroundAboveBottom).in(&screen);
    NinePatch* panel = ui::panel("common_titlebg_transparent.png", kPanel)
                           .anchor(kTop)
                           .at(window.width / 2, window.height - kPanelFromTop)
                           .in(&screen);
    ui::picture(title).anchor(kTopLeft).at(24, kPanel.height - 16).in(panel);
    // The right edge for the next button. The first ends at 655 - 20 = 635; if it is 136 wide, its
    // left edge is at 499 and the next one ends at 489.
    float right = kPanel.width - 20;
    for (const HeaderButton& button : buttons) {
        LLCellMenu* made = ui::button(button.title, 28, kHeaderButton, button.onTap)
                               .anchor(kTopRight)
                               .at(right, kPanel.height - 23)
                               .in(panel);
        right = made->bounds().x - 10;
    }
    return panel;
}

// 640 wide for the dig list too: as wide as the window from (window width - 640) / 2, it would run past the right edge.
Rect listArea(const Node& panel) {
    // The panel's lower edge. In a window 960 high it lies at 960 - 135 - 200 = 625, which leaves
    // the list 535; the floor of 1 keeps the height positive in a very low window.
    const float top = panel.bounds().y;
    return {pointWithPlank(0, kListBottom), {kDesignWidth, std::max(top - kListBottom, 1.0f)}};
}

std::string countdownText(int seconds) { return LLTools::formatRemainTimeWithoutHour(seconds); }

}  // namespace mine

MineRow::MineRow(int grade, std::string_view name, float nameSize, std::string_view yieldCaption, std::string_view icon,
                 const std::string& amount) {
    setSize(kSize);
    setAnchor(kCenter);
    ui::put(LLTools::standarCellBgSprite(kSize)).centered().in(this);
    // The grade picks the picture by number, so grade 3 asks for iconframe_3.png. The mine's
    // picture is then centred on this frame.
    auto* frame = ui::optionalPicture(strf("iconframe_%d.png", grade)).scale(0.65f).at(80, kSize.height / 2).in(this);
    ui::picture("mine_icon.png").scale(0.65f).at(frame->position()).in(this);
    // Fitted to 170 points, so the name ends at 330, where the dig rows begin their duration and
    // clocks.
    name_ = ui::label(name, nameSize, palette::kValue).fit(170).anchor(kLeft).at(160, 100).in(this);
    auto* caption = ui::label(yieldCaption, 24, palette::kValue).anchor(kLeft).at(160, 40).in(this);
    // A name from the server is looked up among the game's pictures only.
    icon_ = ui::optionalPicture(icon).fit(44, 44).after(caption, 6);
    ui::label(amount, 24, palette::kValue).after(icon_, 6);
}

// The time is placed after the caption, so a longer caption pushes it right. Both start hidden,
// and the row has to show them together.
MineRow::Countdown MineRow::addCountdown(std::string_view caption, Point at) {
    Label* shown = ui::label(caption, 24, palette::kValue).hidden().anchor(kLeft).at(at).in(this);
    return {shown, ui::label("00:00", 24, palette::kValue).hidden().after(shown, 4)};
}

}  // namespace drel
