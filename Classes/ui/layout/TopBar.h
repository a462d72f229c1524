// The frame of a list screen: its background, and the bar with the title or tabs and the close button.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/button/Buttons.h"

namespace drel::ui {

// A row of buttons of which one is selected.
class Tabs : public Node {
public:
    using Handler = std::function<void(int index)>;

    // A caption is a picture's name or else a text. The first tab starts selected. Tapping the selected one only
    // plays the sound. A tab with a width above 0 in `widths` has its pictures stretched to it, corners kept; the
    // others are as wide as their pictures.
    Tabs(const std::vector<std::string>& captions, Handler onChosen, float gap = 0,
         const std::vector<float>& widths = {});

    // Changes the look only.
    void select(int index);
    int selectedIndex() const { return selected_; }

    // For a screen that selects a tab itself, once that tab's answer has come.
    void setSelectsOnTap(bool selects) { selectsOnTap_ = selects; }

    // For a screen whose handler also answers a tap on the selected tab.
    void setReportsEveryTap(bool reports) { reportsEveryTap_ = reports; }

    // Stretches a tab's faces by that many points, to the right, with its caption kept in the middle.
    void widen(int index, float extra);

    // Null for an index without a tab.
    LLCellMenu* tab(int index) const;

private:
    void tabOnTouched(int index);

    std::vector<RefPtr<LLCellMenu>> tabs_;
    Handler onChosen_;
    int selected_ = 0;
    bool selectsOnTap_ = true;
    bool reportsEveryTap_ = false;
};

// A rule button is bright at rest, or, beside tabs, on their faces: dark at rest, bright while pressed.
enum class RuleFaces { bright, likeTabs };

class TopBar : public Sprite {
public:
    explicit TopBar(const Text& title);

    Label* title() const { return title_; }

    // `margin` is from the bar's end to the button's edge.
    LLCellMenu* addCloseButton(TapHandler onTap, float margin = 20);
    LLCellMenu* addRuleButton(TapHandler onTap, Point side = kLeft, float margin = 10,
                              RuleFaces faces = RuleFaces::bright);
    Tabs* addTabs(const std::vector<std::string>& captions, Tabs::Handler onChosen, float margin = 55, float gap = 0,
                  const std::vector<float>& widths = {});

private:
    RefPtr<Label> title_;
};

// Adds the bar in front, 180 points below the window's top. It has a close button when there is a handler.
TopBar* topBar(Node& screen, const Text& title = "", TapHandler onClose = {});

// The background of most screens with a list.
inline constexpr const char* kListBackground = "common_listbg.png";

// The same over a background.
TopBar* listScreen(Node& screen, const Text& title = "", TapHandler onClose = {},
                   std::string_view background = kListBackground);

// Starts decoding the background and the bar of `listScreen`, for a screen that is made when an answer comes.
void prepareListScreen(std::string_view background = kListBackground);

// The height of the hub's bottom bar, which a list or a screen's last row keeps above: from 90 (or 80), as the
// screens had it, the bar would cover their last 10 (or 20) points.
inline constexpr float kAboveBottomBar = 100;

// The design's width between the hub's bottom bar and the top bar.
Rect listArea();

// A list `width` wide in the middle of the window, from the hub's bottom bar up to `top`.
Rect listAreaUpTo(float top, float width = kDesignWidth);
// Up to the top bar's lower edge, 220 under the window's top.
Rect listAreaUpToBar(float width = kDesignWidth);

// What a list says when it has no rows, in the middle of the window.
Put<Label> emptyNote(const Text& text, float fontSize = 30);
// The same on a light plaque of that picture, for dark words, which the list's dark ground would swallow.
Put<NinePatch> emptyPlaque(const Text& text, std::string_view picture, float fontSize, Color color);

}  // namespace drel::ui
