/*
 * Builds the square icon of a card in layers: the frame is the sprite's own picture, the icon lies
 * on it, the job badge hangs on the icon, and a fragment's cover goes on top. Both ways of
 * changing the icon clear the old parts first, so one sprite can show card after card. The
 * prefetch works out picture names beforehand and has to follow any change in how the layers are
 * chosen.
 */
#include "ui/card/LLCardIconSprite.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLRoleCardData.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr std::string_view kDefaultIcon = "default_icon.png";
constexpr float kBadgeMargin = 13;

bool isBare(eCardType type) {
    return type == kCardTypeItem || type == kCardTypeGift || type == kCardTypeUnknown || type == kCardTypeRandomRole ||
           type == kCardTypeRandomEquip;
}

// A gift pack's icon number comes from the server.
std::string iconOf(const LLBaseCardData& card) {
    const std::string name = card.getIconName();
    return card.getCardType() != kCardTypeGift || pictureExists(name) ? name : std::string(kDefaultIcon);
}

std::string jobFrameOf(const LLRoleCardData& role) { return strf("jobiconframe_%d.png", role.getIntRealStar()); }

std::string jobIconOf(const LLRoleCardData& role) { return strf("jobicon_%d.png", role.getJobType()); }

constexpr std::string_view kPieceCover = "piece_cover.png";

}  // namespace

void LLCardIconSprite::preparePictures(const LLBaseCardData& card) {
    std::vector<std::string> pictures{iconOf(card)};
    if (!isBare(card.getCardType())) {
        pictures.push_back(getIconFrame(card));
        const bool isPiece = card.getCardType() == kCardTypePiece;
        if (isPiece) pictures.emplace_back(kPieceCover);
        // A fragment takes its badge from the card made from its id; if none can be made, no badge
        // is fetched.
        const LLBaseCardData* whole = isPiece ? makeCard(card.getCardId()) : &card;
        if (const auto* role = whole ? whole->as<LLRoleCardData>() : nullptr) {
            pictures.push_back(jobFrameOf(*role));
            pictures.push_back(jobIconOf(*role));
        }
    }
    textureCache().prefetch(pictures);
}

LLCardIconSprite* LLCardIconSprite::create(const LLBaseCardData* card) {
    if (!card) return nullptr;
    auto* icon = drel::create<LLCardIconSprite>();
    icon->initWithCardData(*card);
    return icon;
}

LLCardIconSprite* LLCardIconSprite::create(std::string_view picture) {
    auto* icon = drel::create<LLCardIconSprite>();
    return icon->setPicture(picture) ? icon : nullptr;
}

LLCardIconSprite::LLCardIconSprite() {
    setCascadesColor(true);
    setCascadesOpacity(true);
}

void LLCardIconSprite::initWithCardData(const LLBaseCardData& card) {
    isBare(card.getCardType()) ? reload(iconOf(card)) : dress(card);
}

void LLCardIconSprite::reload(const LLBaseCardData* card) {
    if (card) card->getCardType() == kCardTypeItem ? reload(iconOf(*card)) : dress(*card);
}

void LLCardIconSprite::reload(std::string_view picture) {
    removeParts();
    setPicture(picture);
}

std::string LLCardIconSprite::getIconFrame(const LLBaseCardData& card) {
    // std::lround takes halves away from zero, so a card of 4.5 stars has the frame of 5.
    return strf("iconframe_%d.png", std::lround(card.getRealStar()));
}

void LLCardIconSprite::removeParts() {
    // The job frame and its icon are inside icon_ and go with it. Their pointers are cleared
    // below, so that the getters give null if the next card has no badge.
    removeChild(icon_);
    removeChild(pieceCover_);
    icon_ = jobFrame_ = jobIcon_ = pieceCover_ = nullptr;
}

void LLCardIconSprite::dress(const LLBaseCardData& card) {
    removeParts();
    setPicture(getIconFrame(card));
    icon_ = ui::picture(iconOf(card)).centered().in(this);
    // Fits the icon to the frame's width: 160 in a frame of 200 gives a scale of 1.25. A width of
    // zero on either side leaves the scale alone, which also avoids dividing by it.
    if (icon_->width() > 0 && width() > 0) icon_->setScale(width() / icon_->width());

    const bool isPiece = card.getCardType() == kCardTypePiece;
    addJobIcon(isPiece ? *makeCard(card.getCardId()) : card);
    if (isPiece) pieceCover_ = ui::picture(kPieceCover).scale(icon_->scaleX()).centered().in(this);

    // What a screen has added to the icon stays in front of the new parts.
    for (Node* child : std::vector(children())) {
        // Sets the z that the child already has, for its effect on the order among equals; the
        // loop runs on a copy because that may reorder the list of children.
        if (child != icon_ && child != pieceCover_) child->setZ(child->z());
    }
}

void LLCardIconSprite::addJobIcon(const LLBaseCardData& card) {
    const auto* role = card.as<LLRoleCardData>();
    if (!role) return;
    jobFrame_ = ui::picture(jobFrameOf(*role)).pin(kBottomRight, kBadgeMargin).in(icon_);
    jobIcon_ = ui::picture(jobIconOf(*role)).centered().in(jobFrame_);
}

LLCardIconSprite* LLBaseCardData::getIconSprite() const { return LLCardIconSprite::create(this); }

}  // namespace drel
