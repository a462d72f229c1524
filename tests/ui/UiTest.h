// What the toolkit's tests share: several fingers, and a list that records what it is asked and told.
#pragma once

#include "engine/input/Input.h"
#include "tests/support/GameTest.h"
#include "ui/list/LLTableView.h"

namespace drel {

class UiTest : public GameTest {
protected:
    // These deliver one event and let no time pass.
    static void down(Point point, int finger = 0) { input().touches().began(finger, point); }
    static void move(Point point, int finger = 0) { input().touches().moved(finger, point); }
    static void up(Point point, int finger = 0) { input().touches().ended(finger, point); }
    static void cancel(int finger = 0) { input().touches().cancelled(finger); }

    // A vertical view of 400 x 600 at the window's bottom left, showing the top of its content.
    static LLScrollView* verticalView(Size content) {
        LLScrollView* view = LLScrollView::create({400, 600});
        view->setDirection(LLScrollViewDirection::vertical);
        view->setContentSize(content);
        view->scrollToStart();
        return view;
    }
};

// Rows of 400 x 100, top-down in a view 600 high.
class RecordingList : public LLTableViewDataSource, public LLTableViewDelegate {
public:
    LLTableView* makeTable() {
        LLTableView* table = LLTableView::create(this, {400, 600});
        table->setVerticalFillOrder(LLTableViewVerticalFillOrder::topDown);
        table->setDelegate(this);
        return table;
    }

    int rows = 10;
    int rowsMade = 0;
    std::vector<std::string> events;

private:
    Size cellSizeForTable(LLTableView*) override { return {400, 100}; }
    int numberOfCellsInTableView(LLTableView*) override { return rows; }
    LLTableViewCell* tableCellAtIndex(LLTableView* table, int) override {
        if (LLTableViewCell* cell = table->dequeueCell()) return cell;
        ++rowsMade;
        return LLTableViewCell::create();
    }

    void record(const char* what, const LLTableViewCell* cell) {
        events.push_back(strf("%s %d", what, cell->getIdx()));
    }
    void tableCellTouched(LLTableView*, LLTableViewCell* cell) override { record("tap", cell); }
    void tableCellHighlight(LLTableView*, LLTableViewCell* cell) override { record("on", cell); }
    void tableCellUnhighlight(LLTableView*, LLTableViewCell* cell) override { record("off", cell); }
};

}  // namespace drel
