/*
 * Keeps one shared pair of functions for showing drawn cards, with the plain reward list as the
 * fallback for whichever is not set.
 */
#include "activity/shop/DrawResults.h"

#include "core/Singleton.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/card/LLUseItemRetAlertLayer.h"

namespace drel {
namespace {

CardArray cardsOf(const LLJson& ids) {
    CardArray cards;
    for (LLJson id : ids) {
        if (id.toInt() > 0) cards.push_back(makeCard(id.toInt()));
    }
    return cards;
}

Singleton<DrawResults> sharedResults(Lifetime::launch);

}  // namespace

DrawResults& drawResults() {
    DrawResults& results = *sharedResults.get();
    // Only an empty slot is filled, so a screen's own function stays. The fallback has no use for
    // the draw-again handler.
    if (!results.showOne) results.showOne = [](LLBaseCardData* card, TapHandler) { ui::showRewards(CardArray{card}); };
    if (!results.showSeveral)
        results.showSeveral = [](const LLJson& ids, TapHandler) { ui::showRewards(cardsOf(ids)); };
    return results;
}

}  // namespace drel
