// Which cards the lists and choose screens offer, in which order, and when to warn before they are used up.
#pragma once

#include <algorithm>
#include <iterator>

#include "model/card/LLBaseCardData.h"

namespace drel::LLCardPicker {

// The cards for which `keep(card)` holds, in their order.
template <class Test>
CardArray pick(const CardArray& cards, Test keep) {
    CardArray picked;
    std::ranges::copy_if(cards, std::back_inserter(picked), [&](const auto& card) { return card && keep(*card); });
    return picked;
}

// Three groups of generals that exist to be used up: for experience, for money and for advancement. Each test gives
// the card's id for a member of its group, and 0 for any other card or none.
int isDaocaoren(const LLBaseCardData* card);
int isFushang(const LLBaseCardData* card);
int isNirvanaNamesake(const LLBaseCardData* card);

// By rounded real star. In either order, equal stars go by higher round, then higher level, then lower card id.
void sortCardByStar(CardArray& cards, eSortedOrder order);

// The same, with the round as the only tie-break.
void sortCardByStar2(CardArray& cards, eSortedOrder order);
void sortCardByCardId(CardArray& cards, eSortedOrder order);

// Fragments of which there are too few go to the end.
void bringSynthesisableToFront(CardArray& pieces);

// Never the best of the experience cards.
CardArray pickupCardsByStarLowerThan(int star, const CardArray& cards);
CardArray pickupCardsFewerThan(const CardArray& cards, int count);

// From the player's bag: equipment of three stars and more, but no horses.
CardArray pickupCardsTemperable();
CardArray pickupSourceCardsForGodAnimal(const CardArray& cards);
CardArray filterCardsForWishTree(const CardArray& cards, int exceptCardId);

// Whether the player is about to lose a card above two stars, or an advanced one, that isn't meant for this use.
bool containSpecialCardWhenXianji(const CardArray& cards);
bool containSpecialCardWhenSell(const CardArray& cards);

// Each removes its group from the given array and returns that array.
CardArray& filterDaocaoren(CardArray& cards);
CardArray& filterFushang(CardArray& cards);
CardArray& filterNirvanaNamesake(CardArray& cards);

}  // namespace drel::LLCardPicker
