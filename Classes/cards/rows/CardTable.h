// The table of a card list or chooser.
#pragma once

#include "cards/rows/CardCells.h"
#include "ui/list/Lists.h"

namespace drel::ui {

// Its records are a `CardArray`.
using CardTable = RecordTable<RefPtr<LLBaseCardData>>;

// Where a card list's table stands: up to the top bar's foot, 220 under the window's top, so that at 960 high it
// holds four rows whole. Its foot is the bottom bar's top, 100, not 70: the 100-high bar would hide its last 30 points.
Rect cardListArea();

// An empty table over the area. Where it ends above the chat button, the rows that the area shows whole at rest
// still show whole, shrunk just enough. `makeRow` is asked each time that a card comes into sight.
Put<CardTable> cardTable(Rect area, std::function<Node*(LLBaseCardData* card)> makeRow);

}  // namespace drel::ui
