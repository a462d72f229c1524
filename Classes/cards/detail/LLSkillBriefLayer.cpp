/*
 * Shows the card's icon, its name 100 below the icon's position, a description box and a close
 * button, a layout that LLItemBriefLayer inherits unchanged.
 */
#include "cards/detail/LLSkillBriefLayer.h"

namespace drel {

LLSkillBriefLayer::LLSkillBriefLayer(LLBaseCardData& card) : LLBaseBriefLayer(card, {620, 480}) {
    auto* icon = ui::picture(card.getIconName()).scale(0.8).atFraction(0.5, 0.78).in(frame());
    ui::label(card.getCardName(), 28).at(icon->x(), icon->y() - 100).in(frame());
    constexpr Size kBox{440, 120};
    // The text starts 10 + 36 = 46 below the box's top. Its share would allow 0.8 * 120 = 96, but
    // descriptionBox() cuts that to 120 - 46 - 6 = 68.
    descriptionBox(kBox, palette::kValue, {{kBox.width * 0.1f, 10}, 10 + 36}, {0.8f, 0.8f})
        .atFraction(0.5, 0.38)
        .in(frame());
    dismissButton("关 闭", 32, {156, 66}).atFraction(0.5, 0.12).in(frame());
}

}  // namespace drel
