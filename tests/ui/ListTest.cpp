/*
 * Drives scroll views, tables, an accordion list and a pager with touches and frames, then checks
 * content offsets, world places, pixels and recorded events. World y grows upwards, so a vertical
 * view at its top has the offset view height less content height, such as 600 - 1000 = -400, and
 * dragging up raises it. Touch calls take no time, so glides, bounces and page turns advance only
 * through wait or driver.step. The fixtures answer as data source or delegate from their own
 * fields, so a test can change those answers midway.
 */
#include "engine/draw/ColorLayer.h"
#include "tests/ui/UiTest.h"
#include "ui/button/Buttons.h"
#include "ui/list/LLDetailTableView.h"
#include "ui/list/LLPageScrollLayer.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

using testing::ElementsAre;

using UiScrollView = UiTest;

TEST_F(UiScrollView, GlidesOnAfterADragAndKeepsToItsAxis) {
    LLScrollView* view = show(verticalView({100, 3000}));  // narrower than the view
    down({200, 100});
    move({230, 120});
    wait(0.5);  // a finger that rests before it lifts still sends the content on by its last move
    up({230, 120});
    // The drag starts at 600 - 3000 = -2400 and goes 20 up; its 30 sideways must leave x at 0.
    ASSERT_EQ(view->getContentOffset(), Point(0, -2380));

    // Each frame goes 0.95 times as far as the one before: 20, then 19, then 18.05.
    for (float step : {20.0f, 19.0f, 18.05f}) {
        const float before = view->getContentOffset().y;
        driver.step();
        EXPECT_NEAR(view->getContentOffset().y - before, step, 0.01);
    }
    wait(3);
    EXPECT_NEAR(view->getContentOffset().y, -2380 + 380, 2);  // 20 * (1 - 0.05) / 0.05
    EXPECT_EQ(view->getContentOffset().x, 0);
}

TEST_F(UiScrollView, BouncesBackFromItsEnds) {
    LLScrollView* view = show(verticalView({400, 1000}));
    down({200, 500});
    move({200, 300});
    up({200, 300});
    // The finger can pull the content 200 past its end at -400; the first frame after it lifts
    // wins back 80 of those.
    EXPECT_EQ(view->getContentOffset().y, -600);
    driver.step();
    EXPECT_EQ(view->getContentOffset().y, -520);

    tap(Point(200, 300));  // a tap in mid-bounce must not leave the content past its end
    wait(0.2);
    EXPECT_EQ(view->getContentOffset().y, -400);

    // Content shorter than the view rests against the top, at 600 - 300 = 300, not at 0.
    view->setContentSize({400, 300});
    drag({200, 100}, {200, 200});
    wait(1);
    EXPECT_EQ(view->getContentOffset().y, 300);

    // Without bounce, an offset set by code is held to its range too: here -400 to 0, so 50
    // becomes 0.
    view->setContentSize({400, 1000});
    view->setBounceable(false);
    view->setContentOffset({0, 50});
    EXPECT_EQ(view->getContentOffset().y, 0);
}

TEST_F(UiScrollView, RecoversFromAPinchAndFromATouchThatEndsWhileHidden) {
    LLScrollView* view = show(verticalView({400, 1000}));
    down({100, 100});
    down({200, 200}, 1);
    move({300, 400}, 1);
    up({300, 400}, 1);
    up({100, 100});
    EXPECT_EQ(view->getZoomScale(), 1);
    EXPECT_NEAR(view->getContentOffset().y, -400, 0.01);

    down({200, 100});
    move({200, 110});
    view->setVisible(false);
    up({200, 110});
    view->setVisible(true);
    down({200, 100});
    move({200, 150});
    // Both drags count, -400 + 10 + 50 = -340, so the touch that ended in hiding no longer holds
    // the view.
    EXPECT_NEAR(view->getContentOffset().y, -340, 0.01);
}

TEST_F(UiScrollView, ClipsNest) {
    LLScrollView* outer = show(verticalView({400, 600}));
    // The inner view spans x 300 to 600 but the outer one ends at 400, so only 300 to 400 may show
    // red.
    LLScrollView* inner = ui::scrollView({300, 0, 300, 300}).in(outer);
    inner->addChild(ColorLayer::create(palette::kRed));
    // Added after the inner view and sampled above it, green shows that the outer clip holds again
    // once the inner one is done.
    ui::put(ColorLayer::create(palette::kGreen)).at(0, 400).in(outer);

    const Snapshot shot = pixels();
    EXPECT_EQ(shot.at(350, 100), palette::kRed);
    EXPECT_EQ(shot.at(450, 100), kBlack);
    EXPECT_EQ(shot.at(350, 500), palette::kGreen);
    EXPECT_EQ(shot.at(350, 700), kBlack);
}

class UiTable : public UiTest {
protected:
    RecordingList list;
};

TEST_F(UiTable, KeepsOnlyTheRowsInSightAndReusesThem) {
    list.rows = 1000;
    LLTableView* table = show(list.makeTable());
    EXPECT_EQ(table->cellAtIndex(0)->worldBounds().y, 500);
    // Row 6 spans -100 to 0 and merely touches the view's foot, yet it is kept; row 7 lies wholly
    // below.
    EXPECT_TRUE(table->cellAtIndex(6));
    EXPECT_FALSE(table->cellAtIndex(7));

    // Ten drags of 500 pass about fifty rows, while eight cells at most may be made for them all.
    for (int drags = 0; drags < 10; ++drags) drag({200, 50}, {200, 550});
    EXPECT_FALSE(table->cellAtIndex(48));
    EXPECT_TRUE(table->cellAtIndex(52));
    EXPECT_LE(list.rowsMade, 8);

    list.rows = 0;
    table->reloadData();
    EXPECT_EQ(table->getContentSize().height, 0);
    EXPECT_TRUE(table->getContainer()->children().empty());
}

TEST_F(UiTable, TellsATapFromADrag) {
    show(list.makeTable());
    // A lift 2 sideways and 10 upwards still taps, but 3 sideways or 11 upwards does not.
    const std::pair<Point, bool> cases[] = {{{2, 10}, true}, {{3, 0}, false}, {{0, 11}, false}};
    for (const auto& [movement, taps] : cases) {
        list.events.clear();
        // However far the finger strays, returning and being cancelled gives one highlight, one
        // unhighlight and no tap.
        down({200, 450});
        move(Point(200, 450) + movement);
        move({200, 450});
        cancel();
        EXPECT_THAT(list.events, ElementsAre("on 1", "off 1"));

        list.events.clear();
        down({200, 450});
        up(Point(200, 450) + movement);
        EXPECT_EQ(list.events.back(), taps ? "tap 1" : "off 1");
        wait(3);
        // A lift that was no tap may have scrolled the table; row 1 must lie under (200, 450)
        // again for the next case.
        nodeOf<LLTableView>()->scrollToStart();
    }
}

TEST_F(UiTable, ForgetsThePressedRowForASecondFingerOrAReload) {
    LLTableView* table = show(list.makeTable());
    down({200, 550});
    // The second finger takes the highlight off row 0, and neither lift may then tap a row.
    down({200, 250}, 1);
    up({200, 250}, 1);
    up({200, 550});

    down({200, 450});
    table->reloadData();
    up({200, 450});
    EXPECT_THAT(list.events, ElementsAre("on 0", "off 0", "on 1", "off 1"));
}

TEST_F(UiTable, InsertsAndRemovesRowsInSight) {
    LLTableView* table = show(list.makeTable());
    const RefPtr<LLTableViewCell> third = table->cellAtIndex(2);
    // The data source's count changes before the table is told, so the two agree when the table
    // asks for it.
    ++list.rows;
    table->insertCellAtIndex(1);
    EXPECT_EQ(table->cellAtIndex(3), third);
    --list.rows;
    table->removeCellAtIndex(1);
    EXPECT_EQ(table->cellAtIndex(2), third);
    EXPECT_EQ(third->worldBounds().y, 300);
}

TEST_F(UiTable, OverRecordsReloadsToTheTopOrStaysPut) {
    const auto layOut = [](LLTableViewCell& row, int number) {
        ui::label(strf("<%d>", number), 24).centered().in(row);
    };
    auto* table = show(ui::table<int>({0, 0, 400, 300}, {400, 100}, layOut).get());
    int tapped = 0;
    table->onRowTapped([&](int number) { tapped = number; });
    table->setEmptyText("空空如也");
    table->show({1, 2, 3, 4, 5, 6});
    drag({200, 50}, {200, 250});
    wait(1);
    const Rect place = rectOf("<4>");

    // Two rows added at the end lengthen the content below, so row 4 stays put only if the
    // distance from the top is kept.
    table->refresh({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(rectOf("<4>"), place);
    tap("<4>");
    EXPECT_EQ(tapped, 4);
    absent("空空如也");

    table->refresh({1, 2});
    EXPECT_NEAR(rectOf("<1>").center().y, 250, 1);
    table->show({});
    shows("空空如也");
}

class UiAccordion : public UiTest, private LLDetailTableViewDataSource {
protected:
    LLDetailTableView* showList(int rows) {
        rows_ = rows;
        LLDetailTableView* list = show(LLDetailTableView::create(this, {640, 500}));
        list->reloadData();
        return list;
    }

    float titleY(int index) { return rectOf(strf("第%d关", index)).center().y; }

private:
    Size cellSizeForTable(LLDetailTableView*, int) override { return {640, 118}; }
    int numberOfCellsInTableView(LLDetailTableView*) override { return rows_; }
    LLDetailTableViewCell* tableCellAtIndex(LLDetailTableView*, int index) override {
        LLDetailTableViewCell* row = LLDetailTableViewCell::create();
        // The title is centred in its row of 118, so titleY gives a closed row's middle.
        LLCellMenu* title = ui::button(strf("第%d关", index), 30, {640, 118}, {}).at(320, 59);
        row->setTitleNode(title);
        row->addTitleButton(title);
        row->setDescHeight(140);
        return row;
    }

    int rows_ = 0;
};

TEST_F(UiAccordion, OpensOneRowAtATime) {
    LLDetailTableView* list = showList(3);
    EXPECT_EQ(list->getContentOffset(), Point(0, 146));
    EXPECT_EQ(list->cellAtIndex(0)->y(), 236);

    tap("第1关");
    // Row 0's title is tapped while row 1 is still opening, and the tap must be ignored.
    tap(Point(320, 441));  // too soon
    wait(0.4);
    EXPECT_EQ(list->getContentSize().height, 494);
    // Open, the list is 3 * 118 + 140 = 494 high. Titles above the description stay 118 apart; row
    // 2 stands at 323 - 118 - 140 = 65.
    EXPECT_NEAR(titleY(0), 441, 1);
    EXPECT_NEAR(titleY(1), 323, 1);
    EXPECT_NEAR(titleY(2), 65, 1);

    tap("第2关");
    wait(0.4);
    EXPECT_FALSE(list->cellAtIndex(1)->isOpen());
    // With row 1 closed, row 2 is back at 441 - 2 * 118 = 205.
    EXPECT_NEAR(titleY(2), 205, 1);
    tap("第2关");
    EXPECT_EQ(list->getContentSize().height, 354);
}

TEST_F(UiAccordion, ScrollsTheOpenedRowIntoView) {
    LLDetailTableView* list = showList(12);
    // Row 6 begins 6 * 118 = 708 below the list's top, beyond a view of 500, so it is opened by a
    // direct call.
    list->onTouchCell(list->cellAtIndex(6), false);
    EXPECT_EQ(list->cellAtIndex(6)->toWorld({}).y, 500 - 2 * 118 - 140);
}

class UiPager : public UiTest, private LLPageScrollLayerDelegate {
protected:
    void SetUp() override { pager = show(LLPageScrollLayerWithCode::create(3, verticalView({400, 1000}), this)); }

    void swipe(float distance) {
        drag({200 - distance / 2, 300}, {200 + distance / 2, 300});
        wait(0.4);
    }

    LLPageScrollLayer* pager = nullptr;
    bool hasPages = true;

private:
    LLScrollView* scrollViewAtIndex(LLPageScrollLayer*, int) override {
        return hasPages ? verticalView({400, 1000}) : nullptr;
    }
};

TEST_F(UiPager, TurnsOnALongSwipeAndWrapsForwardsOnly) {
    // The turn needs 200 points: 199 springs back. Page 1 does not go back to page 3, though page
    // 3 goes on to page 1.
    const std::pair<float, const char*> steps[] = {{200, "1/3"},  {-199, "1/3"}, {-200, "2/3"}, {200, "1/3"},
                                                   {-300, "2/3"}, {-300, "3/3"}, {-300, "1/3"}};
    for (const auto& [distance, counter] : steps) {
        swipe(distance);
        shows(counter);
        EXPECT_NEAR(pager->pageView()->x(), 0, 0.01);
    }

    // A delegate without a page leaves the pager on page 1; had that swipe counted, the next two
    // would end on 1/3.
    hasPages = false;
    swipe(-300);
    hasPages = true;
    swipe(-300);
    swipe(-300);
    shows("3/3");
    // Page 3 is gone after the reload, so the pager falls back to the last of the two.
    pager->reload(2, verticalView({400, 1000}));
    shows("2/2");
}

TEST_F(UiPager, LetsTheFirstMoveChooseAndSurvivesACancel) {
    down({100, 100});
    // A first move of 10 across and 5 up picks the page, which then follows from there: 210 - 110
    // = 100.
    move({110, 105});
    move({210, 205});
    EXPECT_EQ(pager->pageView()->x(), 100);
    cancel();
    wait(0.4);
    EXPECT_NEAR(pager->pageView()->x(), 0, 0.01);

    tap(Point(500, 700));  // outside the page
    down({100, 100});
    // With 7 up for the same 10 across, the content scrolls instead, by the full 100 from the
    // touch: -400 + 100 = -300.
    move({110, 107});
    move({210, 200});
    EXPECT_NEAR(pager->pageView()->x(), 0, 0.01);
    EXPECT_NEAR(pager->pageView()->getContentOffset().y, -300, 0.01);
}

}  // namespace
}  // namespace drel
