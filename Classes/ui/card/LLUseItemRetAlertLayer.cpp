/*
 * Turns a card array, or the JSON records it is read from, into a modal list with a row for each
 * card that isn't null. Both `create` functions and both `showRewards` end in the one constructor,
 * which fills a table; the table lays out its rows through `layOutRow`, which passes on to the
 * shared `layOutCardCountRow`.
 */
#include "ui/card/LLUseItemRetAlertLayer.h"

#include "model/card/LLBaseCardData.h"
#include "ui/HubLink.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLCardIconSprite.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

// A name stands at 0.46 of the grid's 580, so at 266.8, and may take half the frame, 287: together
// 553.8 of the frame's 574.
constexpr Size kFrameSize{574, 500};
constexpr Size kRowGrid{580, 120};

void layOutRow(LLTableViewCell& row, const RefPtr<LLBaseCardData>& card) {
    ui::layOutCardCountRow(row, *card, "获得物品:", "获得数量:");
}

}  // namespace

void ui::layOutCardCountRow(Node& row, const LLBaseCardData& card, std::string_view nameCaption,
                            std::string_view countCaption, Color valueColor) {
    // Items and gift packs show their bare icon; every other card, a placeholder too, is dressed as a card.
    const bool bare = card.getCardType() == kCardTypeItem || card.getCardType() == kCardTypeGift;
    ui::cardIcon(bare ? &card : nullptr)
        .with([&card, bare](LLCardIconSprite& icon) {
            if (!bare) icon.reload(&card);
        })
        .scale(0.6)
        .at(kRowGrid.at({0.3, 0.5}))
        .in(row);
    // A long name shrinks to end inside the frame's right border.
    ui::field(nameCaption, card.getCardName(), 24, palette::kValue, valueColor)
        .fit(kFrameSize.width * 0.5)
        .at(kRowGrid.at({0.46, 0.7}))
        .in(row);
    ui::field(countCaption, card.getNum(), 24, palette::kValue, valueColor).at(kRowGrid.at({0.46, 0.2})).in(row);
}

LLUseItemRetAlertLayer* LLUseItemRetAlertLayer::create(const CardArray& cards) {
    return drel::create<LLUseItemRetAlertLayer>(cards);
}

LLUseItemRetAlertLayer* LLUseItemRetAlertLayer::create(const LLJson& rewards) {
    return create(ui::rewardCards(rewards));
}

LLUseItemRetAlertLayer::LLUseItemRetAlertLayer(CardArray cards) : LLAlertLayerNew(kFrameSize) {
    setOpacity(kDarkDimming);
    title_ = addTitle("获得物品详情");
    addCloseButton();

    // `layOutRow` dereferences its card, so nulls must be gone before the table gets the list.
    std::erase_if(cards, [](const LLBaseCardData* card) { return card == nullptr; });
    // From 50 to 400 of the frame's 500, clear of the title, whose middle is at 450. At 120 a row,
    // not quite three rows fit.
    const Rect area{0, kFrameSize.height * 0.1, kFrameSize.width, kFrameSize.height * 0.7};
    ui::table<RefPtr<LLBaseCardData>>(area, {area.width, kRowGrid.height}, layOutRow)
        .in(frame())
        ->show(std::move(cards));
}

// A bare `close()` doesn't pass here and so leaves the guide alone.
void LLUseItemRetAlertLayer::closeBtnOnTouched() {
    LLAlertLayerNew::closeBtnOnTouched();
    ui::hubLink().runGuide();
}

LLUseItemRetAlertLayer* ui::showRewards(const CardArray& cards) {
    LLUseItemRetAlertLayer* list = LLUseItemRetAlertLayer::create(cards);
    list->show();
    return list;
}

void ui::prepareRewards(const CardArray& cards) {
    LLAlertLayerNew::preparePictures();
    for (const LLBaseCardData* card : cards) {
        if (card) LLCardIconSprite::preparePictures(*card);
    }
}

LLUseItemRetAlertLayer* ui::showRewards(const LLJson& rewards) { return showRewards(rewardCards(rewards)); }

}  // namespace drel
