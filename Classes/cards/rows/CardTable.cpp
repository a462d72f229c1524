#include "cards/rows/CardTable.h"

#include <algorithm>

#include "ui/layout/TopBar.h"

namespace drel::ui {

// From 100, not 70: the hub's bottom bar stands 100 high, and a list from 70 would run 30 points under it.
Rect cardListArea() {
    constexpr float kTabBar = 100;
    Rect area = listArea();
    const float rise = std::max(kTabBar - area.y, 0.0f);
    return {{area.x, area.y + rise}, {area.width, area.height - rise}};
}

Put<CardTable> cardTable(Rect area, std::function<Node*(LLBaseCardData* card)> makeRow) {
    const auto fill = [makeRow = std::move(makeRow)](LLTableViewCell& row, const RefPtr<LLBaseCardData>& card) {
        put(makeRow(card)).pin(kCenter).in(row);
    };
    return table<RefPtr<LLBaseCardData>>(area, {area.width, kCardRowSize.height}, fill);
}

}  // namespace drel::ui
