/*
 * Builds the rows of the card lists from one card each, placing the parts by fixed points and by
 * each other's bounds. The base constructor adds the background, separator, icon, heading and
 * stars in that order, since the heading rests on the separator. A subclass then adds the content
 * for generals or equipment, and list rows may add buttons from the right. Choosers use rows with
 * a check button, which report a tap and wait to be told whether they are selected.
 */
#include "cards/rows/CardCells.h"

#include <algorithm>

#include "cards/detail/LLBriefLayerFactory.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "model/card/LLCamp.h"
#include "model/card/LLPackage.h"
#include "ui/card/CardViews.h"

namespace drel {
namespace {

// 0.66 from 20 in, not 0.8 at the left edge: at 0.8 the 200-point icon spills over the background's border.
constexpr float kIconScale = 0.66f;
constexpr float kIconLeft = 20;
// The icon covers 200 * 0.66 = 132 points from 20, so it ends at 152. A change of its scale or
// left edge has to be carried over here.
constexpr float kContentLeft = 156;  // 4 after the icon
constexpr float kContentRight = 620;
constexpr float kSeparatorRight = 630;
constexpr float kSeparatorY = 100;
// A longer name, with its round after it, would run into the level's picture at 380.
constexpr float kNameWidth = 160;
constexpr float kLevelX = 380;
// 5 higher and 4 further right than level + 10 and 490: there the stars sit on the wearer's text.
constexpr Point kFirstStar{494, 135};
// 4 lower and 5 further left than the background's height - 38 and width - 10, for the same stars.
constexpr float kMarkY = 113;
// Right-aligned on the level's line, a longer mark (a wearer's long name) would reach back over the level.
constexpr float kMarkWidth = 165;
constexpr float kEquipAttributeY = 50;
constexpr float kSecondAttributeAfterValue = 100;

constexpr float kButtonY = 56;
constexpr Size kRowButtonSize{110, 60};
constexpr float kRowButtonGap = 10;

// The formation's totals for a general who stands in it.
std::optional<Attributes<int>> unitTotalsOf(const LLRoleCardData& role) {
    const LLBaseCamp* camp = player().getCamp();
    // The slot must hold this very object. Another card that merely carries the same index, such
    // as one from a different formation, gets no totals and so no mark.
    if (!camp || camp->roleAtIndex(role.getCampIdx()) != &role) return std::nullopt;
    return camp->totalsOfUnit(role.getCampIdx());
}

const LLBaseCardData* wearerOf(const LLEquipCardData& equip) {
    const LLPackage* bag = player().getPackage();
    // An owner id of 0 or less means that nobody wears the piece, so the bag isn't searched.
    return bag && equip.getOwnerId() > 0 ? bag->cardByPid(equip.getOwnerId()) : nullptr;
}

}  // namespace

LLCardListCellNew::LLCardListCellNew(LLBaseCardData* card) : card_(card) {
    setSize(kCardRowSize);
    ui::picture("common_cellbg.png").centered().tag(kBackgroundTag).in(this);
    // Fitted to the text's span: at its own 560 points it runs under the icon.
    separator_ = ui::picture("common_cellline.png")
                     .fit(kSeparatorRight - kContentLeft)
                     .anchor(kRight)
                     .at(kSeparatorRight, kSeparatorY)
                     .in(this);
    // The icon button and name stay null from here on, so code that uses them has to check for a
    // card first.
    if (!card) return;

    // The second icon is the pressed look: the same picture, tinted.
    iconButton_ = LLCellMenu::create(ui::cardIcon(card), ui::cardIcon(card).color(palette::kPressed),
                                     [this] { iconMenuBtnOnTouched(); });
    iconButton_->setSpriteScale(kIconScale);
    iconButton_->setPlaysSound(true);
    ui::put(iconButton_).noZoom().pin(kLeft, kIconLeft).in(this);
    addHeading();
    loadStar();
}

void LLCardListCellNew::addHeading() {
    const bool hasLevel = card_->getCardType() == kCardTypeRole || card_->getCardType() == kCardTypeEquip;
    // Cards without a level pass 0 instead of the width limit, as there is no level's picture for
    // their name to run into.
    nameLabel_ = ui::label(card_->getCardName(), 24).fit(hasLevel ? kNameWidth : 0).anchor(kLeft).get();
    // Half the label's height above the separator puts the name's bottom edge right on the line.
    // The level is set by the same height.
    const float nameY = separator_->bounds().top() + nameLabel_->bounds().height / 2;
    ui::put(nameLabel_).at(kContentLeft, nameY).in(this);
    if (card_->getShowRound() > 0) ui::label(strf("+%d", card_->getShowRound()), 20).after(nameLabel_, 3);
    if (!hasLevel) return;

    ui::picture("lv.png").at(kLevelX, nameY - 2).in(this);
    ui::label(card_->getLevel(), 22, palette::kValue).anchor(kLeft).at(kLevelX + 22, nameY).in(this);
}

void LLCardListCellNew::loadStar() {
    // More stars than the row has room for are cut off, and a count of 0 draws none.
    const int count = std::min(card_->getIntRealStar(), ui::kMostStars);
    // A fraction shows as a difference between the real and the whole stars. Only the last picture
    // drawn is then a half: a count of 4 gives three whole stars and one half.
    const bool endsInHalf = card_->getRealStar() != static_cast<float>(card_->getStar());
    for (int index = 0; index < count; ++index) {
        Sprite* star = ui::picture(endsInHalf && index == count - 1 ? "halfstar.png" : "star.png")
                           .rotate(15)
                           .scale(0.6)
                           .at(kFirstStar)
                           .in(this);
        // The star's width is known only once it is turned and scaled, so it is built at the first
        // place and then moved.
        star->setX(kFirstStar.x + index * star->bounds().width);  // one turned star's width apart
    }
}

void LLCardListCellNew::iconMenuBtnOnTouched() { showCardDetail(card_, player().getCamp()); }

void LLCardListCellNew::addRoleContent() {
    // A row without a card, or with one of another type, gets no content. This lets the subclasses
    // call it without a check of their own.
    const LLRoleCardData* role = card_ ? card_->as<LLRoleCardData>() : nullptr;
    if (!role) return;

    // One lookup settles both the mark and the numbers, so a marked row shows the formation's
    // totals and an unmarked one the general's own attributes.
    const std::optional<Attributes<int>> totals = unitTotalsOf(*role);
    if (totals) addMark("已上阵", palette::kRed);
    const Attributes<int> shown = totals.value_or(role->attributes());
    constexpr float kStatsY = 74;
    const Sprite* atk = addAttribute("atk_icon.png", shown.atk, 20, {kContentLeft, kStatsY}).first;
    const Sprite* hp = addAttribute("hp_icon.png", shown.hp, 20, {atk->x() + 100, kStatsY}).first;
    // The lower pair hangs from the attack icon's bottom edge.
    const Sprite* def = ui::picture("def_icon.png").get();
    // The picture above is never added to the row; it only lends its height. Half of that below
    // the attack icon's bottom edge is the centre at which the two icons touch.
    const float lowerY = atk->bounds().y - def->bounds().height / 2;
    addAttribute("def_icon.png", shown.def, 20, {kContentLeft, lowerY});
    // Taking the health icon's x keeps the two columns aligned.
    addAttribute("speed_icon.png", shown.speed, 20, {hp->x(), lowerY});
}

void LLCardListCellNew::addEquipContent() {
    const LLEquipCardData* equip = card_ ? card_->as<LLEquipCardData>() : nullptr;
    if (!equip) return;

    if (const LLBaseCardData* wearer = wearerOf(*equip)) addMark(wearer->getCardName() + "装备中", palette::kGreen);
    // The icon button exists here, because a row without a card has already returned.
    const float iconRight = iconButton_->bounds().right();
    const Label* main =
        addAttribute(equip->getAttrPicName(), equip->getTemperAttr(), 22, {iconRight, kEquipAttributeY}).second;
    const Sprite* second = ui::picture(equip->getAttrPicName2()).get();
    // The second icon's centre stands 100 after the left edge of the first value, however long
    // that value is. With the value at 200 and an icon 40 wide, the icon starts at 280 and is
    // centred at 300.
    const float secondLeft = main->bounds().x + kSecondAttributeAfterValue - second->bounds().width / 2;
    addAttribute(equip->getAttrPicName2(), equip->getTemperAttr2(), 22, {secondLeft, kEquipAttributeY});
}

void LLCardListCellNew::addMark(const std::string& text, Color color) {
    ui::label(text, 20, color).fit(kMarkWidth).anchor(kRight).at(kContentRight, kMarkY).in(this);
}

std::pair<Sprite*, Label*> LLCardListCellNew::addAttribute(std::string_view icon, int value, float fontSize,
                                                           Point leftMiddle) {
    // The point is the middle of the icon's left edge, and the value follows 2 points after the
    // icon.
    Sprite* picture = ui::picture(icon).anchor(kLeft).at(leftMiddle).in(this);
    return {picture, ui::label(value, fontSize, palette::kValue).anchor(kLeft).after(picture, 2)};
}

ui::Put<LLCellMenu> LLCardListCellNew::rowButton(std::string_view title, TapHandler onTap, float y) {
    // Each call takes the next place, so the order of calls sets the order from right to left. The
    // first button ends at 620 with its centre at 565, the second ends at 500 with its centre at
    // 445. The caller still has to add the button to the row.
    const float right = kContentRight - rowButtonCount_++ * (kRowButtonSize.width + kRowButtonGap);
    return ui::button(title, 30, kRowButtonSize, std::move(onTap)).at(right - kRowButtonSize.width / 2, y);
}

LLCardChooseCellNew::LLCardChooseCellNew(LLBaseCardData* card) : LLCardListCellNew(card) {
    constexpr Size kCheckSize{150, 70};
    checkButton_ = LLCellMenuChoose::create("选中", 32, kCheckSize, [this] { cellMenuBtnOnTouched(); });
    // The button starts unchecked to match selected_. On a row 640 wide its centre is at 549,
    // which leaves 16 points free at the right.
    ui::put(checkButton_).selected(false).at(width() - kCheckSize.width / 2 - 16, kButtonY).in(this);
}

void LLCardChooseCellNew::setSelected(bool selected) {
    // The flag and the button's look change together here, and the handler isn't called, so a
    // chooser can select rows from within its handler.
    selected_ = selected;
    checkButton_->setSelected(selected);
}

void LLCardChooseCellNew::cellMenuBtnOnTouched() {
    // Without a handler a tap does nothing. The handler gets the row itself and can ask it for its
    // card.
    if (onChoose_) onChoose_(*this);
}

}  // namespace drel
