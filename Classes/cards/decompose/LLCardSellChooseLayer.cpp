/*
 * Offers the generals that aren't in use for decomposing, with the merchants ticked from the
 * start. reload sets up the order, the ticks and the table, both on opening and after each
 * decomposition. The base class sends the request, and the overrides here decide what the quick
 * selections take and when the player is asked first.
 */
#include "cards/decompose/LLCardSellChooseLayer.h"

#include "cards/choose/LLUseRareCardAlertLayer.h"
#include "cards/lists/CardOrders.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "engine/picture/TextureCache.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"

namespace drel {
namespace {

constexpr int kHighestFastStar = 2;

// Its icon opens no details.
class LLSellCardCell : public LLCardChooseCellRole {
public:
    explicit LLSellCardCell(LLBaseCardData* card) : LLCardChooseCellRole(card) { iconButton()->setEnabled(false); }
};

}  // namespace

LLCardSellChooseLayer* LLCardSellChooseLayer::create() {
    const LLPackage* bag = player().getPackage();
    // Without a bag the screen opens with an empty list.
    CardArray spare = bag ? bag->unEquipCardsByType(kCardTypeRole) : CardArray();
    return drel::create<LLCardSellChooseLayer>(LLCardPicker::filterNirvanaNamesake(spare));
}

LLCardSellChooseLayer::LLCardSellChooseLayer(CardArray generals)
    : DecomposeChooser(std::move(generals), LLTools::getUItextForKey("request_error_msg")) {
    // Has to wait for this constructor: in the base class's, makeRow is still pure virtual, and
    // showing rows needs it.
    reload();
}

void LLCardSellChooseLayer::onExit() {
    textureCache().trim();
    DecomposeChooser::onExit();
}

void LLCardSellChooseLayer::reload() {
    candidates_ = decomposeOrder(std::move(candidates_));
    selection_ = merchants();
    showTalkLayerWhenEmpty("sellrolecard_empty_words");
    showFromTop();
}

CardArray LLCardSellChooseLayer::merchants() const {
    return LLCardPicker::pick(candidates_, [](const auto& card) { return LLCardPicker::isFushang(&card); });
}

// The member create hides the namespace's function, hence the qualified name.
LLCardChooseCellNew* LLCardSellChooseLayer::makeRow(LLBaseCardData* card) { return drel::create<LLSellCardCell>(card); }

CardArray LLCardSellChooseLayer::smartCandidates() const {
    return LLCardPicker::pick(candidates_, [](const auto& card) { return !LLCardPicker::isDaocaoren(&card); });
}

CardArray LLCardSellChooseLayer::fastChoice(const CardArray& cards) const {
    return LLCardPicker::pick(cards, [](const LLBaseCardData& card) {
        // An ordinary general of 2 stars is taken and one of 3 is not, while a merchant is taken
        // whatever its stars.
        const bool isCommon = card.getStar() <= kHighestFastStar && !LLCardPicker::isDaocaoren(&card);
        return isCommon || LLCardPicker::isFushang(&card);
    });
}

void LLCardSellChooseLayer::smartChooseAlertCallFunc(const CardArray& chosen) {
    selection_ = chosen;
    bringCardsToFront(candidates_, chosen);
    // Merchants join any choice that isn't empty, without doubling those already in it, and keep
    // their place in the list. An empty choice clears every tick, theirs included.
    if (!chosen.empty()) addMissingCards(selection_, merchants());
    showFromTop();
}

void LLCardSellChooseLayer::confirmSelection() {
    // A selection of merchants alone goes through without a question, as they never count as rare.
    LLUseRareCardAlertLayer::confirm(*this, selection_, [this] { requestForSell(); });
}

void LLCardSellChooseLayer::decomposed(const CardArray& obtained) {
    reload();
    player().setShouldReloadRoleCard(true);
    onDecomposed_(obtained);
}

}  // namespace drel
