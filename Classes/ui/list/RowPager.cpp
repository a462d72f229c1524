/*
 * Splits a number of rows into pages, each a scroll stack built on demand through
 * scrollViewAtIndex(), and replaces or reloads the pager when the number changes. Building a page
 * also records how far left its rows reach. Once the node is on stage, clearCorner() uses that to
 * raise the bottom of the area above the reserved corner, then has the pages made again.
 */
#include "ui/list/RowPager.h"

#include <algorithm>

#include "ui/layout/ReservedCorner.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel::ui {

// Rounds up: 21 rows at 10 a page give (21 + 9) / 10 = 3.
int pagesFor(int rows, int perPage) { return rows <= 0 || perPage <= 0 ? 0 : (rows + perPage - 1) / perPage; }

RowPager::RowPager(Rect area, RowMaker makeRow, Spacing spacing)
    : area_(area), makeRow_(std::move(makeRow)), spacing_(spacing) {}

void RowPager::setEmptyText(const Text& text, float fontSize, Color color, std::string_view plaque) {
    removeChild(emptyNote_);
    if (plaque.empty()) {
        emptyNote_ = emptyNote(text, fontSize).color(color).in(this);
    } else {
        emptyNote_ = emptyPlaque(text, plaque, fontSize, color).in(this);
    }
    // Works before or after show(): with no rows set yet, the note is visible at once.
    emptyNote_->setVisible(rows_ == 0);
}

void RowPager::show(int rows) {
    rows_ = std::max(rows, 0);
    reload(true);
}

void RowPager::refresh(int rows) {
    rows_ = std::max(rows, 0);
    reload(false);
}

void RowPager::reload(bool toFirstPage) {
    if (emptyNote_) emptyNote_->setVisible(rows_ == 0);
    if (rows_ == 0) return install(keepsPager_ ? LLPageScrollLayerWithCode::create(0, nullptr, this) : nullptr);
    // A pager kept without rows has no pages, so it is replaced below and not reloaded.
    if (pager_ && pager_->pageCount() > 0 && !toFirstPage) {
        // From page 3 of 35 rows, a refresh to 18 rows leaves two pages and lands on page 1,
        // counting from 0.
        const int page = std::min(pager_->currentPage(), pageCount() - 1);
        pager_->reload(pageCount(), scrollViewAtIndex(pager_, page));
        if (isOnStage()) clearCorner();
        return;
    }
    install(LLPageScrollLayerWithCode::create(pageCount(), scrollViewAtIndex(nullptr, 0), this));
}

void RowPager::install(LLPageScrollLayerWithCode* pager) {
    if (pager_) pager_->removeFromParent();
    pager_ = pager;
    if (!pager) return;
    // The look runs after the colour, so it has the last word on the pager.
    if (counterColor_) pager->setCounterColor(*counterColor_);
    if (look_) look_(*pager);
    addChild(pager_);
    if (isOnStage()) clearCorner();
}

LLScrollView* RowPager::scrollViewAtIndex(LLPageScrollLayer*, int page) {
    if (page < 0 || page >= pageCount()) return nullptr;
    std::vector<Node*> rows;
    // For 25 rows, page 2 holds the indices 20 to 24.
    const int end = std::min((page + 1) * kRowsPerPage, rows_);
    for (int index = page * kRowsPerPage; index < end; ++index) {
        Node* row = makeRow_(index);
        // Multiplies the scale the maker gave the row; the factor stays 1 unless clearCorner()
        // shrinks the rows.
        row->setScale(row->scaleX() * rowScale_, row->scaleY() * rowScale_);
        rows.push_back(row);
    }
    LLScrollView* view = scrollStack(area_, rows, spacing_).get();
    // The pager keeps its pages clear of the corner as one, by its area.
    if (const std::optional<float> left = leftmostShown(*view->getContainer(), *view)) {
        rowsLeft_ = std::min(rowsLeft_.value_or(*left), *left);
    }
    return view;
}

void RowPager::onEnter() { clearCorner(); }

// Every page, made before or after, ends above the corner where that stands beside the rows.
void RowPager::clearCorner() {
    const Rect corner = reservedCornerOver(*this);
    // Leaving here without setting the flag lets a later call try again, once there are rows or a
    // corner.
    if (cornerCleared_ || !rowsLeft_ || corner.isEmpty()) return;
    // Set before reload(), which comes back here through install() and would otherwise go round
    // again.
    cornerCleared_ = true;
    const Rect inWindow =
        toWorldTransform().bounds({{area_.x + *rowsLeft_, area_.y}, {area_.width - *rowsLeft_, area_.height}});
    const float rise = bottomClearOf(corner, inWindow) - inWindow.y;
    // A rise as high as the area would leave no room for rows, so the area then stays as it is.
    if (rise <= 0 || rise >= area_.height) return;
    if (const LLScrollView* page = pager_ ? pager_->pageView() : nullptr; showsRestingRows_ && page) {
        // Only the rows shrink: the gaps between them keep their points.
        const LLScrollView::RestingRows resting = page->restingRows();
        const float gaps = resting.depth - resting.rowsHeight;
        if (resting.rowsHeight > 0) {
            // With an area of 600, a rise of 60, and 500 points of rows with 100 of gaps, the
            // scale is (600 - 60 - 100) / 500 = 0.88. It never exceeds 1.
            rowScale_ = std::min(1.0f, std::max(area_.height - rise - gaps, 0.0f) / resting.rowsHeight);
        }
    }
    area_ = {{area_.x, area_.y + rise}, {area_.width, area_.height - rise}};
    // The pages made so far were sized for the old area, so they are built anew from the first.
    reload(true);
}

Put<RowPager> rowPager(Rect area, RowPager::RowMaker makeRow, Spacing spacing) {
    return put(create<RowPager>(area, std::move(makeRow), spacing));
}

}  // namespace drel::ui
