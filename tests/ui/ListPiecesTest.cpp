// The list pieces that features share: ten rows a page, a table over a JSON array and the strip that snaps.
#include "tests/ui/UiTest.h"
#include "ui/list/JsonTable.h"
#include "ui/list/RowPager.h"
#include "ui/list/SnapStrip.h"

namespace drel {
namespace {

using ListPieces = UiTest;

Json::Value entries(int count) {
    Json::Value array(Json::arrayValue);
    for (int i = 0; i < count; ++i) array.append(jsonObject({{"name", strf("行%d", i)}}));
    return array;
}

TEST(Pages, AreWholeForEveryTenRows) {
    EXPECT_EQ(ui::pagesFor(0), 0);
    EXPECT_EQ(ui::pagesFor(1), 1);
    EXPECT_EQ(ui::pagesFor(10), 1);
    EXPECT_EQ(ui::pagesFor(11), 2);
    EXPECT_EQ(ui::pagesFor(21), 3);
    EXPECT_EQ(ui::pagesFor(-3), 0);
}

TEST_F(ListPieces, APagerKeepsItsPageUnlessThatPageHasGone) {
    int made = 0;
    auto* pager = show(create<ui::RowPager>(Rect{0, 90, 640, 600}, [&](int index) {
        ++made;
        return ui::label(strf("行%d", index), 24).get();
    }));
    pager->setEmptyText("当前尚无数据");
    pager->show(0);
    shows("当前尚无数据");
    EXPECT_EQ(pager->pager(), nullptr);

    pager->show(21);
    absent("当前尚无数据");
    EXPECT_EQ(made, 10);
    shows("1/3");
    drag({560, 400}, {100, 400});
    until("2/3");
    drag({560, 400}, {100, 400});
    until("3/3");
    shows("行20");

    pager->refresh(21);  // the same page
    EXPECT_EQ(pager->currentPage(), 2);
    pager->refresh(15);  // the third page has gone: the last that is left
    EXPECT_EQ(pager->currentPage(), 1);
    until("2/2");
    pager->show(15);
    EXPECT_EQ(pager->currentPage(), 0);
}

TEST_F(ListPieces, AJsonTableReloadsToItsTopOrKeepsItsClampedOffset) {
    auto* table = show(create<ui::JsonTable>(
        Size{400, 300}, Size{400, 100},
        [](LLTableViewCell& row, const LLJson& entry) { ui::label(entry["name"].toText(), 24).centered().in(&row); },
        LLScrollViewDirection::vertical));
    table->reloadToTop(entries(20));
    shows("行0");
    table->setContentOffset({0, table->minContainerOffset().y + 1500});
    table->reloadKeepingOffset(entries(20));
    EXPECT_EQ(table->getContentOffset().y - table->minContainerOffset().y, 1500);
    shows("行15");

    table->reloadKeepingOffset(entries(5));  // shorter than where it was scrolled: the end that is left
    EXPECT_EQ(table->getContentOffset().y, 0);
    shows("行4");
    table->reloadToTop(LLJson(jsonObject({{"name", "x"}})));  // no array
    EXPECT_EQ(table->records().size(), 0u);
    table->reloadToTop(entries(20));
    EXPECT_EQ(table->getContentOffset().y, table->minContainerOffset().y);
}

TEST(SnapStripRule, RestsOnTheNearestSelectablePicture) {
    struct Case {
        float offset;
        int count;
        int most;
        int index;
    };
    for (const Case& c :
         {Case{0, 4, 4, 0}, Case{-150, 4, 4, 0}, Case{-170, 4, 4, 1}, Case{-470, 4, 4, 1}, Case{-480, 4, 4, 2},
          Case{-2000, 6, 4, 3}, Case{-2000, 2, 4, 1}, Case{-500, 0, 4, -1}, Case{300, 3, 4, 0}}) {
        EXPECT_EQ(ui::SnapStrip::indexAt(c.offset, 320, c.count, c.most), c.index) << c.offset << " of " << c.count;
    }
}

TEST_F(ListPieces, AStripSnapsWhenTheFingerLifts) {
    auto* strip =
        show(create<ui::SnapStrip>(Size{640, 400}, 320, std::vector<std::string>{"lv.png", "lv.png", "lv.png"}, 4));
    int chosen = -1;
    strip->onSelected([&](int index) { chosen = index; });
    EXPECT_EQ(strip->selected(), 0);
    down({600, 200});
    move({400, 200});
    move({200, 200});
    up({200, 200});
    EXPECT_TRUE(strip->isSnapping());
    wait(1);
    EXPECT_FALSE(strip->isSnapping());
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(strip->getContentOffset().x, -320);

    // Dragged far past the end, it rests on the last picture.
    for (int i = 0; i < 3; ++i) {
        down({620, 200});
        move({300, 200});
        move({10, 200});
        up({10, 200});
        wait(1);
    }
    EXPECT_EQ(strip->selected(), 2);

    auto* empty = create<ui::SnapStrip>(Size{640, 400}, 320, std::vector<std::string>{}, 4);
    EXPECT_EQ(empty->selected(), -1);
}

}  // namespace
}  // namespace drel
