#include "pvp/tournament/RulePages.h"

#include "core/data/UiText.h"
#include "hub/LLNavigationLayer.h"
#include "ui/layout/RulePage.h"
#include "ui/list/Lists.h"

namespace drel {

LLThroneRuleLayer::LLThroneRuleLayer() {
    // The text's box of 570 x 480 starts 25 points in from the frame's top left.
    ui::rulePage(*this, {.key = "ascend_rule", .inset = {50, 50}}, [] { hub().jumpBack(); });
}

LLHegemonyRuleLayer::LLHegemonyRuleLayer() {
    constexpr Size kFrame{620, 566};
    NinePatch* frame = ui::rulePage(*this, {.key = {}, .frame = kFrame, .gapBelowBar = 30}, [] { hub().jumpBack(); });
    ui::scrollText({28, 10, kFrame.width - 56, 534}, LLTools::getUItextForKey("hegemony_rule"), 28, palette::kValue)
        .in(frame);
}

}  // namespace drel
