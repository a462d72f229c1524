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
    // The view takes the frame's width; the text wraps at 560, 28 in.
    Label* text = ui::label(LLTools::getUItextForKey("hegemony_rule"), 28, palette::kValue).box(560);
    Node* line = ui::group({kFrame.width, text->height()});
    ui::put(text).anchor(kBottomLeft).at(28, 0).in(line);
    ui::scrollStack({0, 10, kFrame.width, 534}, {line}).in(frame);
}

}  // namespace drel
