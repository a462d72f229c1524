/*
 * Checks placement arithmetic, text fitting, rows, positions in wide windows, the lifetime of
 * picture sheets and a countdown across the background. The layout tests compare exact rectangles,
 * measured from the lower left, so each expected number follows from the sizes given in the test.
 * The sheet test depends on the order in which holds, the pool and the texture cache let go.
 */
#include "engine/picture/TextureCache.h"
#include "tests/ui/UiTest.h"
#include "ui/effect/AnimationHelper.h"
#include "ui/effect/Countdown.h"
#include "ui/effect/SheetHold.h"
#include "ui/layout/Frames.h"
#include "ui/layout/Line.h"

namespace drel {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, PlacesByEdgesWhateverTheAnchorAndScale) {
    Node* parent = ui::group({400, 200});
    const auto box = [] { return ui::group({40, 20}).anchor(kCenter).scale(2); };
    // Doubled, the box is 80 by 40. Pinned 10 from the left and 15 from the top of a parent 200
    // high, its lower edge is at 200 - 15 - 40 = 145; the next box starts at 10 + 80 + 5 = 95.
    Node* first = box().pin(kTopLeft, 10, 15).in(parent);
    EXPECT_EQ(first->bounds(), Rect(10, 145, 80, 40));
    EXPECT_EQ(box().after(first, 5)->bounds(), Rect(95, 145, 80, 40));
    EXPECT_EQ(box().at(3, 0).below(first, 5)->bounds(), Rect(13, 100, 80, 40));
    EXPECT_EQ(box().pin(kRight, 20).in(parent)->bounds(), Rect(300, 80, 80, 40));
    EXPECT_EQ(box().at(kTopRight, -50, -40).in(parent)->position(), Point(350, 160));
    EXPECT_EQ(box().fit(20).in(parent)->bounds().size(), Size(20, 10));

    Label* value = ui::label(1, 24).after(first, 5);
    // A longer text grows to the right, so the gap of 5 to the box before it stays.
    value->setText("1000000");
    EXPECT_EQ(value->bounds().x, 95);
    // A missing node passes through the whole chain and comes out as null.
    EXPECT_EQ(ui::put<Node>(nullptr).scale(2).in(parent), nullptr);
}

// A text given later shrinks to the room as a fit at creation would, and a short one after it takes its own size.
TEST_F(UiLayout, ATextGivenLaterShrinksToItsRoom) {
    Label* name = ui::label("名", 28).anchor(kLeft).at(10, 20).in(ui::group({400, 40}));
    ui::setTextWithin(*name, "一个很长很长很长很长的名字", 170);
    EXPECT_NEAR(name->bounds().width, 170, 0.01);
    EXPECT_EQ(name->bounds().x, 10);
    ui::setTextWithin(*name, "短名", 170);
    EXPECT_EQ(name->scaleX(), 1);
    EXPECT_LT(name->bounds().width, 170);
}

TEST_F(UiLayout, ARowClosesUp) {
    Node* middle = ui::group({30, 40});
    Node* last = ui::group({10, 10});
    ui::Line* row = ui::row({ui::group({20, 10}), middle, ui::space(7), last}, 2);
    // Three gaps of 2 and widths of 20, 30, 7 and 10 make 73. With the middle hidden, its width
    // and one gap go, so the last starts at 20 + 2 + 7 + 2 = 31; the row changes when arrange is
    // called.
    EXPECT_EQ(row->size(), Size(73, 40));
    EXPECT_EQ(last->bounds(), Rect(63, 15, 10, 10));
    middle->setVisible(false);
    row->arrange();
    EXPECT_EQ(last->bounds(), Rect(31, 0, 10, 10));
}

TEST_F(UiLayout, CentresTheDesignInWiderWindows) {
    director().setDesignSize({768, 1024});
    // The design of 640 is centred in 768, so 64 is added on the left: 64 + 0.25 * 640 = 224. At
    // 720 the two helpers differ: 40 + 160 = 200, but a quarter of the full width is 180.
    EXPECT_EQ(pointWithPlank(0, 100), Point(64, 100));
    EXPECT_EQ(pointFromSceenPercent(0.25, 1), Point(224, 1024));
    director().setDesignSize({720, 1024});
    EXPECT_EQ(posXFromPercent(0.25), 200);
    EXPECT_EQ(pointFromSceenPercent(0.25, 0.5), Point(180, 512));
}

TEST_F(UiLayout, ASheetStaysUntilItsLastHolderGoesAndThePicturesNeedItsRoom) {
    {
        const ui::SheetHold outer("ui_num_word");
        { const ui::SheetHold inner("ui_num_word"); }
        // The inner hold has already gone, yet the outer one must keep the sheet through a trim to
        // nothing.
        textureCache().trimTo(0);
        const Node* number = LLTools::standarNumberWordSprite(42);
        EXPECT_EQ(number->children()[0]->shownPicture(), "ui_num_4.png");
        EXPECT_EQ(number->children()[0]->x(), -17);
        EXPECT_EQ(number->children()[1]->x(), 17);

        EXPECT_DOUBLE_EQ(AnimationHelper::createAnimate("ui_num_", 7, 5, 0.5).duration(), 1.5);
        EXPECT_DOUBLE_EQ(AnimationHelper::createReverseAnimate("ui_num_", 3, 3, 0.5).duration(), 1);
        EXPECT_DOUBLE_EQ(AnimationHelper::createReverseAnimate("ui_num_", 1, 10, 0.5).duration(), 0);
    }
    EXPECT_TRUE(frameCache().find("ui_num_4.png")) << "kept for the next screen that holds it";
    // The number was not put on a parent, so the pool may still hold it and its pictures. It has
    // to be drained before the trim can free the sheet.
    AutoreleasePool::drain();
    textureCache().trimTo(0);
    EXPECT_FALSE(frameCache().find("ui_num_4.png"));
}

TEST_F(UiLayout, ACountdownTakesInTheBackgroundAndFinishesOnce) {
    Node* screen = show(Node::create());
    ui::Countdown countdown(*screen);
    std::vector<int> ticks;
    int finished = 0;
    countdown.start(
        Deadline::in(10), [&](int left) { ticks.push_back(left); }, [&] { ++finished; });
    wait(2.1);
    background(6);
    wait(5);
    // 2.1 seconds on stage and 6 away leave 1.9; the next tick comes at 9 seconds gone and shows
    // 1.
    EXPECT_THAT(ticks, testing::ElementsAre(10, 9, 8, 1, 0)) << "the tick after the background shows it";
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace drel
