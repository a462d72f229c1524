// The table of a card list or chooser.
#pragma once

#include "cards/rows/CardCells.h"
#include "ui/list/Lists.h"

namespace drel::ui {

// Its records are a `CardArray`.
using CardTable = RecordTable<RefPtr<LLBaseCardData>>;

// The list screens' area, with its lower edge on the hub's tab bar, 100 high, which hides a row's lowest 10 points
// at 90 where the list doesn't end above the chat button (a window wider than 640).
Rect cardListArea();

// An empty table over the area. `makeRow` is asked each time that a card comes into sight.
Put<CardTable> cardTable(Rect area, std::function<Node*(LLBaseCardData* card)> makeRow);

}  // namespace drel::ui
