// The new-player guide from the first login to its end, touching only the middle of each hole, with a picture of every
// step: the hole and the finger's tip must lie on the control that the step means, and the chat button outside the
// hole.
#include "tests/hub/GuideSteps.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

struct Step {
    const char* name;
    Thing control;
};

Thing buttonOf(const Thing& caption) { return Thing("common_btnbg.png").near(caption); }

}  // namespace

DREL_TOUR(Guide) {
    logIn(Profile::newcomer);
    GuideWalk walk(*this);
    until([] { return guide().currentMask() != nullptr; });
    wait(1);
    screenshot("guide_0_opening");
    tap(Point(320, 300));
    until("确 定");
    wait(0.5);
    screenshot("guide_0_naming");
    tap("确 定");
    until("选 他");
    wait(0.5);
    screenshot("guide_1_general");
    tap(Thing("选 他").nth(0));

    const auto step = [&](const Step& step, const std::function<void()>& alsoCheck = {}) {
        walk.tapHole([&] {
            screenshot(step.name);
            walk.expectPointsAt(step.control);
            if (alsoCheck) alsoCheck();
        });
    };
    const auto steps = [&](std::initializer_list<Step> some) {
        for (const Step& each : some) step(each);
    };
    // The hole, 180 x 80 about (200, 280 below the top), lies whole on the chapter's row.
    const Thing chapterRow = Thing("common_titlebg_opaque.png").near("黄巾之乱");
    const auto holeIsOnTheRow = [&] {
        const Rect row = rectOf(chapterRow);
        const Rect hole = guide().currentMask()->getCanTouchRect();
        EXPECT_EQ(hole.size(), Size(180, 80));
        EXPECT_NEAR(hole.center().x, (winSize().width - 640) / 2 + 200, 0.5);
        EXPECT_NEAR(winSize().height - hole.center().y, 280, 0.5);
        EXPECT_EQ(row.intersection(hole), hole);
    };

    steps({{"guide_2_1_campaign_tab", "nav_task.png"}, {"guide_2_2_campaign", "nav_alert_cg_btn.png"}});
    step({"guide_2_3_chapter", chapterRow}, holeIsOnTheRow);
    step({"guide_2_4_stage", buttonOf("开 战")});
    walk.fightThrough();
    steps({{"guide_3_1_shop_tab", "nav_employ.png"}, {"guide_3_2_draw", buttonOf(Thing("招 募").near("新手招募"))}});

    // The drawn general, and the gift in the bag.
    wait(1.5);
    screenshot("guide_3_drawn");
    tap(Point(320, 300));
    steps({{"guide_3_3_home_tab", "nav_home.png"},
           {"guide_4_1_bag", "home_packagebtn.png"},
           {"guide_4_2_gift", buttonOf(Thing("使用").near("新兵礼包"))}});
    until("获得物品详情");
    wait(1);
    screenshot("guide_4_gift_opened");
    tap("common_closebtn.png");

    // A second general, and the horse.
    steps({{"guide_5_1_formation_tab", "nav_camp.png"},
           {"guide_5_2_seat", "camp_empty.png"},
           {"guide_5_3_general", buttonOf("选中")},
           {"guide_5_4_confirm", buttonOf("确 定")},
           {"guide_6_1_horse_slot", "horse_cell.png"},
           {"guide_6_2_confirm", buttonOf("确 定")},
           {"guide_7_1_grid_button", "common_btnbg3.png"}});

    // The drag onto the grid, along the hole: the finger slides from the first cell to the middle one.
    const LLGuiderMaskLayer* mask = walk.nextMask();
    const Rect strip = mask->getCanTouchRect();
    wait(1);
    screenshot("guide_7_2_drag");
    EXPECT_TRUE(rectOf(Thing("rank_cell.png").nth(0)).contains(mask->fingerTip()));
    drag({strip.x + 88, strip.center().y}, strip.center());
    step({"guide_7_3_confirm", buttonOf("确 定")});

    // The second fight, and the farewell.
    steps({{"guide_8_1_campaign_tab", "nav_task.png"}, {"guide_8_2_campaign", "nav_alert_cg_btn.png"}});
    step({"guide_8_3_chapter", chapterRow}, holeIsOnTheRow);
    step({"guide_8_4_stage", buttonOf(Thing("开 战").near("桃园结义"))});
    walk.fightThrough();
    step({"guide_9_1_farewell", "nav_task.png"});
    until([] { return !guide().isGuiding(); });
    EXPECT_EQ(guide().getGuideTaskId(), LLGameGuideMgr::kEnded);
}

}  // namespace drel
