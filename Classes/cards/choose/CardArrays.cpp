/*
 * Compares cards by pointer, so two objects with the same id count as two cards. Each test walks
 * the whole array, so combining two arrays costs the product of their lengths.
 */
#include "cards/choose/CardArrays.h"

#include <algorithm>

#include "core/tools/Texts.h"

namespace drel {

bool holdsCard(const CardArray& cards, const LLBaseCardData* card) {
    return std::ranges::any_of(cards, [card](const auto& held) { return held.get() == card; });
}

void addMissingCards(CardArray& cards, const CardArray& others) {
    for (LLBaseCardData* card : others) {
        if (!holdsCard(cards, card)) cards.push_back(card);
    }
}

void removeCards(CardArray& cards, const CardArray& unwanted) {
    std::erase_if(cards, [&](const auto& card) { return holdsCard(unwanted, card); });
}

// From A, B, C, D with C, A first comes C, A, B, D. A card that wasn't in the array is put in too.
void bringCardsToFront(CardArray& cards, const CardArray& first) {
    removeCards(cards, first);
    cards.insert(cards.begin(), first.begin(), first.end());
}

std::string joinPackageIds(const CardArray& cards) {
    std::vector<int> ids;
    for (const LLBaseCardData* card : cards) ids.push_back(card->getIdInPackage());
    return LLTools::join(ids, ",");
}

}  // namespace drel
