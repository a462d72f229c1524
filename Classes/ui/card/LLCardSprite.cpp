/*
 * Draws the large card face. The base class lays out the picture, star column, frame, flag and
 * name once, and later loads only change their contents. A load with a card fills these shared
 * parts and then hands over to showDetails, where the role, equipment and skill faces fill in
 * their own; a load with null goes to hidenAttr instead, which empties the face. The same face can
 * therefore be reused for card after card.
 */
#include "ui/card/LLCardSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "model/card/LLBaseCamp.h"
#include "ui/button/ControlButtons.h"
#include "ui/card/CardViews.h"
#include "ui/layout/Line.h"

namespace drel {
namespace {

constexpr int kFrontZ = 1;
// Measured from the card's centre, where middle_ and the star group in it have their origin.
constexpr Point kFirstStar{-112, 108};
constexpr float kStarPitch = 30;
constexpr float kRoundGap = 3;
constexpr Color kAttributeColor{242, 219, 87};

constexpr std::string_view kFramePicture = "card_sprite_frame.png";
constexpr std::string_view kFlag = "flag.png";
constexpr std::string_view kNamePlate = "card_name.png";
constexpr std::string_view kStar = "star.png";
constexpr std::string_view kHalfStar = "halfstar.png";
constexpr std::string_view kRolePlaceholder = "b_100000.png";
constexpr std::string_view kRoleAttributes = "card_sprite_attr.png";
constexpr std::string_view kLevelMark = "lv.png";

Attributes<int> valuesOf(const LLFightCardData& card, const LLBaseCamp* camp) {
    // Compares addresses, not ids: a card gets the camp's totals only if it is the very one
    // standing at its place. Another copy of it, or a call without a camp, gives the card's own
    // attributes.
    const bool standsInCamp = camp && camp->roleAtIndex(card.getCampIdx()) == &card;
    return standsInCamp ? camp->totalsOfUnit(card.getCampIdx()) : card.attributes();
}

}  // namespace

LLCardSprite::LLCardSprite(std::string_view placeholder, Point pictureOffset) {
    setPicture(cardbgName());
    middle_ = ui::group().centered().in(this);
    // Without a placeholder there is no picture_ at all, hence the checks for it in reload and
    // hidenAttr.
    if (!placeholder.empty()) picture_ = ui::picture(placeholder).at(pictureOffset).in(middle_);
    stars_ = ui::group().in(middle_);

    // A face that nobody listens to leaves its touches to whatever lies under it: a drawn card's face would
    // otherwise take the tap that closes the draw's result.
    frame_ = ui::put(LLTools::standardButtonWithPic(kFramePicture, false)).z(kFrontZ).in(middle_);
    frame_->setTouchEnabled(false);

    Sprite* flag = ui::picture(kFlag).pin(kTopLeft, 2, 1).z(kFrontZ).in(frame_);
    camp_ = ui::label("魏", 40).centered().in(flag);

    const Rect flagBox = flag->bounds();
    Sprite* plate = ui::picture(kNamePlate).anchor(kTopLeft).at(flagBox.right() - 7, flagBox.top() - 5).in(frame_);
    // 5 in from where the flag ends, not from the plate's edge: the flag covers the plate's first 7 points.
    name_ = ui::label("卡牌名称", 24, kBlack).pin(kLeft, 12).in(plate);
    round_ = ui::label("", 26, kBlack).after(name_, kRoundGap);
}

Node* LLCardSprite::frame() const { return frame_; }

void LLCardSprite::setCardData(LLBaseCardData* card) { card_ = card; }

void LLCardSprite::addTarget(TapHandler onTap) {
    // An empty action leaves the face as it was, so one that never had an action goes on letting
    // touches through.
    if (!onTap) return;
    frame_->onTap(std::move(onTap));
    frame_->setTouchEnabled(true);
}

void LLCardSprite::setDefaultTouchPriority(int priority) { frame_->setTouchPriority(priority); }

std::string_view LLCardSprite::campNameBySubType(eCardSubType subType) {
    // Indexed by the numeric value of the sub-type, so the order must match the enum: 1 gives 魏,
    // 12 gives 技, and 11 or anything outside 0 to 12 gives an empty name.
    constexpr std::string_view kNames[] = {"", "魏", "蜀", "吴", "晋", "群", "传", "兵", "防", "饰", "骑", "", "技"};
    return subType >= 0 && subType < std::ssize(kNames) ? kNames[subType] : "";
}

void LLCardSprite::reload(LLBaseCardData* card, const LLBaseCamp* camp) {
    setCardData(card);
    if (!card) return hidenAttr();

    if (picture_) {
        // An earlier load with null may have hidden it.
        picture_->setVisible(true);
        picture_->setPicture(card->getBigPicName());
    }
    camp_->setText(campNameBySubType(card->getCardSubType()));
    name_->setText(card->getCardName());
    showStars(*card);
    showDetails(*card, camp);
}

void LLCardSprite::showStars(const LLBaseCardData& card) {
    stars_->removeAllChildren();
    // A real star of 3.5 beside a whole star of 3 rounds to 4 places, of which the last is the
    // half star; they stand at heights 108, 78, 48 and 18.
    const long count = std::min(std::lround(card.getRealStar()), long{ui::kMostStars});
    const bool endsInHalf = card.getRealStar() != static_cast<float>(card.getStar());
    for (long index = 0; index < count; ++index) {
        const bool half = endsInHalf && index == count - 1;
        ui::picture(half ? kHalfStar : kStar).at(kFirstStar - Point(0, kStarPitch * index)).in(stars_);
    }
}

void LLCardSprite::showRound(const LLBaseCardData& card) {
    round_->setVisible(card.getShowRound() != 0);
    round_->setText(strf("+%d", card.getShowRound()));
    // The name's width changes with its text, so the label is placed anew; the name must be set
    // before this runs, as reload does.
    ui::put(round_).after(name_, kRoundGap);
}

// The round label is left as it was.
void LLCardSprite::hidenAttr() {
    if (picture_) picture_->setVisible(false);
    camp_->setText("");
    name_->setText("");
    stars_->removeAllChildren();
}

void LLRoleSpriteCard::preparePictures(const LLBaseCardData* role) {
    std::vector<std::string> pictures{
        std::string(cardbgName()), std::string(kRolePlaceholder), std::string(kFramePicture), std::string(kFlag),
        std::string(kNamePlate),   std::string(kRoleAttributes),  std::string(kLevelMark)};
    if (role) {
        pictures.push_back(role->getBigPicName());
        pictures.emplace_back(kStar);
        // The same test as in showStars, so the half star is fetched just for cards that show it.
        if (role->getRealStar() != static_cast<float>(role->getStar())) pictures.emplace_back(kHalfStar);
    }
    textureCache().prefetch(pictures);
}

LLRoleSpriteCard::LLRoleSpriteCard() : LLCardSprite(kRolePlaceholder, {0, 30}) {
    Sprite* panel = ui::picture(kRoleAttributes).scale(0.92).pin(kBottom).in(frame());
    const Point first = panel->bounds().size().at({0.44, 0.79});
    for (std::size_t index = 0; index < values_.size(); ++index) {
        // Fills two columns row by row: indexes 0 and 1 on top, 2 and 3 lower by 32, in the order
        // of the numbers in showDetails.
        values_[index] = ui::label(0, 22, kAttributeColor)
                             .box(100, 40, HAlign::left, VAlign::center)
                             .at(first + Point(124 * (index % 2), -32.0f * (index / 2)))
                             .in(panel);
    }

    Sprite* levelMark = ui::picture(kLevelMark).scale(0.8).z(kFrontZ).in(frame());
    levelMark->setPosition(levelMark->width() / 2 + 15, panel->y() + panel->height() / 2 + levelMark->height() / 2 + 5);
    level_ = ui::label(1, 20, palette::kValue).outline().z(kFrontZ).after(levelMark);

    // Lines up with the level mark, which must have its position by now.
    Node* expFrame = ui::panel("info_frame.png", {190, 20})
                         .anchor(kRight)
                         .at(kBottomRight, -15, levelMark->y())
                         .z(kFrontZ)
                         .in(frame());
    expBar_ = ui::progressBar("playerexp_pgr_bar.png").scale(0.82, 1).centered().in(expFrame);
    exp_ = ui::label("100/200", 20).outline().centered().in(expFrame);
}

void LLRoleSpriteCard::showDetails(const LLBaseCardData& card, const LLBaseCamp* camp) {
    level_->setText(strf("%d", card.getLevel()));
    showRound(card);
    const auto* general = card.as<LLFightCardData>();
    // A card of another kind gets its level and round, and the other labels keep what they had.
    if (!general) return;

    const Attributes<int> shown = valuesOf(*general, camp);
    // Needs an entry for each label in values_, since the loop below is bounded by the labels.
    const int numbers[] = {shown.atk, shown.def, shown.hp, shown.speed};
    for (std::size_t index = 0; index < values_.size(); ++index) values_[index]->setText(strf("%d", numbers[index]));

    const unsigned needed = LLTools::expToUpRoleLv(card.getLevel(), card.getRound());
    const bool atMaximum = card.getLevel() >= general->getMaxLevel();
    exp_->setText(atMaximum ? "--/--" : strf("%d / %d", general->getExp(), needed));
    // Multiplying by 100.0f first keeps the division in floating point: 50 of 200 gives 25. A
    // needed amount of zero gives a full bar instead of a division by zero.
    expBar_->setPercentage(atMaximum || needed == 0 ? 100 : 100.0f * general->getExp() / needed);
}

void LLRoleSpriteCard::hidenAttr() {
    LLCardSprite::hidenAttr();
    level_->setText("");
    exp_->setText("");
    for (Label* value : values_) value->setText("");
    expBar_->setPercentage(0);
}

LLEquipSpriteCard::LLEquipSpriteCard() : LLCardSprite("b_170000.png") {
    constexpr float kIconScale = 0.7f;
    constexpr float kLineY = -178;
    ui::picture("cardsprite_blackbar.png").at(0, -180).in(middle());

    // The values close up, so that long ones neither run into the next icon nor off the card.
    level_ = ui::label(1, 20, palette::kValue);
    std::vector<Node*> line{ui::picture(kLevelMark).scale(kIconScale), level_};
    for (Attribute& attribute : attributes_) {
        attribute = {ui::picture("atk_icon.png").scale(kIconScale).get(), ui::label(0, 20, palette::kValue).get()};
        line.insert(line.end(), {ui::space(8), attribute.icon, attribute.value});
    }
    ui::row(line, 2).anchor(kCenter).at(0, kLineY).z(kFrontZ).in(middle());
}

// The camp plays no part here: an equipment face shows the item's own values wherever it is worn.
void LLEquipSpriteCard::showDetails(const LLBaseCardData& card, const LLBaseCamp*) {
    level_->setText(strf("%d", card.getLevel()));
    showRound(card);
    const auto* equip = card.as<LLEquipCardData>();
    if (!equip) return;

    attributes_[0].icon->setPicture(equip->getAttrPicName());
    attributes_[0].value->setText(strf("%d", equip->getTemperAttr()));
    attributes_[1].icon->setPicture(equip->getAttrPicName2());
    attributes_[1].value->setText(strf("%d", equip->getTemperAttr2()));
}

void LLEquipSpriteCard::hidenAttr() {
    LLCardSprite::hidenAttr();
    level_->setText("");
}

void LLSkillSpriteCard::showDetails(const LLBaseCardData&, const LLBaseCamp*) {
    // A face that was never loaded has no level. Later loads stop here, or each would add another
    // mark and label.
    if (level_) return;
    ui::picture(kLevelMark).scale(0.8).at(-70, -178).z(kFrontZ).in(middle());
    // Yellow, not black: the level stands on the frame's dark lower band, where black cannot be read.
    level_ = ui::label(1, 20, palette::kValue).anchor(kBottomLeft).at(-50, -190).z(kFrontZ).in(middle());
}

}  // namespace drel
