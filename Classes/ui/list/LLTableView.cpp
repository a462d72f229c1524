/*
 * Shows a scrolling column or strip of equally sized rows and keeps cells only for the rows in
 * view. Each time the content moves, the view's corners are turned into row numbers, rows outside
 * them go to a free queue, and the data source is asked for those that came in. The row count and
 * size are read from the data source at every use, so its data must change before the table is
 * told. Touches go to the scroll view as well as to the pressed row, which reaches the delegate as
 * a tap unless a drag, a second finger or recycling drops it first.
 */
#include "ui/list/LLTableView.h"

#include <algorithm>

#include "ui/TouchRules.h"

namespace drel {
namespace {

// A row stays pressed through this much movement of the finger in one event.
constexpr Point kFingerSlack{2, 10};

// Data sources that never dequeue would otherwise pile up every row that was ever shown.
constexpr std::size_t kMaxFreeRows = 32;

}  // namespace

LLTableView* LLTableView::create(LLTableViewDataSource* dataSource, Size viewSize) {
    auto* table = drel::create<LLTableView>(viewSize);
    table->setDataSource(dataSource);
    table->updateContentSize();
    return table;
}

LLTableView::LLTableView(Size viewSize) : LLScrollView(viewSize) { setDirection(LLScrollViewDirection::vertical); }

int LLTableView::rowCount() { return dataSource_ ? std::max(0, dataSource_->numberOfCellsInTableView(this)) : 0; }

Size LLTableView::rowSize() { return dataSource_ ? dataSource_->cellSizeForTable(this) : Size(); }

void LLTableView::setVerticalFillOrder(LLTableViewVerticalFillOrder order) {
    if (std::exchange(fillOrder_, order) != order && !rowsInUse_.empty()) reloadData();
}

// Without rows `contentMoved` returns at once, so the table ends up empty and the delegate hears
// of no scroll.
void LLTableView::reloadData() {
    clearRows();
    contentMoved();
}

void LLTableView::clearRows() {
    while (!rowsInUse_.empty()) recycleRow(rowsInUse_.begin()->first);
    updateContentSize();
}

void LLTableView::updateContentSize() {
    const Size row = rowSize();
    const int count = rowCount();
    setContentSize(isHorizontal() ? Size(count * row.width, row.height) : Size(row.width, count * row.height));
    // A changed direction makes the old offset meaningless; going to the start also fills the
    // rows, through `contentMoved`.
    if (std::exchange(startedDirection_, getDirection()) != getDirection()) scrollToStart();
}

LLTableViewCell* LLTableView::dequeueCell() {
    if (freeRows_.empty()) return nullptr;
    LLTableViewCell* cell = freeRows_.front();
    // The pool takes its reference before the queue gives up its own, or the cell could die before
    // the caller has it.
    AutoreleasePool::add(cell);
    freeRows_.pop_front();
    return cell;
}

LLTableViewCell* LLTableView::cellAtIndex(int index) const {
    const auto found = rowsInUse_.find(index);
    return found == rowsInUse_.end() ? nullptr : found->second.get();
}

void LLTableView::updateCellAtIndex(int index) {
    if (index < 0 || index >= rowCount()) return;
    // Recycled before the data source is asked, so that it can dequeue this very cell.
    recycleRow(index);
    if (LLTableViewCell* cell = dataSource_->tableCellAtIndex(this, index)) addRow(*cell, index);
}

// The count must already include the new row. With rows 0 to 4 in use, inserting at 2 moves 2, 3
// and 4 up by one, and the fill then asks for the missing row 2.
void LLTableView::insertCellAtIndex(int index) {
    if (index < 0 || index >= rowCount()) return;
    renumberRowsFrom(index, 1);
}

// There is no upper check, because the last row's old index equals the count once the data has
// shrunk.
void LLTableView::removeCellAtIndex(int index) {
    if (index < 0) return;
    recycleRow(index);
    renumberRowsFrom(index, -1);
}

void LLTableView::renumberRowsFrom(int first, int step) {
    updateContentSize();
    // The map is emptied first, so a shifted row can't overwrite one still to be visited. Rows
    // before `first` are placed again too, since top-down places depend on the content's height.
    for (const auto& [index, cell] : std::exchange(rowsInUse_, {})) addRow(*cell, index < first ? index : index + step);
    fillVisibleRows();
}

Point LLTableView::placeOfRow(int index) {
    const Size row = rowSize();
    if (isHorizontal()) return {index * row.width, 0};
    // With 10 rows of height 50 filled top-down, row 0 lies at 450 and row 9 at 0.
    return {0, isTopDown() ? getContentSize().height - (index + 1) * row.height : index * row.height};
}

// Points before the first row give -1, and points after the last the row count.
int LLTableView::rowAt(Point inContainer) {
    const Size row = rowSize();
    const float y = isTopDown() ? getContentSize().height - inContainer.y : inContainer.y;
    const float distance = isHorizontal() ? inContainer.x : y;
    const float pitch = isHorizontal() ? row.width : row.height;
    if (!(pitch > 0) || !(distance >= 0)) return -1;
    // Limited before the cast, so a far point can't overflow the int.
    return static_cast<int>(std::min<double>(distance / pitch, rowCount()));
}

void LLTableView::contentMoved() {
    if (rowCount() == 0) return;
    if (delegate_) delegate_->scrollViewDidScroll(this);
    fillVisibleRows();
}

// Ten rows of 50 in a view 200 high, at offset -300: its corners fall at 300 and 500 in the
// container, giving rows 4 and 0. The clamp keeps the end rows while the content is pulled past
// its ends.
void LLTableView::fillVisibleRows() {
    const int lastRow = std::max(0, rowCount() - 1);
    const Transform toContainer = getContainer()->toParentTransform().inverse();
    const int oneEnd = std::clamp(rowAt(toContainer.apply({})), 0, lastRow);
    const int otherEnd = std::clamp(rowAt(toContainer.apply(size().at(kTopRight))), 0, lastRow);
    const auto [first, last] = std::minmax(oneEnd, otherEnd);

    while (!rowsInUse_.empty() && rowsInUse_.begin()->first < first) recycleRow(rowsInUse_.begin()->first);
    while (!rowsInUse_.empty() && rowsInUse_.rbegin()->first > last) recycleRow(rowsInUse_.rbegin()->first);
    // Runs after the recycling, so that rows coming in can reuse the cells just freed.
    for (int index = first; index <= last; ++index) {
        if (!rowsInUse_.contains(index)) updateCellAtIndex(index);
    }
}

void LLTableView::addRow(LLTableViewCell& cell, int index) {
    cell.setAnchor(kBottomLeft);
    cell.setPosition(placeOfRow(index));
    cell.setIdx(index);
    rowsInUse_[index] = &cell;
    if (cell.parent() != getContainer()) getContainer()->addChild(&cell);
}

void LLTableView::recycleRow(int index) {
    // This reference keeps the cell alive while the map and the container let go of it.
    const RefPtr<LLTableViewCell> cell = cellAtIndex(index);
    if (!cell) return;
    if (cell == touchedRow_) dropTouchedRow();
    if (delegate_) delegate_->tableCellWillRecycle(this, cell);
    rowsInUse_.erase(index);
    cell->reset();
    cell->removeFromParent();
    freeRows_.push_back(cell);
    if (freeRows_.size() > kMaxFreeRows) freeRows_.pop_front();
}

void LLTableView::dropTouchedRow() {
    // Cleared before the delegate is told, so a callback that recycles the row can't unhighlight
    // it twice.
    const RefPtr<LLTableViewCell> cell = std::exchange(touchedRow_, nullptr);
    if (cell && delegate_) delegate_->tableCellUnhighlight(this, cell);
}

bool LLTableView::onTouchBegan(const Touch& touch) {
    if (!isTouchEnabled() || !isVisibleWithAncestors()) return false;
    LLScrollView::onTouchBegan(touch);
    dropTouchedRow();
    // With a second finger, or a touch the scroll view didn't accept, no row is pressed.
    if (!isOnlyTouch(touch)) return true;

    touchedRow_ = cellAtIndex(rowAt(getContainer()->toLocal(touch.location)));
    touchingFinger_ = touch.id;
    if (touchedRow_ && delegate_) delegate_->tableCellHighlight(this, touchedRow_);
    return true;
}

void LLTableView::onTouchMoved(const Touch& touch) {
    LLScrollView::onTouchMoved(touch);
    if (isTouchMoved() && ui::exceedsSlack(touch.delta(), kFingerSlack)) dropTouchedRow();
}

void LLTableView::onTouchEnded(const Touch& touch) {
    if (const RefPtr<LLTableViewCell> cell = touchedRow_; cell && touch.id == touchingFinger_) {
        dropTouchedRow();
        // The unhighlight callback may have recycled the cell, which then no longer stands for a
        // row.
        const bool stillShown = isVisible() && cell->getIdx() != LLTableViewCell::kRecycled;
        if (stillShown && delegate_) delegate_->tableCellTouched(this, cell);
    }
    LLScrollView::onTouchEnded(touch);
}

void LLTableView::onTouchCancelled(const Touch& touch) {
    LLScrollView::onTouchCancelled(touch);
    dropTouchedRow();
}

}  // namespace drel
