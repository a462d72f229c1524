/*
 * Fills scroll views in two ways: a table that is its own data source and delegate makes rows on
 * request, and the stack helpers lay ready nodes out as one line. In the table, reload() drops the
 * rows, sizes the content for the current count, settles the offset and shows or hides the empty
 * note; tableCellAtIndex() then fills rows as they come into sight. The stack helpers go through
 * fill(), which replaces the content and returns to the start.
 */
#include "ui/list/Lists.h"

#include <algorithm>

#include "ui/layout/Line.h"

namespace drel::ui {
namespace {

// Content is never smaller than the view, so that little of it still starts at the view's top left.
void fill(LLScrollView& view, Put<Line> line, Point side) {
    const Size lineSize = line.get()->size();
    const bool vertical = side == kTop;
    view.getContainer()->removeAllChildren();
    // In a view 400 points high, a 250 point column gets 400 points of content and a 900 point one
    // gets 900.
    view.setContentSize(vertical ? Size(view.width(), std::max(view.height(), lineSize.height))
                                 : Size(std::max(view.width(), lineSize.width), view.height()));
    line.pin(side).in(view);
    view.scrollToStart();
}

}  // namespace

// count() and fillRow() are still pure virtual while this runs, so nothing here may ask for rows;
// the first reload() has to wait until the derived object is complete.
IndexedTable::IndexedTable(Size viewSize, Size rowSize, LLScrollViewDirection direction)
    : LLTableView(viewSize), rowSize_(rowSize) {
    setDirection(direction);
    setVerticalFillOrder(LLTableViewVerticalFillOrder::topDown);
    setContentSize({});
    setDataSource(this);
    setDelegate(this);
    if (direction == LLScrollViewDirection::vertical) keepRowsClearOfCorner();
}

void IndexedTable::setEmptyText(const Text& text, float fontSize, Color color) {
    removeChild(emptyNote_);
    emptyNote_ = label(text, fontSize, color).box(width() * 0.9, 0, HAlign::center).at(size().center()).hidden();
    // The qualified call passes by any addChild of the scroll view, so the note belongs to the
    // table itself and does not scroll with the rows.
    Node::addChild(emptyNote_);
    placeEmptyNote();
}

void IndexedTable::onEnter() {
    LLTableView::onEnter();
    placeEmptyNote();
}

// With no rows to measure, they are taken to start where the common row grounds do, 10 points inside the view.
void IndexedTable::placeEmptyNote() {
    constexpr float kGroundInset = 10;
    if (!emptyNote_) return;
    const float rise = std::max(riseClearOfCorner(kGroundInset), 0.0f);
    // With a height of 600 and a rise of 100 the note stands at 350, the middle of the stretch
    // from 100 to 600.
    emptyNote_->setPosition({width() / 2, (height() + rise) / 2});
}

void IndexedTable::reload(Scroll scroll) {
    // The offset counts from the bottom of the content, so it is the distance from the top that must be kept.
    const Point offset = getContentOffset();
    // Taken before clearRows(), which changes the limits. With a lower limit of -600 and an offset
    // of -500 this is 100; if a new row moves the limit to -700, `keep` sets -600, while
    // `keepOffset` stays at -500.
    const float fromTop = offset.y - minContainerOffset().y;
    const bool vertical = getDirection() != LLScrollViewDirection::horizontal;

    clearRows();
    if (scroll == Scroll::toStart) {
        scrollToStart();
    } else {
        const bool fromBottom = scroll == Scroll::keepOffset || !vertical;
        setContentOffset({offset.x, fromBottom ? offset.y : minContainerOffset().y + fromTop});
        // During a drag the offset is left to the finger.
        if (!isDragging()) relocateContainer(false);
    }
    if (emptyNote_) emptyNote_->setVisible(count() == 0);
    rowsShown();
    placeEmptyNote();
}

LLTableViewCell* IndexedTable::tableCellAtIndex(LLTableView*, int index) {
    LLTableViewCell* row = dequeueCell();
    if (!row) row = LLTableViewCell::create();
    // A reused row still holds the nodes of its former record. The index must be set before
    // fillRow(), since `RecordTable` looks the record up by it.
    row->removeAllChildren();
    row->setSize(rowSize_);
    row->setIdx(index);
    fillRow(*row);
    return row;
}

Put<LLScrollView> scrollView(Rect area, LLScrollViewDirection direction) {
    LLScrollView* view = LLScrollView::create(area.size());
    view->setDirection(direction);
    view->setContentSize(area.size());
    return put(view).at(area.origin());
}

void stackFromTop(LLScrollView& view, const std::vector<Node*>& nodes, Spacing spacing) {
    fill(view, centeredColumn(nodes, spacing), kTop);
    if (view.getDirection() != LLScrollViewDirection::vertical) return;
    // A view with a corner rule already chosen keeps it and is only told of its new rows.
    view.choseCornerRule() ? view.rowsShown() : view.keepRowsClearOfCorner();
}

void stackFromLeft(LLScrollView& view, const std::vector<Node*>& nodes, float gap) {
    fill(view, row(nodes, gap), kLeft);
}

Put<LLScrollView> scrollStack(Rect area, const std::vector<Node*>& nodes, Spacing spacing) {
    return scrollView(area).with([&](LLScrollView& view) { stackFromTop(view, nodes, spacing); });
}

Put<LLScrollView> scrollText(Rect area, const Text& text, float fontSize, Color color) {
    return scrollStack(area, {label(text, fontSize, color).box(area.width)});
}

}  // namespace drel::ui
