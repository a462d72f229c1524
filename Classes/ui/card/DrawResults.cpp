/*
 * Shows the outcome of a draw over a dimmed window, with a shared row of three buttons that each
 * take the layer off the stage. The single-card layer builds its face on coming on stage, or at
 * once if the card is set while it is there. The layer for several cards runs in stages driven by
 * its icons' own actions: deal, flip, then buttons in place of the icons. A stage ends when one
 * counter has heard from every icon.
 */
#include "ui/card/DrawResults.h"

#include <algorithm>
#include <utility>

#include "core/player/LLPlayerManager.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/HubLink.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLCardSprite.h"
#include "ui/layout/Line.h"

namespace drel {
namespace {

constexpr Size kButtonSize{190, 80};
constexpr float kButtonFontSize = 32;
constexpr float kButtonsHeight = 0.2f;  // of the window

constexpr float kBobHeight = 20;
constexpr double kBobSeconds = 0.8;

constexpr float kPileScale = 0.64f;
constexpr float kFaceScale = 0.6f;
constexpr float kPileStep = 10;  // each card a little above the one before
constexpr double kDealSeconds = 0.2;
constexpr double kFlipSeconds = 0.2;  // for each half of the turn
constexpr double kFlipPitch = 0.3;

}  // namespace

DrawResultLayer::DrawResultLayer() : LLNotouchLayerColor(kDimming) {
    const Size window = winSize();
    const float againX = window.width / 2;
    // Centres the left button in the space beside the middle one: in a window 960 wide the middle
    // button is at 480 and starts at 385, so this gives 192.5, and its mirror on the right is
    // 767.5.
    const float listX = (againX - kButtonSize.width / 2) / 2;
    const float y = window.height * kButtonsHeight;

    buttons_ = ui::group(window).in(this);
    const auto button = [this, y](std::string_view title, float x, void (DrawResultLayer::*handler)()) {
        ui::button(title, kButtonFontSize, kButtonSize, [this, handler] { (this->*handler)(); }).at(x, y).in(buttons_);
    };
    button("再招一次", againX, &DrawResultLayer::againBtnOnTouched);
    button("武将列表", listX, &DrawResultLayer::cardListBtnOnTouched);
    button("继续招募", 2 * againX - listX, &DrawResultLayer::continueBtnOnTouched);
}

bool DrawResultLayer::buttonsShown() const { return buttons_->isVisible(); }

void DrawResultLayer::showButtons(bool shown) { buttons_->setVisible(shown); }

void DrawResultLayer::againBtnOnTouched() {
    const OwnedCallback<> drawAgain = drawAgain_;  // closing lets go of it
    removeFromParent();
    drawAgain();
}

void DrawResultLayer::cardListBtnOnTouched() {
    removeFromParent();
    ui::hubLink().openGeneralList();
}

void DrawResultLayer::continueBtnOnTouched() { removeFromParent(); }

LLBuyCardRetLayer* LLBuyCardRetLayer::create() { return create(nullptr, !player().shouldRunGuider()); }

LLBuyCardRetLayer* LLBuyCardRetLayer::create(LLBaseCardData* card, bool showButtons) {
    return drel::create<LLBuyCardRetLayer>(card, showButtons);
}

LLBuyCardRetLayer::LLBuyCardRetLayer(LLBaseCardData* card, bool withButtons) : card_(card) { showButtons(withButtons); }

void LLBuyCardRetLayer::setShowCard(LLBaseCardData* card) {
    card_ = card;
    if (isOnStage()) showFace();
}

void LLBuyCardRetLayer::onEnter() {
    DrawResultLayer::onEnter();
    showFace();
}

void LLBuyCardRetLayer::showFace() {
    // With no card yet, or after a null one, whatever face is there stays.
    if (!card_) return;
    if (face_) face_->removeFromParent();
    switch (card_->getCardType()) {
        case kCardTypeRole: face_ = LLRoleSpriteCard::create(); break;
        case kCardTypeEquip: face_ = LLEquipSpriteCard::create(); break;
        default: face_ = LLCardSprite::create(); break;
    }
    if (card_->getCardType() == kCardTypeRole || card_->getCardType() == kCardTypeEquip) face_->reload(card_);
    const Point middle = winSize().center();
    ui::put(face_.get()).at(middle).in(this);
    face_->run(
        repeatForever(sequence(moveTo(kBobSeconds, middle + Point(0, kBobHeight)), moveTo(kBobSeconds, middle))));
}

// A tap rather than a touch, so that the end of it can't fall on what lies below.
void LLBuyCardRetLayer::onTouchEnded(const Touch& touch) {
    DrawResultLayer::onTouchEnded(touch);
    // With the buttons up, only they close the layer. The parent check stops a second finger,
    // lifted after the layer has gone, from running the guide again.
    if (buttonsShown() || !parent()) return;
    removeFromParent();
    ui::hubLink().runGuide();
}

LLBuyCardRetLayer2* LLBuyCardRetLayer2::create(const LLJson& tids) {
    if (tids.size() == 0) return nullptr;
    CardArray cards;
    for (LLJson tid : tids) {
        // Skipped ids don't count towards the limit, and an array of nothing but such ids still
        // gives a layer, one without cards.
        if (tid.toInt() <= 0) continue;
        if (LLBaseCardData* card = makeCard(tid.toInt())) cards.push_back(card);
        if (cards.size() == kMostCards) break;
    }
    return drel::create<LLBuyCardRetLayer2>(std::move(cards));
}

LLBuyCardRetLayer2::LLBuyCardRetLayer2(CardArray cards) : cards_(std::move(cards)) {
    // The faces decode while the cards are dealt, rather than each in the frame that turns it over.
    for (const LLBaseCardData* card : cards_) LLCardIconSprite::preparePictures(*card);
    for (size_t index = 0; index < cards_.size(); ++index) {
        LLCardIconSprite* back = LLCardIconSprite::create("cardback.png");
        // An icon without a picture stands in for a missing back, because each entry of icons_
        // must belong to the card at the same index through the flip and the final swap.
        if (!back) back = drel::create<LLCardIconSprite>();
        icons_.push_back(ui::put(back).in(this));
    }
}

Point LLBuyCardRetLayer2::restingPlace(int index, Size window) {
    constexpr float kLeftColumn = 0.125f;
    constexpr float kColumnPitch = 0.1875f;
    constexpr float kUpperRow = 0.83f;
    constexpr float kRowPitch = 0.15625f;

    // Columns fill from the right: index 7 has column 4 - 2 = 2 and row 1, so it rests at half the
    // window's width and 0.83 of its height, while index 0 rests at 0.875 and 0.67375.
    const int column = kColumns - 1 - index % kColumns;
    const int row = index / kColumns;
    // Further rows go below the first: above the second they would be cut off at the window's top edge.
    const int rowsUp = row <= 1 ? row : 1 - row;
    return {window.width * (kLeftColumn + kColumnPitch * column),
            window.height * (kUpperRow - kRowPitch * static_cast<float>(1 - rowsUp))};
}

// Once only: the cards stay where they were turned over if the layer comes back on stage.
void LLBuyCardRetLayer2::onEnter() {
    DrawResultLayer::onEnter();
    // Dealt on the first entry only: by a later one the backs may have been replaced by buttons, and a second deal
    // would wait for icons that are gone, leaving the buttons hidden under a layer that swallows every touch.
    if (std::exchange(dealt_, true)) return;
    // Without icons no action would ever report back, and the buttons hidden below would never
    // return.
    if (cards_.empty()) return showButtons(true);
    finished_ = 0;
    showButtons(false);
    deal();
}

void LLBuyCardRetLayer2::deal() {
    const Size window = winSize();
    const int count = static_cast<int>(icons_.size());
    for (int index = 0; index < count; ++index) {
        Node* icon = icons_[index];
        icon->stopAllActions();
        icon->setScale(kPileScale);
        icon->setAnchor(kCenter);
        icon->setPosition({window.width / 2, window.height * 0.4f + kPileStep * static_cast<float>(index)});
        icon->setZ(index);
    }
    // The top of the pile, which is the last card, goes first. Of five cards, index 4 leaves at
    // once and index 0 after 0.8 seconds.
    for (int index = count - 1; index >= 0; --index) {
        icons_[index]->run(
            sequence(delay(kDealSeconds * (count - 1 - index)),
                     spawn(moveTo(kDealSeconds, restingPlace(index, window)), scaleTo(kDealSeconds, kPileScale)),
                     call([this] { moveActionFinish(); })));
    }
}

// Runs once for each icon that lands. The counter goes back to zero before the flip, which counts
// with it again.
void LLBuyCardRetLayer2::moveActionFinish() {
    if (++finished_ < static_cast<int>(icons_.size())) return;
    finished_ = 0;
    flip();
}

void LLBuyCardRetLayer2::flip() {
    const int count = static_cast<int>(icons_.size());
    for (int index = count - 1; index >= 0; --index) {
        // The cast holds only while icons_ still has the card backs; actionFinish puts buttons in
        // their place.
        auto* icon = static_cast<LLCardIconSprite*>(icons_[index].get());
        LLBaseCardData* card = cards_[index];
        // The picture changes at a width of zero, where the swap can't be seen. A turn takes 0.4
        // seconds and the next card starts after 0.3, so neighbours overlap.
        icon->run(sequence(delay(kFlipPitch * (count - 1 - index)), scaleTo(kFlipSeconds, 0, kFaceScale),
                           call([this, icon, card] { turnOverCallfuc(*icon, card); }),
                           scaleTo(kFlipSeconds, kFaceScale, kFaceScale), call([this] { actionFinish(); })));
    }
}

void LLBuyCardRetLayer2::turnOverCallfuc(LLCardIconSprite& icon, LLBaseCardData* card) { icon.reload(card); }

void LLBuyCardRetLayer2::actionFinish() {
    if (++finished_ < static_cast<int>(icons_.size())) return;
    finished_ = 0;
    showButtons(true);
    for (size_t index = 0; index < icons_.size(); ++index) {
        LLBaseCardData* card = cards_[index];
        Node* icon = icons_[index];
        LLCellMenu* button = LLCellMenu::create(ui::cardIcon(card), ui::cardIcon(card).color(palette::kPressed),
                                                [this, card = RefPtr(card)] { iconBtnOnTouched(card); });
        button->setSpriteScale(icon->scaleX());
        button->setPlaysSound(true);
        ui::put(button).noZoom().at(icon->position()).in(this);
        icon->removeFromParent();
        // icons_ still holds the old icon after it leaves the layer and lets go of it with this
        // assignment, so its scale and position must be read before.
        icons_[index] = button;
    }
}

void LLBuyCardRetLayer2::iconBtnOnTouched(LLBaseCardData* card) { ui::hubLink().showCardDetail(card); }

}  // namespace drel
