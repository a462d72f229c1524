// The orders in which the bag's lists show their cards.
#pragma once

#include "model/card/CardKinds.h"

namespace drel {

// A scarecrow, a merchant or a general's soul: there to be used up, never to grow.
bool isOffering(const LLBaseCardData& card);

// The formation first and the offerings last, each group with the most stars first.
CardArray generalListOrder(CardArray generals);

// The most stars first, except that the piece that the guide talks about heads a guided list.
CardArray equipListOrder(CardArray equipment, bool guided);

// Those that can be composed by their stars, then the others by how many are owned.
CardArray pieceListOrder(const CardArray& pieces);
bool canCompose(const LLBaseCardData& piece);

// The merchants first and the scarecrows last, each group with the fewest stars first.
CardArray decomposeOrder(CardArray generals);

}  // namespace drel
