// The list pieces that features share: ten rows a page, a table over a JSON array, the strip that snaps and the row of
// a player.
#include "tests/ui/UiTest.h"
#include "ui/layout/CornerRow.h"
#include "ui/layout/Line.h"
#include "ui/layout/ReservedCorner.h"
#include "ui/list/JsonTable.h"
#include "ui/list/Lists.h"
#include "ui/list/PlayerRow.h"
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

TEST(LinePlacesRule, PutsTheGapWhereTheListSaysItGoes) {
    struct Case {
        std::vector<float> lengths;
        ui::Spacing spacing;
        float length;
        std::vector<float> starts;
    };
    const std::vector<Case> cases{
        {{180, 210, 360, 180}, ui::afterEach(10), 970, {0, 190, 410, 780}},
        {{180, 210, 360, 180}, ui::between(10), 960, {0, 190, 410, 780}},
        {{180, 210, 360, 180}, ui::beforeEach(10), 970, {10, 200, 420, 790}},
        {{170}, ui::afterEach(6), 176, {0}},
        {{170}, ui::between(6), 170, {0}},
        {{170}, ui::beforeEach(5), 175, {5}},
        {{100, 100, 100}, ui::between(2), 304, {0, 102, 204}},
        {{100, 100, 100}, {}, 300, {0, 100, 200}},
        {{}, ui::afterEach(10), 0, {}},
        {{}, ui::beforeEach(10), 0, {}},
    };
    for (const Case& c : cases) {
        const ui::LinePlaces places = ui::linePlaces(c.lengths, c.spacing);
        EXPECT_EQ(places.length, c.length) << c.lengths.size() << " rows, gap " << c.spacing.points;
        EXPECT_EQ(places.starts, c.starts) << c.lengths.size() << " rows, gap " << c.spacing.points;
    }
}

TEST_F(ListPieces, AStackSizesItsContentAndPlacesItsRowsByItsSpacing) {
    // Rows of 180, 210, 360 and 180 with 10 after each: 970 high, tops at 970, 780, 560 and 190.
    const auto tops = [](ui::Spacing spacing) {
        std::vector<Node*> rows;
        for (float height : {180.f, 210.f, 360.f, 180.f}) rows.push_back(ui::group({580, height}));
        auto* view = ui::scrollStack({0, 0, 580, 600}, rows, spacing).get();
        std::vector<float> found{view->getContentSize().height};
        for (Node* row : rows) found.push_back(view->getContainer()->toLocal({0, row->worldBounds().top()}).y);
        return found;
    };
    EXPECT_EQ(tops(ui::afterEach(10)), (std::vector<float>{970, 970, 780, 560, 190}));
    EXPECT_EQ(tops(ui::between(10)), (std::vector<float>{960, 960, 770, 550, 180}));
    EXPECT_EQ(tops(ui::beforeEach(5)), (std::vector<float>{950, 945, 760, 545, 180}));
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

// The corner that the hub keeps for its chat button, over the nodes of its screens.
TEST_F(ListPieces, AListEndsAboveTheReservedCornerOnlyWhereThatLiesBesideItsRows) {
    Node* screens = show(ui::group(winSize()).get());
    Node* elsewhere = show(ui::group(winSize()).get());
    ui::reserveCorner(*screens, {10, 106, 56, 56});
    // Rows of a ground 10 points narrower than the list, and their number.
    const auto grounded = [](LLTableViewCell& row, const LLJson& entry) {
        ui::panel("common_cellbg.png", {row.width() - 10, row.height() - 10}).centered().in(&row);
        ui::label(entry["name"].toText(), 24).centered().in(&row);
    };
    const auto ground = [] { return ui::panel("common_cellbg.png", {620, 100}).get(); };
    const struct {
        const char* where;
        Node* parent;
        Rect area;
        float bottom;
    } cases[] = {
        {"beside its rows", screens, {0, 90, 640, 600}, 168},
        {"left of its rows", screens, {62, 90, 500, 600}, 90},
        {"below it", screens, {0, 170, 640, 520}, 170},
        {"outside the screens", elsewhere, {0, 90, 640, 600}, 90},
    };
    for (const auto& c : cases) {
        auto* table = ui::jsonTable(c.area, {c.area.width, 100}, grounded).in(c.parent);
        table->reloadToTop(entries(20));
        EXPECT_EQ(table->worldBounds().y, c.bottom) << c.where;
        EXPECT_EQ(table->worldBounds().top(), c.area.top()) << c.where;
        EXPECT_EQ(rectOf("行0").center().y, c.area.top() - 50) << c.where << ": the first row stays at the top";
        table->setContentOffset({0, 0});
        EXPECT_EQ(rectOf("行19").center().y, c.bottom + 50) << c.where << ": the lowest row scrolls up to the bottom";
        table->removeFromParent();
    }

    // A pager's pages, and a stack filled once on stage, end above it too.
    auto* pager = ui::rowPager({0, 90, 640, 600}, [&](int) { return ground(); }).in(screens);
    pager->show(12);
    EXPECT_EQ(pager->pager()->getPageScrollView(0)->worldBounds().y, 168);
    auto* stack = ui::scrollView({0, 90, 640, 600}).in(screens);
    ui::stackFromTop(*stack, {ground()});
    EXPECT_EQ(stack->worldBounds().y, 168);
}

// A screen's own bottom row, in each of its ways, beside the corner and elsewhere. Things are 120 x 56, placed by
// their bottom left corners; the corner ends at x 66 and at y 162, so a thing beside it starts at 72 or at 168.
TEST_F(ListPieces, ABottomRowGivesWayToTheReservedCornerOnlyWhereThatStandsBesideIt) {
    using Way = ui::CornerRow::Way;
    Node* screens = show(ui::group(winSize()).get());
    Node* elsewhere = show(ui::group(winSize()).get());
    ui::reserveCorner(*screens, {10, 106, 56, 56});
    const struct {
        const char* what;
        Way way;
        Node* parent;
        std::vector<Point> places;
        std::vector<Point> after;
    } cases[] = {
        {"shifted", Way::shift, screens, {{30, 122}, {260, 122}, {460, 122}}, {{72, 122}, {260, 122}, {460, 122}}},
        {"shifted into the next", Way::shift, screens, {{30, 122}, {160, 122}}, {{72, 122}, {192, 122}}},
        {"risen", Way::rise, screens, {{30, 152}, {260, 152}}, {{30, 168}, {260, 168}}},
        {"closed up", Way::closeUp, screens, {{0, 122}, {260, 122}, {520, 122}}, {{72, 122}, {260, 122}, {448, 122}}},
        {"right of the corner", Way::shift, screens, {{80, 122}}, {{80, 122}}},
        {"above the corner", Way::rise, screens, {{30, 170}}, {{30, 170}}},
        {"outside the screens", Way::shift, elsewhere, {{30, 122}}, {{30, 122}}},
    };
    for (const auto& c : cases) {
        auto* row = create<ui::CornerRow>(c.way);
        for (const Point place : c.places) ui::group({120, 56}).at(place).in(row);
        c.parent->addChild(row);
        ASSERT_EQ(row->children().size(), c.after.size()) << c.what;
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(row->children()[i]->bounds().origin(), c.after[i]) << c.what << ", thing " << i;
        }
        row->removeFromParent();
    }

    // A row laid out by the screen is given how far in its left end goes: from 30 to 72.
    std::vector<float> insets;
    auto* frame = create<ui::CornerRow>([&](Node&, float inset) { insets.push_back(inset); });
    ui::group({600, 64}).at(30, 100).in(frame);
    screens->addChild(frame);
    EXPECT_EQ(insets, std::vector<float>{42});
}

// Every row of a list that must show them all at rest, clear of the corner: on a short list they shrink to the part
// above it, on a tall one they keep their size and end above it, as other lists do; on a long one, the rows it shows
// at rest.
TEST_F(ListPieces, AListThatShowsEveryRowShrinksThemJustEnoughToClearTheCorner) {
    Node* screens = show(ui::group(winSize()).get());
    ui::reserveCorner(*screens, {10, 106, 56, 56});
    const auto rows = [] {
        std::vector<Node*> made;
        for (int i = 0; i < 4; ++i) made.push_back(ui::panel("common_cellbg.png", {640, 140}).get());
        return made;
    };
    const struct {
        float top;
        float scale;
    } cases[] = {{625, 457.0f / 580}, {801, 1}};
    for (const auto& c : cases) {
        auto* list = ui::scrollStack({0, 90, 640, c.top - 90}, rows(), ui::afterEach(5))
                         .with([](LLScrollView& view) { view.showEveryRowClearOfCorner(); })
                         .in(screens);
        EXPECT_EQ(list->worldBounds().y, 168) << c.top;
        EXPECT_NEAR(list->getContainer()->scaleX(), c.scale, 0.001) << c.top;
        const Rect lowest = list->getContainer()->children()[0]->children()[3]->worldBounds();
        EXPECT_GE(lowest.y, 168 - 0.01) << c.top << ": the lowest row shows whole, above the corner";
        EXPECT_NEAR(lowest.center().x, 320, 0.01) << c.top;
        EXPECT_NEAR(list->getContainer()->children()[0]->children()[0]->worldBounds().top(), c.top, 0.01) << c.top;
        list->removeFromParent();
    }

    // A list longer than its view keeps whole the four rows that its area shows at rest, 575 points down to the fourth
    // one's foot shrunk into the 522 above the corner; the rest scroll in below them.
    std::vector<Node*> six = rows();
    for (Node* more : rows()) {
        if (six.size() < 6) six.push_back(more);
    }
    auto* list = ui::scrollStack({0, 90, 640, 600}, six, ui::afterEach(5))
                     .with([](LLScrollView& view) { view.showRestingRowsClearOfCorner(); })
                     .in(screens);
    EXPECT_NEAR(list->getContainer()->scaleX(), 522.0f / 575, 0.001);
    const Node* holder = list->getContainer()->children()[0];
    EXPECT_GE(holder->children()[3]->worldBounds().y, 168 - 0.01);
    EXPECT_LT(holder->children()[4]->worldBounds().top(), 168);
    EXPECT_NEAR(holder->children()[0]->worldBounds().top(), 690, 0.01);
    list->removeFromParent();

    // A table filled again, to its top or where it stood, keeps its shrunk rows about the view's middle.
    auto* table = ui::jsonTable({0, 90, 640, 600}, {640, 140}, [](LLTableViewCell& row, const LLJson& entry) {
                      ui::panel("common_cellbg.png", {620, 130}).centered().in(&row);
                      ui::label(entry["name"].toText(), 24).centered().in(&row);
                  }).in(screens);
    table->showRestingRowsClearOfCorner();
    for (const auto& [fill, times] : {std::pair{"at first", 1}, std::pair{"again to the top", 2}}) {
        for (int i = 0; i < times; ++i) table->reloadToTop(entries(6));
        ASSERT_LT(table->getContainer()->scaleX(), 1) << fill;
        EXPECT_NEAR(rectOf("行0").center().x, 320, 0.01) << fill;
    }
    table->reloadKeepingOffset(entries(6));
    EXPECT_NEAR(rectOf("行0").center().x, 320, 0.01) << "again where it stood";
}

// An empty list's note stands in the middle of the part that its rows would take.
TEST_F(ListPieces, AnEmptyListsNoteStandsInTheMiddleOfWhatItsRowsWouldTake) {
    Node* screens = show(ui::group(winSize()).get());
    Node* elsewhere = show(ui::group(winSize()).get());
    ui::reserveCorner(*screens, {10, 106, 56, 56});
    for (const auto& [parent, middle] : {std::pair{screens, (168 + 690) / 2.0f}, std::pair{elsewhere, 390.0f}}) {
        auto* table = ui::jsonTable({0, 90, 640, 600}, {640, 100}, [](LLTableViewCell&, const LLJson&) {}).in(parent);
        table->setEmptyText("暂无数据");
        table->reloadToTop(entries(0));
        EXPECT_EQ(rectOf("暂无数据").center().y, middle);
        table->removeFromParent();
    }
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

Label* labelIn(const Node& parent, std::string_view text) {
    for (Node* child : parent.children()) {
        if (auto* label = dynamic_cast<Label*>(child); label && label->text() == text) return label;
    }
    return nullptr;
}

TEST_F(ListPieces, APlayerRowsPartsStandWhereTheSpotsOfItsLookSay) {
    // The ground stands at (20, 10) in the row; the place above it, the name after the place, the figure under the
    // name, the button pinned to the right.
    const ui::PlayerRowLook look{
        .ground = {.picture = "common_cellbg.png", .size = {300, 80}, .at = ui::spotAt(kBottomLeft, {}, {20, 10})},
        .place = {.shown = true, .number = {30}, .at = ui::spotAt(kLeft, {}, {10, 100}), .inRow = true},
        .nameText = {30, kWhite, {100, 0}},
        .name = {.anchor = kLeft, .fraction = {1, 0.6f}, .offset = {10, 0}, .fromX = ui::RowPart::place},
        .figures = {{{.caption = "身价:", .at = {kTopLeft, {}, {40, -6}, ui::RowPart::ground, ui::RowPart::name}}}},
        .button = {.at = ui::spotPinned(kRight, 15)},
    };
    const auto make = [&](const std::string& place, const std::string& name, std::string_view button) {
        Node* row = show(ui::group({340, 150}).get());
        return std::pair{row, ui::playerRow(*row, look, {.place = place, .name = name, .figures = {"9"}},
                                            {button, {100, 60}, [] {}})};
    };

    const auto [narrowRow, narrow] = make("7", "短名", "阵 容");
    const auto [wideRow, wide] = make("1234", "一个很长很长很长的名字", "");
    const Label* narrowPlace = labelIn(*narrowRow, "7");
    const Label* widePlace = labelIn(*wideRow, "1234");
    ASSERT_TRUE(narrowPlace && widePlace);
    EXPECT_EQ(narrowPlace->parent(), narrowRow);
    EXPECT_EQ(narrowPlace->bounds().x, 30);  // the spot in the ground, moved by where the ground stands
    EXPECT_EQ(narrow.name->bounds().x, narrowPlace->bounds().right() - 20 + 10);
    EXPECT_EQ(wide.name->bounds().x, widePlace->bounds().right() - 20 + 10);
    EXPECT_EQ(wide.name->bounds().width, 100);  // shrunk into its room

    // The figure's caption hangs 6 points under the name, as the name was shrunk.
    for (const ui::PlayerRow& made : {narrow, wide}) {
        const Label* caption = labelIn(*made.ground, "身价:");
        ASSERT_TRUE(caption);
        EXPECT_FLOAT_EQ(caption->bounds().top(), made.name->bounds().y - 6);
        EXPECT_EQ(caption->bounds().x, 40);
    }
    EXPECT_NE(labelIn(*narrow.ground, "身价:")->bounds().top(), labelIn(*wide.ground, "身价:")->bounds().top());

    // Pinned, the button keeps its own anchor, about which it zooms; without a title there is none.
    ASSERT_TRUE(narrow.button);
    EXPECT_EQ(narrow.button->anchor(), kCenter);
    EXPECT_EQ(narrow.button->bounds().right(), 300 - 15);
    EXPECT_EQ(wide.button, nullptr);
}

}  // namespace
}  // namespace drel
