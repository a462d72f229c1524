/*
 * Lays a rules page out from the top down: the bar first, then a frame hung from the bar's lower
 * edge, then the text hung from the frame's top left corner.
 */
#include "ui/layout/RulePage.h"

#include "core/data/UiText.h"

namespace drel::ui {
namespace {

constexpr float kTextSize = 28;

}  // namespace

NinePatch* rulePage(Node& screen, const RulePage& page, TapHandler onClose) {
    TopBar* bar = listScreen(screen, page.title, std::move(onClose), page.background);
    const float barBottom = bar->y() - bar->height() / 2;
    NinePatch* frame = panel("common_frame3.png", page.frame)
                           .anchor(kTop)
                           .at(winSize().width / 2, barBottom - page.gapBelowBar)
                           .in(screen);
    if (!page.key.empty()) {
        // With the default frame of 620 by 530 and inset of 40 by 40, the box is 580 by 490 and
        // its top left corner sits at (20, 510).
        const Size box{page.frame.width - page.inset.width, page.frame.height - page.inset.height};
        ruleText(page.key, box)
            .anchor(kTopLeft)
            .at(page.inset.width / 2, page.frame.height - page.inset.height / 2)
            .in(frame);
    }
    return frame;
}

Put<Label> ruleText(std::string_view key, Size box) {
    return label(LLTools::getUItextForKey(key), kTextSize, palette::kValue).box(box.width, box.height);
}

}  // namespace drel::ui
