// The table of a card list or chooser.
#pragma once

#include "cards/rows/CardCells.h"
#include "ui/list/Lists.h"

namespace drel::ui {

// Its records are a `CardArray`.
using CardTable = RecordTable<RefPtr<LLBaseCardData>>;

// An empty table over the area. `makeRow` is asked each time that a card comes into sight.
Put<CardTable> cardTable(Rect area, std::function<Node*(LLBaseCardData* card)> makeRow);

}  // namespace drel::ui
