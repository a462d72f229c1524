#include "cards/rows/CardTable.h"

namespace drel::ui {

Put<CardTable> cardTable(Rect area, std::function<Node*(LLBaseCardData* card)> makeRow) {
    const auto fill = [makeRow = std::move(makeRow)](LLTableViewCell& row, const RefPtr<LLBaseCardData>& card) {
        put(makeRow(card)).pin(kCenter).in(row);
    };
    return table<RefPtr<LLBaseCardData>>(area, {area.width, kCardRowSize.height}, fill);
}

}  // namespace drel::ui
