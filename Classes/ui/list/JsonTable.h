// A table over the entries of a JSON array, as a screen gets them from the server:
//     table_ = ui::jsonTable(area, {640, 140}, [this](LLTableViewCell& row, const LLJson& entry) { ... }).in(this);
//     table_->reloadToTop(answer["applylist"]);
//     table_->reloadKeepingOffset(answer["applylist"]);  // after a row went, the list stays where it was scrolled
#pragma once

#include "ui/list/Lists.h"

namespace drel::ui {

class JsonTable : public RecordTable<LLJson> {
public:
    using RecordTable::RecordTable;

    // Anything but an array empties the table.
    void reloadToTop(const LLJson& array) { show(entriesOf(array)); }

    // The offset from the top is kept, within the new content's bounds.
    void reloadKeepingOffset(const LLJson& array) { refresh(entriesOf(array)); }

    static std::vector<LLJson> entriesOf(const LLJson& array) {
        return array.isArray() ? array.elements() : std::vector<LLJson>{};
    }
};

inline Put<JsonTable> jsonTable(Rect area, Size rowSize, JsonTable::RowBuilder buildRow,
                                LLScrollViewDirection direction = LLScrollViewDirection::vertical) {
    return put(create<JsonTable>(area.size(), rowSize, std::move(buildRow), direction)).at(area.origin());
}

}  // namespace drel::ui
