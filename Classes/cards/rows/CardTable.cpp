/*
 * Makes the table that the card lists share: it holds a reference to each card, and the caller's
 * makeRow turns a card into the node centred in its row.
 */
#include "cards/rows/CardTable.h"

#include "ui/layout/TopBar.h"

namespace drel::ui {

Rect cardListArea() {
    constexpr float kFromTop = 220;
    return listAreaUpTo(winSize().height - kFromTop);
}

Put<CardTable> cardTable(Rect area, std::function<Node*(LLBaseCardData* card)> makeRow) {
    const auto fill = [makeRow = std::move(makeRow)](LLTableViewCell& row, const RefPtr<LLBaseCardData>& card) {
        put(makeRow(card)).pin(kCenter).in(row);
    };
    // Rows are as wide as the area, but their height is fixed.
    return table<RefPtr<LLBaseCardData>>(area, {area.width, kCardRowSize.height}, fill).with([](CardTable& table) {
        table.showRestingRowsClearOfCorner();
    });
}

}  // namespace drel::ui
