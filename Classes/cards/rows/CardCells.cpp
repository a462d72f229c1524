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

constexpr float kIconScale = 0.66f;  // inside the border of the background
constexpr float kContentLeft = 164;
constexpr float kContentRight = 620;
constexpr float kSeparatorY = 100;
constexpr float kHeadingY = 120;
constexpr float kNameWidth = 160;
constexpr float kLevelX = 380;
constexpr Point kFirstStar{494, 135};
constexpr float kStarPitch = 24;
constexpr float kMarkY = 113;
constexpr float kMarkWidth = 165;

constexpr float kButtonY = 56;
constexpr Size kRowButtonSize{110, 60};
constexpr float kRowButtonGap = 10;

// The formation's totals for a general who stands in it.
std::optional<Attributes<int>> unitTotalsOf(const LLRoleCardData& role) {
    const LLBaseCamp* camp = player().getCamp();
    if (!camp || camp->roleAtIndex(role.getCampIdx()) != &role) return std::nullopt;
    return camp->totalsOfUnit(role.getCampIdx());
}

const LLBaseCardData* wearerOf(const LLEquipCardData& equip) {
    const LLPackage* bag = player().getPackage();
    return bag && equip.getOwnerId() > 0 ? bag->cardByPid(equip.getOwnerId()) : nullptr;
}

}  // namespace

LLCardListCellNew::LLCardListCellNew(LLBaseCardData* card) : card_(card) {
    setSize(kCardRowSize);
    ui::picture("common_cellbg.png").centered().tag(kBackgroundTag).in(this);
    ui::picture("common_cellline.png")
        .fit(kContentRight - kContentLeft)
        .anchor(kRight)
        .at(kContentRight, kSeparatorY)
        .in(this);
    if (!card) return;

    iconButton_ = LLCellMenu::create(ui::cardIcon(card), ui::cardIcon(card).color(palette::kPressed),
                                     [this] { iconMenuBtnOnTouched(); });
    iconButton_->setSpriteScale(kIconScale);
    iconButton_->setPlaysSound(true);
    ui::put(iconButton_).noZoom().pin(kLeft, 20).in(this);
    addHeading();
    loadStar();
}

void LLCardListCellNew::addHeading() {
    const bool hasLevel = card_->getCardType() == kCardTypeRole || card_->getCardType() == kCardTypeEquip;
    nameLabel_ = ui::label(card_->getCardName(), 24)
                     .fit(hasLevel ? kNameWidth : 0)
                     .anchor(kLeft)
                     .at(kContentLeft, kHeadingY)
                     .in(this);
    if (card_->getShowRound() > 0) ui::label(strf("+%d", card_->getShowRound()), 20).after(nameLabel_, 3);
    if (!hasLevel) return;

    ui::picture("lv.png").at(kLevelX, kHeadingY - 2).in(this);
    ui::label(card_->getLevel(), 22, palette::kValue).anchor(kLeft).at(kLevelX + 22, kHeadingY).in(this);
}

void LLCardListCellNew::loadStar() {
    const int count = std::min(card_->getIntRealStar(), ui::kMostStars);
    const bool endsInHalf = card_->getRealStar() != static_cast<float>(card_->getStar());
    for (int index = 0; index < count; ++index) {
        ui::picture(endsInHalf && index == count - 1 ? "halfstar.png" : "star.png")
            .rotate(15)
            .scale(0.6)
            .at(kFirstStar + Point(index * kStarPitch, 0))
            .in(this);
    }
}

void LLCardListCellNew::iconMenuBtnOnTouched() { showCardDetail(card_, player().getCamp()); }

void LLCardListCellNew::addRoleContent() {
    const LLRoleCardData* role = card_ ? card_->as<LLRoleCardData>() : nullptr;
    if (!role) return;

    const std::optional<Attributes<int>> totals = unitTotalsOf(*role);
    if (totals) addMark("已上阵", palette::kRed);
    const Attributes<int> shown = totals.value_or(role->attributes());
    addAttribute("atk_icon.png", shown.atk, 20, {kContentLeft, 74});
    addAttribute("hp_icon.png", shown.hp, 20, {kContentLeft + 100, 74});
    addAttribute("def_icon.png", shown.def, 20, {kContentLeft, 40});
    addAttribute("speed_icon.png", shown.speed, 20, {kContentLeft + 100, 40});
}

void LLCardListCellNew::addEquipContent() {
    const LLEquipCardData* equip = card_ ? card_->as<LLEquipCardData>() : nullptr;
    if (!equip) return;

    if (const LLBaseCardData* wearer = wearerOf(*equip)) addMark(wearer->getCardName() + "装备中", palette::kGreen);
    addAttribute(equip->getAttrPicName(), equip->getTemperAttr(), 22, {kContentLeft, kButtonY});
    addAttribute(equip->getAttrPicName2(), equip->getTemperAttr2(), 22, {kContentLeft + 116, kButtonY});
}

void LLCardListCellNew::addMark(const std::string& text, Color color) {
    ui::label(text, 20, color).fit(kMarkWidth).anchor(kRight).at(kContentRight, kMarkY).in(this);
}

void LLCardListCellNew::addAttribute(std::string_view icon, int value, float fontSize, Point leftMiddle) {
    const Sprite* picture = ui::picture(icon).anchor(kLeft).at(leftMiddle).in(this);
    ui::label(value, fontSize, palette::kValue).after(picture, 2);
}

ui::Put<LLCellMenu> LLCardListCellNew::rowButton(std::string_view title, TapHandler onTap, float y) {
    const float right = kContentRight - rowButtonCount_++ * (kRowButtonSize.width + kRowButtonGap);
    return ui::button(title, 30, kRowButtonSize, std::move(onTap)).at(right - kRowButtonSize.width / 2, y);
}

LLCardChooseCellNew::LLCardChooseCellNew(LLBaseCardData* card) : LLCardListCellNew(card) {
    constexpr Size kCheckSize{150, 70};
    checkButton_ = LLCellMenuChoose::create("选中", 32, kCheckSize, [this] { cellMenuBtnOnTouched(); });
    ui::put(checkButton_).selected(false).at(width() - kCheckSize.width / 2 - 16, kButtonY).in(this);
}

void LLCardChooseCellNew::setSelected(bool selected) {
    selected_ = selected;
    checkButton_->setSelected(selected);
}

void LLCardChooseCellNew::cellMenuBtnOnTouched() {
    if (onChoose_) onChoose_(*this);
}

}  // namespace drel
