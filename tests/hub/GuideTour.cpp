// The new-player guide from the first login to its end, touching only the middle of each hole, with a picture of every
// step: the finger must point at the control that the hole lies over.
#include "tests/hub/GuideSteps.h"
#include "tests/support/Tour.h"

namespace drel {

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

    const auto step = [&](const char* name) { walk.tapHole([&] { screenshot(name); }); };
    for (const char* name : {"guide_2_1_campaign_tab", "guide_2_2_campaign", "guide_2_3_chapter", "guide_2_4_stage"}) {
        step(name);
    }
    walk.fightThrough();
    for (const char* name : {"guide_3_1_shop_tab", "guide_3_2_draw"}) step(name);

    // The drawn general, and the gift in the bag.
    wait(1.5);
    screenshot("guide_3_drawn");
    tap(Point(320, 300));
    for (const char* name : {"guide_3_3_home_tab", "guide_4_1_bag", "guide_4_2_gift"}) step(name);
    until("获得物品详情");
    wait(1);
    screenshot("guide_4_gift_opened");
    tap("common_closebtn.png");

    // A second general, and the horse.
    for (const char* name : {"guide_5_1_formation_tab", "guide_5_2_seat", "guide_5_3_general", "guide_5_4_confirm",
                             "guide_6_1_horse_slot", "guide_6_2_confirm", "guide_7_1_grid_button"}) {
        step(name);
    }

    // The drag onto the grid, along the hole.
    const Rect strip = walk.nextMask()->getCanTouchRect();
    wait(1);
    screenshot("guide_7_2_drag");
    drag({strip.x + 88, strip.center().y}, strip.center());
    step("guide_7_3_confirm");

    // The second fight, and the farewell.
    for (const char* name : {"guide_8_1_campaign_tab", "guide_8_2_campaign", "guide_8_3_chapter", "guide_8_4_stage"}) {
        step(name);
    }
    walk.fightThrough();
    step("guide_9_1_farewell");
    until([] { return !guide().isGuiding(); });
    EXPECT_EQ(guide().getGuideTaskId(), LLGameGuideMgr::kEnded);
}

}  // namespace drel
