// What the growth screens share: their frame, the card face they grow, the cost panel and the "before → after" row.
#pragma once

#include <string_view>

#include "model/card/LLBaseCardData.h"
#include "ui/button/Buttons.h"
#include "ui/layout/Line.h"

namespace drel {

class LLBaseCamp;
class LLCardSprite;

namespace ui {
class TopBar;
}

namespace growth {

inline constexpr float kChangeRowGap = 8;

// On the line y of `parent`: the icon at iconX, a green arrow at arrowX, the value before ending `gap` before the arrow
// and the value after starting `gap` after it. Gives the value after.
struct ArrowChange {
    float iconX;
    float iconScale;
    float arrowX;
    float arrowScale;
    float fontSize;
    Color beforeColor;
    Color afterColor;
};
Label* addArrowChange(Node& parent, const ArrowChange& look, std::string_view icon, const ui::Text& before,
                      const ui::Text& after, float y);

// Where the bar's close button stands: its right edge this far in from the bar's, its middle at this fraction of the
// bar's height.
struct CloseAt {
    float fromRight;
    float heightFraction;
};
inline constexpr CloseAt kCloseAtEnd{10, 0.5f};   // the generals' screens and the horse's
inline constexpr CloseAt kCloseLower{15, 0.55f};  // the equipment's

// The background, if any, and the bar with the title in 30 points, whose close button goes back to the screen before.
ui::TopBar* frame(Node& screen, const ui::Text& title, CloseAt close,
                  std::string_view background = "common_brick_bg.png");

// An icon (or none), the value now, the green arrow and the value after the step, anchored at the left middle; the
// value now stands `iconGap` right of the icon, the rest 8 apart.
ui::Put<ui::Line> changeRow(std::string_view icon, const ui::Text& before, const ui::Text& after, float fontSize,
                            Color beforeColor = palette::kValue, Color afterColor = palette::kGreen,
                            float iconGap = kChangeRowGap);

// The card being grown, or the big button that asks for one. Either calls `onTap`. Anchored at its centre.
class GrowthFace : public Node {
public:
    enum class Kind { general, equipment };

    // What the button that asks for a card looks like on each screen.
    struct ChooseLook {
        std::string_view text;
        float fontSize;
        Color color = palette::kValue;  // a button's title
        Size box{};                     // the text wraps and centres in it when given
        bool jumps = false;             // the text bobs to draw the eye
        std::string_view cell = "item_cell.png";
        Size cellSize{300, 400};
    };

    GrowthFace(Kind kind, const ChooseLook& look, TapHandler onTap);

    // Null shows the button. A general shows the formation's totals when a formation is given.
    void show(LLBaseCardData* card, const LLBaseCamp* camp = nullptr);

    LLCardSprite* face() const { return face_; }
    LLCellMenu* chooseButton() const { return choose_; }

private:
    RefPtr<LLCardSprite> face_;
    RefPtr<LLCellMenu> choose_;
};

// "当前" with an icon and what the player holds, then what the step needs. What he holds is red when too little.
class CostPanel : public NinePatch {
public:
    struct Layout {
        Size size;
        float heldX;                // where "当前" starts
        float neededFraction;       // where the needed caption starts, a fraction of the width
        float iconGap;              // from a caption to its icon
        float valueGap;             // from an icon to its value
        bool neededIcon = true;     // else the needed value stands right after its caption
        bool redWhenShort = false;  // the held value in red while it is below the needed one
    };

    CostPanel(const Layout& layout, std::string_view neededCaption);

    void show(std::string_view icon, int held, int needed);

private:
    RefPtr<Sprite> heldIcon_;
    RefPtr<Sprite> neededIcon_;
    RefPtr<Label> held_;
    RefPtr<Label> needed_;
    bool redWhenShort_;
};

// The two sides of a face that advances: on the left what the step costs in silver, on the right the slot of the
// card or pill that it uses up. Both stand beside `face`, in its parent. The price's caption "银币:" is in its own
// colour, the price in the value colour.
void addSilverPrice(const Node& face, int price, Color captionColor);
LLCellMenu* addOfferingSlot(const Node& face, const LLBaseCardData* offering, bool isPlaceholder,
                            const std::string& label, float labelSize, Color hintColor, TapHandler onTap);

}  // namespace growth
}  // namespace drel
