/*
 * Turns cards, ids and reward records into icons, buttons, star rows and card lists, with the id
 * and button forms going through the icon builder for a card pointer, so that its answer to null
 * holds for them too.
 */
#include "ui/card/CardViews.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLGiftCardData.h"

namespace drel::ui {
Put<LLCardIconSprite> cardIcon(const LLBaseCardData* card) {
    if (card) return put(LLCardIconSprite::create(card));
    return put(create<LLCardIconSprite>()).with([](LLCardIconSprite& icon) { icon.reload("default_icon.png"); });
}

Put<LLCardIconSprite> cardIcon(int cardId) { return cardIcon(makeCard(cardId)); }

Put<LLCellMenu> cardButton(const LLBaseCardData* card, float scale, TapHandler onTap) {
    return nodeButton(cardIcon(card).scale(scale), std::move(onTap));
}

std::string nameWithCount(const LLBaseCardData& card) {
    return card.getNum() >= 2 ? strf("%sx%d", card.getCardName(), card.getNum()) : card.getCardName();
}

Put<Line> stars(int count, float scale, float gap) {
    std::vector<Node*> nodes;
    // A count of zero or below gives an empty row, and a count of 12 is cut to 10.
    for (int index = 0; index < std::min(count, kMostStars); ++index) nodes.push_back(picture("star.png").scale(scale));
    return row(nodes, gap);
}

LLBaseCardData* rewardCard(const LLJson& record) {
    // A record with "tid" is read as a card even if it also has the gift pack's fields.
    if (record.has("tid")) {
        LLBaseCardData* card = makeCard(record["tid"].toInt());
        card->setNum(record["num"].toInt());
        return card;
    }
    return record.has("spreeid") && record.has("content") ? create<LLGiftCardData>(record) : nullptr;
}

CardArray rewardCards(const LLJson& records) {
    CardArray cards;
    for (LLJson record : records) {
        if (LLBaseCardData* card = rewardCard(record)) cards.push_back(card);
    }
    return cards;
}

}  // namespace drel::ui
