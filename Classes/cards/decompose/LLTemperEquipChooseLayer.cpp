/*
 * Lets the player pick unworn equipment to decompose and keeps a running tally of the yield.
 * create() gathers and orders the pieces, the constructor preselects the common ones, and
 * confirmSelection() may ask before it sends the request. Each decomposed() call adds to gained_,
 * which leave() hands to the callback.
 */
#include "cards/decompose/LLTemperEquipChooseLayer.h"

#include <algorithm>
#include <climits>

#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"
#include "ui/dialog/LLSmallAlertLayer.h"

namespace drel {
namespace {

using LLTemperEquipChooseCell = LLCardChooseCellEquip;

constexpr int kLowestKeptStar = 3;
constexpr std::string_view kEmptyWordsKey = "sellequipcard_empty_words";

}  // namespace

LLTemperEquipChooseLayer* LLTemperEquipChooseLayer::create(LLBaseCardData* target) {
    // Without a bag the list is simply empty, and the chooser still opens.
    const LLPackage* bag = player().getPackage();
    CardArray spare = bag ? bag->unEquipCardsByType(kCardTypeEquip) : CardArray();
    LLCardPicker::sortCardByStar(spare, kSortedOrderAscending);
    removeCards(spare, {target});
    return drel::create<LLTemperEquipChooseLayer>(std::move(spare));
}

LLTemperEquipChooseLayer::LLTemperEquipChooseLayer(CardArray equipment)
    : DecomposeChooser(std::move(equipment), kNetworkFailure) {
    showTalkLayerWhenEmpty(kEmptyWordsKey);
    // Pieces under three stars start out selected; if there are none, the list just opens at its
    // top.
    const CardArray common = LLCardPicker::pickupCardsByStarLowerThan(kLowestKeptStar, candidates_);
    common.empty() ? showFromTop() : fastSelectFromArray(common);
}

LLCardChooseCellNew* LLTemperEquipChooseLayer::makeRow(LLBaseCardData* card) {
    return drel::create<LLTemperEquipChooseCell>(card);
}

void LLTemperEquipChooseLayer::leave() {
    // The tally goes out before the base class leaves, while this layer's members are sure to
    // exist.
    onLeave_(gained_);
    DecomposeChooser::leave();
}

void LLTemperEquipChooseLayer::confirmSelection() {
    // "不 要" has no action, so after the warning only "要" sends the request.
    if (!LLCardPicker::containSpecialCardWhenXianji(selection_)) return requestForSell();
    ui::messageBox(*this, ui::kKindReminder, LLTools::getUItextForKey("sell_warning"),
                   {{"不 要"}, {"要", [this] { requestForSell(); }}});
}

void LLTemperEquipChooseLayer::decomposed(const CardArray& obtained) {
    player().setShouldReloadEquipCard(true);
    for (const LLBaseCardData* item : obtained) addGain(*item);
    showTalkLayerWhenEmpty(kEmptyWordsKey);
    showFromTop();
}

// Merges by card id, so gained_ holds one card per id. With 30 of an item in the tally, a gain of
// 20 sets that card to 50; a new id first gets a card of its own, which is then set to 20.
void LLTemperEquipChooseLayer::addGain(const LLBaseCardData& item) {
    auto gain = std::ranges::find(gained_, item.getCardId(), [](const auto& card) { return card->getCardId(); });
    // Summed in 64 bits because two large counts could overflow an int; the clamp brings the total
    // back into range.
    std::int64_t total = item.getNum();
    if (gain == gained_.end()) {
        gain = gained_.insert(gain, makeCard(item.getCardId()));
    } else {
        total += (*gain)->getNum();
    }
    (*gain)->setNum(static_cast<int>(std::clamp<std::int64_t>(total, 0, INT_MAX)));
}

}  // namespace drel
