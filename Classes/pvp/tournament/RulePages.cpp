#include "pvp/tournament/RulePages.h"

#include "core/data/UiText.h"
#include "hub/LLNavigationLayer.h"
#include "ui/layout/RulePage.h"
#include "ui/list/Lists.h"

namespace drel {

LLThroneRuleLayer::LLThroneRuleLayer() {
    // The text wraps at 575 points, 25 in from the frame's top left. A box of 510 would reach past the frame's
    // bottom, so the text keeps its own height.
    constexpr Size kFrame{620, 530};
    NinePatch* frame = ui::rulePage(*this, {.key = {}, .frame = kFrame}, [] { hub().jumpBack(); });
    ui::ruleText("ascend_rule", {575, 0}).anchor(kTopLeft).at(25, kFrame.height - 25).in(frame);
}

LLHegemonyRuleLayer::LLHegemonyRuleLayer() {
    constexpr Size kFrame{620, 566};
    NinePatch* frame = ui::rulePage(*this, {.key = {}, .frame = kFrame, .gapBelowBar = 30}, [] { hub().jumpBack(); });
    ui::scrollText({28, 10, 560, 534}, LLTools::getUItextForKey("hegemony_rule"), 28, palette::kValue).in(frame);
}

}  // namespace drel
