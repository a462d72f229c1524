/*
 * Stacks the screen downward from the verdict's light, each row hung from the lower edge of the
 * one before. The gain rows are laid out for any fight but shown only for duels; other fights get
 * two shortcuts under them. A shortcut leaves for its own fixed scene, while the back button lets
 * the base class choose the way.
 */
#include "battle/result/LLBattleLoseLayer.h"

#include "ui/button/Buttons.h"
#include "ui/layout/Layout.h"

namespace drel {

LLBattleLoseLayer* LLBattleLoseLayer::create(eBattleType type, eGameSceneInitType initType, LLJson answer) {
    return drel::create<LLBattleLoseLayer>(type, initType, std::move(answer));
}

LLBattleLoseLayer::LLBattleLoseLayer(eBattleType type, eGameSceneInitType initType, LLJson answer)
    : ResultScreen(std::move(answer), type, initType) {
    const Node* light = addVerdict("lose", 240);
    const Node* reputation = addDuelGain("获得声望:", "exp", light->bounds().y);
    const Node* exploit = addDuelGain("获得战功:", "exploit", reputation->bounds().y - 5);
    if (!isDuel(type)) addShortcuts(exploit->bounds().y - 10);
    ui::pictureButton("returngame.png", [this] { onBackTouch(); }).atDesign(70, 70).in(this);
}

// Outside a duel both labels are hidden but still made, since the constructor measures the next
// row from the label returned here.
Node* LLBattleLoseLayer::addDuelGain(std::string_view caption, std::string_view key, float top) {
    Node* label =
        ui::label(caption, 28, palette::kTan).visible(isDuel(type_)).anchor(kTopLeft).atDesign(190, top).in(this);
    ui::label(answer_[key].toInt(), 28).visible(isDuel(type_)).after(label, 5);
    return label;
}

namespace {

constexpr float kPressedGrowth = 0.1f;

// Pressed, a shortcut shows its picture a tenth larger about the same middle.
ui::Put<LLCellMenu> shortcut(std::string_view picture, TapHandler onTap) {
    ui::Put<LLCellMenu> put = ui::pictureButton(picture, std::move(onTap));
    LLCellMenu* button = put.get();
    // The size is read before the larger picture goes in and set again afterwards, so the button
    // keeps its unpressed extent. At 200 wide the pressed picture is 220 and sits 10 further left,
    // which leaves 10 over on either side.
    const Size size = button->size();
    button->setSelectedImage(ui::picture(picture).scale(1 + kPressedGrowth));
    button->getSelectedImage()->setPosition(-kPressedGrowth / 2 * size.width, -kPressedGrowth / 2 * size.height);
    button->setSize(size);
    button->setZoomTouched(false);
    return put;
}

}  // namespace

void LLBattleLoseLayer::addShortcuts(float top) {
    const Node* hint = ui::label("快速提高实力,你可以去:", 36).anchor(kTopLeft).atDesign(100, top).in(this);
    const float y = hint->bounds().center().y - 160;
    shortcut("equiplevelup.png", [this] { leave(kSceneInitEquipUpLevel); }).atDesign(180, y).in(this);
    shortcut("rolelevelup.png", [this] { leave(kSceneInitRoleUpLevel); }).atDesign(460, y).in(this);
}

void LLBattleLoseLayer::onBackTouch() { leaveAfter(false); }

}  // namespace drel
