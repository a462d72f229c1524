/*
 * Puts rule texts on the screen through ui::rulePage and leads back when closed. One layer returns
 * to the screen type it was given, the other to the garrison of the stronghold whose id it
 * carries.
 */
#include "union/war/LLUnionWarRulesLayer.h"

#include "hub/LLNavigationLayer.h"
#include "ui/layout/RulePage.h"

namespace drel {

LLUnionWarRulesLayer::LLUnionWarRulesLayer(const std::string& title, const std::string& key, LLLayerType returnTo)
    : returnTo_(returnTo) {
    ui::rulePage(*this, {.title = title, .key = key, .background = "common_bg5.png", .inset = {70, 60}},
                 [this] { closeBtnOnTouched(); });
}

void LLUnionWarRulesLayer::closeBtnOnTouched() { hub().jumpToLayer(returnTo_); }

// From 15 points below the bar down to 90 above the window's foot.
LLUnionWarDefenseRuleLayer::LLUnionWarDefenseRuleLayer(int fortId) : fortId_(fortId) {
    constexpr float kBarBottomFromTop = 220;
    // In a window 960 high the frame is 960 - 220 - 15 - 90 = 635 high. The 15 is the same gap as
    // gapBelowBar and has to change with it.
    const Size frame{kDesignWidth - 30, winSize().height - kBarBottomFromTop - 15 - 90};
    ui::rulePage(*this,
                 {.title = "守军规则",
                  .key = "union_war_defense_rule",
                  .background = "common_bg5.png",
                  .frame = frame,
                  .gapBelowBar = 15,
                  .inset = {70, 60}},
                 [this] { closeBtnOnTouched(); });
}

void LLUnionWarDefenseRuleLayer::closeBtnOnTouched() { hub().jumpToLayer(kLayerUnionDefReforce, fortId_); }

}  // namespace drel
