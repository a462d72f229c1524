// Lists made in one line: a table over a vector of records, and nodes stacked in a scroll view.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ui/layout/Layout.h"
#include "ui/layout/Line.h"
#include "ui/list/LLTableView.h"

namespace drel::ui {

// The part of `RecordTable` that knows rows only by their numbers. Row 0 is at the top, or at the left.
class IndexedTable : public LLTableView, private LLTableViewDataSource, private LLTableViewDelegate {
public:
    // Shown while there are no rows, in the middle of the part of the view that rows would take: above the reserved
    // corner where the list would end above it.
    void setEmptyText(const Text& text, float fontSize = 30, Color color = palette::kValue);

protected:
    // From the top; as far from the top as before; at the content's offset as before, within the limits: the rows
    // below a removed one stay where they were.
    enum class Scroll { toStart, keep, keepOffset };

    IndexedTable(Size viewSize, Size rowSize, LLScrollViewDirection direction);

    void reload(Scroll scroll);
    void onEnter() override;

private:
    void placeEmptyNote();

    virtual int count() const = 0;
    virtual void fillRow(LLTableViewCell& row) = 0;
    virtual void rowTapped(int index) = 0;

    Size cellSizeForTable(LLTableView*) override { return rowSize_; }
    LLTableViewCell* tableCellAtIndex(LLTableView*, int index) override;
    int numberOfCellsInTableView(LLTableView*) override { return count(); }
    void tableCellTouched(LLTableView*, LLTableViewCell* cell) override { rowTapped(cell->getIdx()); }

    Size rowSize_;
    RefPtr<Label> emptyNote_;
};

template <class Record>
class RecordTable : public IndexedTable {
public:
    // Lays one record out on an empty row of the row size; `row.getIdx()` is its place in the list.
    // A handler made here captures what it needs of the record by value, since the records can be replaced.
    using RowBuilder = std::function<void(LLTableViewCell& row, const Record& record)>;
    using RowHandler = std::function<void(const Record& record)>;

    RecordTable(Size viewSize, Size rowSize, RowBuilder buildRow, LLScrollViewDirection direction)
        : IndexedTable(viewSize, rowSize, direction), buildRow_(std::move(buildRow)) {}

    // New records, from the top.
    void show(std::vector<Record> records) {
        records_ = std::move(records);
        reload(Scroll::toStart);
    }

    // New records, or the same ones after a change, with the list staying where the player has scrolled it.
    void refresh(std::vector<Record> records) {
        records_ = std::move(records);
        refresh();
    }
    void refresh() { reload(Scroll::keep); }

    // New records, the content keeping its offset within the limits: the rows below a removed one stay in place.
    void refreshKeepingOffset(std::vector<Record> records) {
        records_ = std::move(records);
        reload(Scroll::keepOffset);
    }

    // Call `refresh` after changing them.
    std::vector<Record>& records() { return records_; }
    const std::vector<Record>& records() const { return records_; }

    // A tap on a button of the row is a tap on the row too.
    void onRowTapped(RowHandler handler) { onRowTapped_ = std::move(handler); }

private:
    int count() const override { return static_cast<int>(records_.size()); }
    void fillRow(LLTableViewCell& row) override { buildRow_(row, records_[row.getIdx()]); }
    void rowTapped(int index) override {
        if (onRowTapped_ && index < count()) onRowTapped_(Record(records_[index]));
    }

    std::vector<Record> records_;
    RowBuilder buildRow_;
    RowHandler onRowTapped_;
};

// An empty table that covers the area.
template <class Record>
Put<RecordTable<Record>> table(Rect area, Size rowSize, typename RecordTable<Record>::RowBuilder buildRow,
                               LLScrollViewDirection direction = LLScrollViewDirection::vertical) {
    return put(create<RecordTable<Record>>(area.size(), rowSize, std::move(buildRow), direction)).at(area.origin());
}

// An empty scroll view that covers the area.
Put<LLScrollView> scrollView(Rect area, LLScrollViewDirection direction = LLScrollViewDirection::vertical);

// Replaces the view's content by the nodes, centred and stacked from the top, and shows the first. The spacing says
// whether the content holds a gap after the last node too: `between(6)` or `afterEach(6)`.
void stackFromTop(LLScrollView& view, const std::vector<Node*>& nodes, Spacing spacing = {});

// The same from the left, for a horizontal view.
void stackFromLeft(LLScrollView& view, const std::vector<Node*>& nodes, float gap = 0);

// A vertical scroll view with the nodes stacked in it.
Put<LLScrollView> scrollStack(Rect area, const std::vector<Node*>& nodes, Spacing spacing = {});

// A long text, such as rules, wrapped at the area's width.
Put<LLScrollView> scrollText(Rect area, const Text& text, float fontSize, Color color = kWhite);

}  // namespace drel::ui
