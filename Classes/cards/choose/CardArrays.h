// The few things that choosers do with their arrays of cards. A card is told by its object, not by its id.
#pragma once

#include <string>

#include "model/card/LLBaseCardData.h"

namespace drel {

bool holdsCard(const CardArray& cards, const LLBaseCardData* card);

// Appends those of the others that aren't there yet.
void addMissingCards(CardArray& cards, const CardArray& others);
void removeCards(CardArray& cards, const CardArray& unwanted);

// The first ones in their own order, then the rest as they were.
void bringCardsToFront(CardArray& cards, const CardArray& first);

// "12,7,30", as requests name several cards.
std::string joinPackageIds(const CardArray& cards);

}  // namespace drel
