/*
 * Presses buttons with simulated fingers and checks when a press still counts as a tap. The
 * fixture counts the taps of a plain button at kMiddle, and each test reads that count after its
 * gestures. Inside a scroll view a button gives its press up to the list, while a button standing
 * alone accepts any move within its own area.
 */
#include "tests/ui/UiTest.h"
#include "ui/button/Buttons.h"
#include "ui/button/ControlButtons.h"

namespace drel {
namespace {

class UiButton : public UiTest {
protected:
    static constexpr Point kMiddle{200, 300};

    ui::Put<LLCellMenu> countingButton() {
        return ui::button("确定", [this] { ++taps; }).at(kMiddle);
    }

    int taps = 0;
};

TEST_F(UiButton, InAListGivesUpItsPressToADrag) {
    LLScrollView* view = show(verticalView({400, 600}));
    countingButton().in(view);
    // A press survives 4 points across or 8 along the list; 5 across or 9 along turn it into a
    // drag.
    const std::pair<Point, int> cases[] = {{{3, 3}, 1}, {{4, 8}, 1}, {{5, 0}, 0}, {{0, 9}, 0}};
    for (const auto& [movement, expected] : cases) {
        taps = 0;
        down(kMiddle);
        up(kMiddle + movement);
        EXPECT_EQ(taps, expected) << movement.x << ", " << movement.y;
        view->scrollToStart();
    }

    down(kMiddle);
    view->setContentOffset({0, 11});
    up(kMiddle);
    EXPECT_EQ(taps, 0) << "the list moved under a still finger";

    // The offset lifts the button from 300 to 650, beyond the visible 600 points, so a finger
    // right on it must find nothing.
    view->setContentOffset({0, 350});
    tap(Point(200, 650));
    EXPECT_EQ(taps, 0) << "the button is clipped away";
}

TEST_F(UiButton, OfACategoryLetsTheListUnderItScroll) {
    LLScrollView* view = show(verticalView({400, 1000}));
    LLCellMenu* category = LLCellMenuCategory::create("common_cellbg.png", "common_cellbg.png", [this] { ++taps; });
    category->setTargetScrollView(view);
    ui::put(category).at(200, 700).in(view);
    tap(kMiddle);
    // The list starts at offset -400, which puts the button at 700 under the finger at 300. The
    // drag of 50 begins on the button, ends at -350 and adds no tap.
    drag(kMiddle, kMiddle + Point(0, 50));
    EXPECT_EQ(taps, 1);
    EXPECT_NEAR(view->getContentOffset().y, -350, 1);
}

TEST_F(UiButton, AloneSurvivesAnyMoveInsideButNotLeaving) {
    show(countingButton().get());
    down(kMiddle);
    down(kMiddle, 1);
    up(kMiddle, 1);
    up(kMiddle + Point(60, 20));
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(sounds(), testing::Contains("bs_50.mp3").Times(1));

    down(kMiddle);
    move({400, 300});
    up(kMiddle);
    EXPECT_EQ(taps, 1);
}

TEST_F(UiButton, ZoomsFromItsOwnScaleAndIsRestoredByACancel) {
    LLCellMenu* button = show(countingButton().scale(0.5).get());
    down(kMiddle);
    wait(0.1);
    // The zoom multiplies the button's own scale: 0.5 * 0.9 = 0.45.
    EXPECT_FLOAT_EQ(button->scaleX(), 0.45f);
    EXPECT_TRUE(button->getSelectedImage()->isVisible());
    cancel();
    wait(0.1);
    EXPECT_FLOAT_EQ(button->scaleX(), 0.5f);
    EXPECT_TRUE(button->getNormalImage()->isVisible());

    button->setEnabled(false);
    shows("common_btngraybg.png");
    EXPECT_EQ(button->getTextTTF()->color(), palette::kDisabled);
    tap(kMiddle);
    EXPECT_EQ(taps, 0);
}

TEST_F(UiButton, CheckBoxFlips) {
    std::vector<bool> reports;
    show(ui::checkBox("三星", 28, {200, 60}, [&](bool checked) { reports.push_back(checked); }).at(kMiddle).get());
    absent("common_dagou.png");
    tap("三星");
    shows("common_dagou.png");
    tap("三星");
    EXPECT_THAT(reports, testing::ElementsAre(true, false));
}

TEST_F(UiButton, CellButtonGivesUpAfterThirtyPointsAndStartsEachPressClean) {
    LLCellButton* button = show(LLTools::standarCellBtnWithPic("common_cellbg.png", true));
    button->setPosition(kMiddle);
    button->setScrollDirection(eCellScrollDirection::vertical);
    int outside = 0;
    button->onTap([&] { ++taps; });
    button->on(ControlButton::Event::upOutside, [&] { ++outside; });

    down(kMiddle);
    move(kMiddle + Point(0, 30));
    up(kMiddle);
    EXPECT_EQ(outside, 1);

    down(kMiddle);
    move(kMiddle + Point(0, 30));
    cancel();
    // The cancelled press had moved the full 30, and none of that may carry over. With a vertical
    // direction the 80 points across do not count, and 29 along stays below the limit.
    down(kMiddle);
    up(kMiddle + Point(80, 29));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(outside, 1);
}

}  // namespace
}  // namespace drel
