/*
 * Builds the pieces from which growth screens are put together: a title bar with a close button,
 * before-and-after rows, a card face that trades places with a choose button, a cost panel, and
 * the icons on both sides of a face. The side pieces go into the face's parent and are measured
 * from the face, so it must be in its parent, placed and scaled, before they are added.
 * `GrowthFace` and `CostPanel` keep their child nodes and are filled through `show`, which may be
 * called again whenever the card or the amounts change.
 */
#include "cards/growth/GrowthParts.h"

#include "core/player/LLPlayerManager.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLCardSprite.h"
#include "ui/layout/Frames.h"
#include "ui/layout/TopBar.h"

namespace drel::growth {
namespace {

constexpr int kSilverId = 21000;
constexpr float kSideIconScale = 0.6f;
constexpr float kSideIconWidth = 200 * kSideIconScale;
constexpr float kArrowGap = 4;

// Where a side of the face puts its icon: beyond an arrow that touches the face, on the left or the right.
float sideX(const Node& arrow, int side) {
    // With an arrow 40 wide at x 300, the left icon's middle comes to 300 - (20 + 4 + 60) = 216,
    // which leaves 4 between the arrow and an icon 120 wide.
    return arrow.x() + side * (arrow.width() / 2 + kArrowGap + kSideIconWidth / 2);
}

// The face's width is multiplied by its scale because `width` leaves scaling out. A face 300 wide
// at 0.8 and an arrow 40 wide put the arrow's middle (240 + 40) / 2 = 140 from the face's, so that
// their edges touch.
Sprite* addArrow(const Node& face, int side) {
    auto* arrow = ui::picture("arrow2.png").in(face.parent());
    arrow->setFlipX(side > 0);
    arrow->setPosition(face.x() + side * (face.width() * face.scaleX() + arrow->width()) / 2, face.y());
    return arrow;
}

}  // namespace

ui::TopBar* frame(Node& screen, const ui::Text& title, CloseAt close, std::string_view background) {
    if (!background.empty()) LLTools::addLayerBg(background, &screen);
    ui::TopBar* bar = ui::topBar(screen, title);
    bar->title()->setFontSize(30);
    LLCellMenu* button = bar->addCloseButton([] { hub().jumpBack(); }, close.fromRight);
    // Only the height changes here; x stays where the bar put the button for `fromRight`.
    button->setPosition(button->x(), bar->height() * close.heightFraction);
    return bar;
}

ui::Put<ui::Line> changeRow(std::string_view icon, const ui::Text& before, const ui::Text& after, float fontSize,
                            Color beforeColor, Color afterColor, float iconGap) {
    ui::Put<ui::Line> change =
        ui::row({ui::label(before, fontSize, beforeColor), ui::picture("greenarrow.png").scale(0.5),
                 ui::label(after, fontSize, afterColor)},
                kChangeRowGap);
    // The icon goes into an outer row around the finished one, so that its gap can differ from the
    // fixed gap between the values and the arrow.
    if (icon.empty()) return change;
    return ui::row({ui::picture(icon), change.get()}, iconGap);
}

Label* addArrowChange(Node& parent, const ArrowChange& look, std::string_view icon, const ui::Text& before,
                      const ui::Text& after, float y) {
    constexpr float kGap = 6;
    ui::picture(icon).scale(look.iconScale).at(look.iconX, y).in(parent);
    // Both values are laid out from the arrow, so a longer number grows away from it and the
    // arrows of several rows stay in one column.
    const Sprite* arrow = ui::picture("greenarrow.png").scale(look.arrowScale).at(look.arrowX, y).in(parent);
    ui::label(before, look.fontSize, look.beforeColor).before(arrow, kGap);
    return ui::label(after, look.fontSize, look.afterColor).after(arrow, kGap);
}

GrowthFace::GrowthFace(Kind kind, const ChooseLook& look, TapHandler onTap) {
    constexpr Size kSize{300, 408};
    setSize(kSize);
    setAnchor(kCenter);
    face_ =
        kind == Kind::general ? static_cast<LLCardSprite*>(LLRoleSpriteCard::create()) : LLEquipSpriteCard::create();
    ui::put(face_).centered().hidden().in(this);
    // The handler is copied here because the choose button below takes it by move; in the other
    // order the face would be given a moved-from handler.
    face_->addTarget(onTap);

    Label* text = ui::label(look.text, look.fontSize, look.color);
    if (look.box.width > 0) ui::put(text).box(look.box.width, look.box.height, HAlign::center, VAlign::center);
    if (look.jumps) text->run(LLTools::createLabelJumpAction());
    choose_ = LLCellMenu::create(text, look.cellSize, look.cell, look.cell, "", std::move(onTap));
    ui::put(choose_).noZoom().centered().in(this);
}

// One of the two is visible at a time, and the button is disabled as well as hidden while a card
// shows. The face is reloaded for null too, so its `reload` receives a null card whenever the
// button takes over.
void GrowthFace::show(LLBaseCardData* card, const LLBaseCamp* camp) {
    face_->setVisible(card != nullptr);
    choose_->setVisible(card == nullptr);
    choose_->setEnabled(card == nullptr);
    face_->reload(card, camp);
}

CostPanel::CostPanel(const Layout& layout, std::string_view neededCaption) : redWhenShort_(layout.redWhenShort) {
    setPicture("common_titlebg_opaque.png");
    setSize(layout.size);
    heldIcon_ = ui::picture("copper.png");
    neededIcon_ = ui::picture("copper.png");
    held_ = ui::label("0", 26, palette::kValue);
    needed_ = ui::label("0", 26, palette::kValue);
    // Without an icon both gaps are dropped too, and the value follows its caption directly. The
    // needed icon exists even then, held only by its member, so that `show` can treat both icons
    // alike.
    const auto addRow = [&](std::string_view caption, Sprite* icon, Label* value, float x) {
        std::vector<Node*> nodes{ui::label(caption, 26, palette::kSand)};
        if (icon) nodes.insert(nodes.end(), {ui::space(layout.iconGap), icon, ui::space(layout.valueGap)});
        nodes.push_back(value);
        ui::row(nodes).anchor(kLeft).at(x, layout.size.height / 2).in(this);
    };
    addRow("当前", heldIcon_.get(), held_.get(), layout.heldX);
    addRow(neededCaption, layout.neededIcon ? neededIcon_.get() : nullptr, needed_.get(),
           layout.size.width * layout.neededFraction);
}

void CostPanel::show(std::string_view icon, int held, int needed) {
    for (Sprite* picture : {heldIcon_.get(), neededIcon_.get()}) {
        picture->setPicture(icon);
        // Brings any icon to a height of 38, so the new picture must be set first: one 76 high is
        // scaled by 0.5. The floor of 1 avoids dividing by zero when a picture has no height.
        picture->setScale(38 / std::max(picture->height(), 1.0f));
    }
    held_->setText(std::to_string(held));
    // Holding exactly what is needed is enough and stays in the normal colour. The colour is set
    // on every call, so a red value recovers once the player holds more.
    held_->setColor(redWhenShort_ && held < needed ? palette::kRed : palette::kValue);
    needed_->setText(std::to_string(needed));
}

void addSilverPrice(const Node& face, int price, Color captionColor) {
    const Sprite* arrow = addArrow(face, -1);
    LLBaseCardData* silver = makeCard(kSilverId);
    silver->setNum(price);
    auto* icon = ui::cardIcon(silver).scale(kSideIconScale).at(sideX(*arrow, -1), face.y()).in(face.parent());
    // The purse is compared once, as the price is built; nothing here recolours the icon if the
    // copper changes later.
    if (player().getCopper() < price) icon->setColor(palette::kRed);
    ui::field("银币:", price, 24, captionColor).anchor(kTop).below(icon, 6);
}

LLCellMenu* addOfferingSlot(const Node& face, const LLBaseCardData* offering, bool isPlaceholder,
                            const std::string& label, float labelSize, Color hintColor, TapHandler onTap) {
    const Sprite* arrow = addArrow(face, 1);
    Node* parent = face.parent();
    const Point centre{sideX(*arrow, 1), face.y()};

    // The icon or the plus sign is laid over the button as its sibling in the parent, so moving or
    // hiding the returned button does not take them along.
    auto* slot = ui::pictureButton("item_cell2.png", std::move(onTap)).silent().at(centre).in(parent);
    if (offering) {
        auto* icon = ui::cardIcon(offering).scale(kSideIconScale).at(centre).in(parent);
        if (isPlaceholder) icon->setColor(palette::kRed);
    } else {
        ui::label("+", 60, palette::kGreen).at(centre).run(LLTools::createLabelJumpAction()).in(parent);
    }
    // The label's top is 60 + 14 = 74 below the slot's middle, just under the icon, and a text
    // wider than 150 is shrunk to fit.
    Label* name = ui::label(label, labelSize, palette::kValue)
                      .fit(150)
                      .anchor(kTop)
                      .at(centre.x, centre.y - kSideIconWidth / 2 - 14)
                      .in(parent);
    ui::label("点击切换祭品", 20, hintColor).below(name, 26);
    return slot;
}

}  // namespace drel::growth
