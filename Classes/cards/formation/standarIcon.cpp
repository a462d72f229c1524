/*
 * Draws a formation slot as a button whose picture follows the card set in it: the slot's own
 * socket when empty, the icon of a skill, or a card icon for the rest, with a level frame on
 * equipment. Setting a card changes nothing on screen until `reload` rebuilds the button's images.
 * Drawing and prefetching take their picture names from the same helpers, so a new picture has to
 * be added to both paths.
 */
#include "cards/formation/standarIcon.h"

#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLCardIconSprite.h"

namespace drel {
namespace {

constexpr float kCardScale = 0.56f;
constexpr std::string_view kNewSlot = "armor_cell.png";

std::string levelFramePicture(const LLBaseCardData& equip) { return strf("lvframe_%d.png", equip.getStar()); }

std::string_view cellPictureOf(eCardSubType slot) {
    switch (slot) {
        case kCardSubTypeWeapon: return "weapon_cell.png";
        case kCardSubTypeArmor: return "armor_cell.png";
        case kCardSubTypeOrnament: return "decorate_cell.png";
        case kCardSubTypeHorse: return "horse_cell.png";
        case kCardSubTypeLeaderSkill: return "holo_cell.png";
        case kCardSubTypePeerlessSkill: return "skill_cell.png";
        default: return {};
    }
}

Node* levelFrameOf(const LLBaseCardData& equip) {
    Sprite* frame = ui::picture(levelFramePicture(equip)).scale(0.8);
    // Shrunk, if need be, to end 4 inside the frame's ends: a longer level would run over its border.
    ui::label(strf("Lv%d", equip.getLevel()), 22, palette::kValue).fit(frame->width() - 8).centered().in(frame);
    return frame;
}

}  // namespace

// The tag has to be set before `reload`, which picks the empty socket's picture by it. The first
// picture only gives the button a size for the node to take over.
standarIcon::standarIcon(eCardSubType slot) {
    setTag(slot);
    button_ = ui::pictureButton(kNewSlot, {});
    setSize(button_->size());
    setAnchor(kCenter);
    ui::put(button_).centered().in(this);
    reload();
}

void standarIcon::reload() {
    button_->setSpriteScale(card_ ? kCardScale : 1);
    button_->setNormalImage(makeImage(kWhite));
    button_->setSelectedImage(makeImage(palette::kPressed));

    // The old frame goes first, or each reload would stack another level on the button.
    button_->removeChild(levelFrame_);
    const bool hasLevel = card_ && card_->getCardType() == kCardTypeEquip;
    levelFrame_ = hasLevel ? ui::put(levelFrameOf(*card_)).pin(kBottomLeft, 8).z(1).in(button_) : nullptr;
}

Node* standarIcon::makeImage(Color tint) const {
    if (!card_) return ui::picture(cellPicName()).color(tint);
    if (card_->getCardType() == kCardTypeSkill) return ui::picture(card_->getIconName()).color(tint);
    return ui::cardIcon(card_).color(tint);
}

std::string_view standarIcon::cellPicName() const { return cellPictureOf(slot()); }

// The first picture is listed whatever the slot, because the constructor draws it before `reload`
// replaces it.
void standarIcon::preparePictures(eCardSubType slot, const LLBaseCardData* card) {
    std::vector<std::string> pictures{std::string(kNewSlot)};
    if (!card) {
        pictures.emplace_back(cellPictureOf(slot));
    } else if (card->getCardType() == kCardTypeSkill) {
        pictures.push_back(card->getIconName());
    } else {
        LLCardIconSprite::preparePictures(*card);
        if (card->getCardType() == kCardTypeEquip) pictures.push_back(levelFramePicture(*card));
    }
    textureCache().prefetch(pictures);
}

}  // namespace drel
