// A list of rows of one size, of which only those in sight exist; rows that scroll out are reused.
#pragma once

#include <deque>
#include <map>

#include "ui/list/LLScrollView.h"

namespace drel {

class LLTableView;

enum class LLTableViewVerticalFillOrder { topDown, bottomUp };

class LLTableViewCell : public Node {
public:
    static constexpr int kRecycled = -1;

    static LLTableViewCell* create() { return drel::create<LLTableViewCell>(); }

    int getIdx() const { return index_; }
    void setIdx(int index) { index_ = index; }
    void reset() { index_ = kRecycled; }

private:
    int index_ = kRecycled;
};

class LLTableViewDataSource : public WidgetDelegate {
public:
    virtual Size cellSizeForTable(LLTableView* table) = 0;

    // Refills a row from `dequeueCell`, or makes one.
    virtual LLTableViewCell* tableCellAtIndex(LLTableView* table, int index) = 0;
    virtual int numberOfCellsInTableView(LLTableView* table) = 0;
};

class LLTableViewDelegate : public LLScrollViewDelegate {
public:
    virtual void tableCellTouched(LLTableView* table, LLTableViewCell* cell) = 0;
    virtual void tableCellHighlight(LLTableView*, LLTableViewCell*) {}
    virtual void tableCellUnhighlight(LLTableView*, LLTableViewCell*) {}
    virtual void tableCellWillRecycle(LLTableView*, LLTableViewCell*) {}
};

// Vertical and filled bottom-up unless set otherwise. Most screens want `ui::table` instead.
class LLTableView : public LLScrollView {
public:
    // Already asks the data source for the first rows.
    static LLTableView* create(LLTableViewDataSource* dataSource, Size viewSize);

    explicit LLTableView(Size viewSize);

    void setDataSource(LLTableViewDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(LLTableViewDelegate* delegate) { delegate_ = delegate; }

    void setVerticalFillOrder(LLTableViewVerticalFillOrder order);
    LLTableViewVerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Keeps the content offset, except the first time and after a change of direction.
    void reloadData();

    // The row that has been free for longest, or null.
    LLTableViewCell* dequeueCell();

    // Null unless that row is in sight.
    LLTableViewCell* cellAtIndex(int index) const;

    void updateCellAtIndex(int index);

    // For a data source that has just gained or lost that row: the later rows in sight move along.
    void insertCellAtIndex(int index);
    void removeCellAtIndex(int index);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void contentMoved() override;

    // Recycles every row and sizes the content anew; the next move of the content fills the view again.
    void clearRows();

private:
    bool isHorizontal() const { return getDirection() == LLScrollViewDirection::horizontal; }
    bool isTopDown() const { return fillOrder_ == LLTableViewVerticalFillOrder::topDown; }
    int rowCount();
    Size rowSize();
    void updateContentSize();
    void fillVisibleRows();
    Point placeOfRow(int index);
    int rowAt(Point inContainer);
    void addRow(LLTableViewCell& cell, int index);
    void recycleRow(int index);
    void renumberRowsFrom(int first, int step);
    void dropTouchedRow();

    DelegateRef<LLTableViewDataSource> dataSource_;
    DelegateRef<LLTableViewDelegate> delegate_;
    LLTableViewVerticalFillOrder fillOrder_ = LLTableViewVerticalFillOrder::bottomUp;
    std::optional<LLScrollViewDirection> startedDirection_;
    std::map<int, RefPtr<LLTableViewCell>> rowsInUse_;
    std::deque<RefPtr<LLTableViewCell>> freeRows_;
    RefPtr<LLTableViewCell> touchedRow_;
    int touchingFinger_ = 0;
};

}  // namespace drel
