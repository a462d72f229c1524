/*
 * Runs an accordion list in which opening a row changes the geometry of the whole content. A title
 * button calls the row's `onTouched`, whose handler, set in `reloadData`, leads to `onTouchCell`;
 * that closes the open row, toggles the tapped one and scrolls to it. The touch overrides only
 * drive the highlight and toggle nothing. Coordinates grow upwards: a row's y is its lower edge,
 * row 0 has the highest y, and `rows_[i]` is the row with index i.
 */
#include "ui/list/LLDetailTableView.h"

#include <algorithm>
#include <cmath>

#include "ui/button/LLCellMenu.h"

namespace drel {
namespace {

constexpr float kTouchWidth = 420;
// Serves both as the length of the scroll to the toggled row and as the time for which further
// toggles are ignored, so that one toggle's scroll is over before the next begins.
constexpr double kToggleSeconds = 0.3;
constexpr std::string_view kToggleLock = "toggle lock";

}  // namespace

void LLDetailTableViewCell::setTitleNode(Node* title) {
    titleNode_ = title;
    if (title && !title->parent()) addChild(title);
}

void LLDetailTableViewCell::addTitleButton(LLCellMenu* button) {
    if (!button) return;
    button->setTarget([this] { onTouched(); });
    titleButtons_.push_back(button);
}

void LLDetailTableViewCell::setInScrollView(LLScrollView* view) {
    for (LLCellMenu* button : titleButtons_) button->setTargetScrollView(view);
}

void LLDetailTableViewCell::onTouched() {
    if (onTitle_) onTitle_(this);
}

float LLDetailTableViewCell::getCanTouchedWidth() const { return titleNode_ ? kTouchWidth : 0; }

void LLDetailTableViewCell::shiftTitle(float distance) {
    if (!titleNode_) return;
    titleNode_->setY(titleNode_->y() + distance);
    // Measured as shown, so a title 60 high at a scale of 0.5 counts as 30. `offsetToShow` and
    // `rowAt` rely on this height for an open row.
    titleHeight_ = titleNode_->height() * titleNode_->scaleY();
}

void LLDetailTableViewCell::showDescLayer() {
    shiftTitle(descHeight_);
    addDescSprite();
    // `setOpen` reads this state after the call to see whether the row really opened, so an
    // override that refuses must leave it closed.
    type_ = eTableCellType::open;
}

void LLDetailTableViewCell::hidenDescLayer() {
    shiftTitle(-descHeight_);
    removeDescSprite();
    type_ = eTableCellType::closed;
}

LLDetailTableView* LLDetailTableView::create(LLDetailTableViewDataSource* dataSource, Size viewSize) {
    return drel::create<LLDetailTableView>(dataSource, viewSize);
}

LLDetailTableView::LLDetailTableView(LLDetailTableViewDataSource* dataSource, Size viewSize)
    : LLScrollView(viewSize), dataSource_(dataSource) {
    setDirection(LLScrollViewDirection::vertical);
}

void LLDetailTableView::reloadData() {
    dropTouchedRow();
    // `rows_` is emptied before the delegate is called, so a delegate that asks for a cell
    // meanwhile gets null and not a row about to go. The list taken out keeps the rows alive
    // through the loop.
    for (LLDetailTableViewCell* row : std::exchange(rows_, {})) {
        if (delegate_) delegate_->tableCellWillRecycle(this, row);
        row->removeFromParent();
    }

    // The rows are hung from y = 0 downwards, and lifted once their total height is known.
    Size content;
    const int count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    for (int index = 0; index < count; ++index) {
        LLDetailTableViewCell* row = dataSource_->tableCellAtIndex(this, index);
        // A blank row stands in for a missing one, which keeps positions in `rows_` equal to row
        // indices.
        if (!row) row = LLDetailTableViewCell::create();
        const Size rowSize = dataSource_->cellSizeForTable(this, index);
        content = {rowSize.width, content.height + rowSize.height};
        row->setIdx(index);
        row->setType(eTableCellType::closed);
        row->setPosition(0, -content.height);
        // The list owns the row and the row owns this handler, so a strong reference here would
        // keep both alive for good.
        row->setTitleBtnCallFunc([list = WeakRef(this)](LLDetailTableViewCell* cell) {
            if (list) list->onTouchCell(cell);
        });
        rows_.push_back(row);
        addChild(row);
    }
    // Rows of 100 and 80 were hung at -100 and -180; lifted by the total of 180 they stand at 80
    // and 0, filling the content from its top to y = 0.
    for (LLDetailTableViewCell* row : rows_) row->setY(row->y() + content.height);
    setContentSize(content);
    scrollToStart();
}

LLDetailTableViewCell* LLDetailTableView::cellAtIndex(int index) const {
    return index >= 0 && index < std::ssize(rows_) ? rows_[index].get() : nullptr;
}

void LLDetailTableView::onTouchCell(LLDetailTableViewCell* cell, bool animated) {
    if (!cell || !canTouchCells_ || scheduler().isScheduled(*this, kToggleLock)) return;
    // The task does nothing; its being scheduled is the lock tested above.
    after(kToggleLock, kToggleSeconds, [] {});
    stopScrolling();

    // Finding one is enough, since each toggle closes the open row before opening another. It has
    // to close before the target is computed, because closing it moves rows and changes the
    // content's height.
    const auto other = std::ranges::find_if(rows_, [&](const auto& row) { return row != cell && row->isOpen(); });
    if (other != rows_.end()) setOpen(**other, false);

    const bool opening = !cell->isOpen();
    setOpen(*cell, opening);
    if (opening && delegate_) delegate_->tableCellTouched(this, cell);

    const Point target{getContentOffset().x, offsetToShow(*cell)};
    if (animated) return setContentOffsetInDuration(target, kToggleSeconds);
    setContentOffset(target);
}

// The content grows downwards on the screen: the rows above stay where they are, and the others move.
void LLDetailTableView::setOpen(LLDetailTableViewCell& cell, bool open) {
    open ? cell.showDescLayer() : cell.hidenDescLayer();
    if (cell.isOpen() != open) return;  // a row may refuse to open

    const float growth = open ? cell.getDescHeight() : -cell.getDescHeight();
    for (LLDetailTableViewCell* row : rows_) {
        // In the content's coordinates it is the rows above that rise, while this row and those
        // below keep their y. Lowering the offset by the same growth, scaled, cancels the rise on
        // the screen: a description of 200 at a scale of 0.8 lowers it by 160.
        if (row->getIdx() < cell.getIdx()) row->setY(row->y() + growth);
    }
    setContentSize({getContentSize().width, getContentSize().height + growth});
    setContentOffset(getContentOffset() - Point(0, growth * getContainer()->scaleY()));
}

// An open row comes to rest one title's height below the top of the view, in the view's points where the rows are
// shown smaller to keep clear of the chat button's corner.
float LLDetailTableView::offsetToShow(const LLDetailTableViewCell& cell) const {
    float offset = getContentOffset().y;
    if (cell.isOpen()) {
        const float scale = getContainer()->scaleY();
        const float wantedLowerEdge = height() - (2 * cell.getTitleHeight() + cell.getDescHeight()) * scale;
        // With a view 800 high, a title of 100 and a description of 300 at scale 1, the lower edge
        // belongs at 300. A row at y = 400 under an offset of -250 has it at 150, so the offset
        // becomes -100.
        offset -= std::trunc(cell.y() * scale + offset - wantedLowerEdge);
    }
    // A closed row only gets the current offset brought within bounds. The lower bound is applied
    // last and wins if the two cross.
    return std::max(minContainerOffset().y, std::min(offset, maxContainerOffset().y));
}

// Shrunk about its top on the way in, to keep clear of the corner, the list shows its open row where it rested.
void LLDetailTableView::onEnter() {
    const Point before = getContentOffset();
    LLScrollView::onEnter();
    if (getContentOffset() == before) return;
    const auto open = std::ranges::find_if(rows_, [](const auto& row) { return row->isOpen(); });
    if (open != rows_.end()) setContentOffset({getContentOffset().x, offsetToShow(**open)});
}

LLDetailTableViewCell* LLDetailTableView::rowAt(Point inContainer) const {
    for (LLDetailTableViewCell* row : rows_) {
        if (inContainer.x > row->getCanTouchedWidth()) return nullptr;
        const float aboveEdge = inContainer.y - row->y();
        // Rows run from the top down, so the first one with its lower edge at or below the point
        // is the candidate. If it is open with a description of 200 and a title of 60, a touch 150
        // above that edge hits nothing and one at 230 hits the title.
        if (aboveEdge < 0) continue;
        if (!row->isOpen()) return row;
        if (aboveEdge < row->getDescHeight()) return nullptr;
        if (aboveEdge < row->getDescHeight() + row->getTitleHeight()) return row;
    }
    return nullptr;
}

void LLDetailTableView::dropTouchedRow() {
    // The field is cleared before the delegate hears of it, so each highlight is ended once,
    // however many of the touch methods get here. The local reference keeps the row alive during
    // the call.
    const RefPtr<LLDetailTableViewCell> row = std::exchange(touchedRow_, nullptr);
    if (row && delegate_) delegate_->tableCellUnhighlight(this, row);
}

bool LLDetailTableView::onTouchBegan(const Touch& touch) {
    const bool claimed = LLScrollView::onTouchBegan(touch);
    // A new touch ends the earlier highlight even when it sets none itself, as with a second
    // finger.
    dropTouchedRow();
    if (isOnlyTouch(touch)) touchedRow_ = rowAt(getContainer()->toLocal(touch.location));
    if (touchedRow_ && delegate_) delegate_->tableCellHighlight(this, touchedRow_);
    return claimed;
}

void LLDetailTableView::onTouchMoved(const Touch& touch) {
    LLScrollView::onTouchMoved(touch);
    if (isTouchMoved()) dropTouchedRow();
}

void LLDetailTableView::onTouchEnded(const Touch& touch) {
    dropTouchedRow();
    LLScrollView::onTouchEnded(touch);
}

void LLDetailTableView::onTouchCancelled(const Touch& touch) {
    LLScrollView::onTouchCancelled(touch);
    dropTouchedRow();
}

}  // namespace drel
