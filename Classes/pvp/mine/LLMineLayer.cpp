/*
 * Shows the mine rules with two buttons, one for digging and one for robbing. Each button asks the
 * server first, and the screen it leads to is built from the answer and takes this one's place
 * under the same parent. LLGrabMineLayer uses the same replace to come back.
 */
#include "pvp/mine/LLMineLayer.h"

#include "core/data/UiText.h"
#include "core/tools/Texts.h"
#include "pvp/mine/LLGrabMineLayer.h"
#include "pvp/mine/LLMiningLayer.h"
#include "ui/button/Buttons.h"

namespace drel {
namespace {

constexpr Size kRules{580, 180};
constexpr float kLinePitch = 30;

}  // namespace

// The text may be a list with an entry for each line or one string split at its line breaks.
std::vector<std::string> LLMineLayer::ruleLines() {
    const Plist& rules = LLTools::getUItextObjForKey("mine_rules");
    std::vector<std::string> lines;
    if (rules.isArray()) {
        for (const Plist& line : rules) lines.push_back(line.toText());
    } else {
        for (const std::string& line : LLTools::split(rules.toText(), "\n")) lines.push_back(line);
    }
    return lines;
}

LLMineLayer::LLMineLayer() {
    const Size window = winSize();
    ui::picture("mine_bg.png").anchor(kBottom).at(window.width / 2, 90).in(this);
    auto* title = ui::picture("mine_title.png").anchor(kTop).at(window.width / 2, window.height - 150).in(this);
    auto* rules = ui::panel("common_titlebg_transparent.png", kRules)
                      .anchor(kTop)
                      .at(window.width / 2, title->bounds().y - 20)
                      .in(this);
    auto* heading = ui::label("规则说明", 30, palette::kCaption).at(kRules.width / 2, kRules.height - 24).in(rules);
    // The panel doesn't grow with the text. With the heading at 180 - 24 = 156 the lines stand at
    // 106, 76, 46 and 16, so four fit.
    float y = heading->y() - 50;
    for (const std::string& line : ruleLines()) {
        ui::label(line, 22, palette::kValue)
            .fit(kRules.width * 0.8f)
            .anchor(kLeft)
            .at(kRules.width * 0.15f, y)
            .in(rules);
        y -= kLinePitch;
    }

    const float x = pointWithPlank(160, 0).x;
    const float buttonY = rules->bounds().y - 80;
    ui::button("采 矿", [this] { digBtnOnTouched(); }).at(x, buttonY).in(this);
    ui::button("抢 矿", [this] { robBtnOnTouched(); }).at(window.width - x, buttonY).in(this);
}

void LLMineLayer::onExit() {
    server_.withdraw();
    Layer::onExit();
}

// Does nothing without a parent or a next screen, so a create that gives null keeps the old one.
// The removal comes last, since it may destroy shown.
void LLMineLayer::replace(Node& shown, Node* next) {
    Node* parent = shown.parent();
    if (!parent || !next) return;
    parent->addChild(next);
    shown.removeFromParent();
}

void LLMineLayer::digBtnOnTouched() {
    server_.call("mineinfo").then([this](LLJson answer) { replace(*this, LLMiningLayer::create(answer)); });
}

void LLMineLayer::robBtnOnTouched() {
    // The kind must match the one a new LLGrabMineLayer starts with, kNormal.
    server_.call("minerobInfo", {{"type", "normal"}}).then([this](LLJson answer) {
        replace(*this, LLGrabMineLayer::create(answer));
    });
}

}  // namespace drel
