/*
 * Walks a logged-in player through the dungeon screen's guide, then opens a dungeon's row, a
 * closed dungeon and the dungeons of the days, with a screenshot at each stop.
 */
#include "campaign/dungeon/LLDungeonsCtrLayer.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

DREL_TOUR(Dungeons) {
    logIn();
    tap("nav_task.png");
    tap("nav_alert_zy_btn.png");
    until("马贼营地");
    wait(0.5);
    screenshot("dungeons-guide");
    const std::vector<Point> guided = nodeOf<LLDungeonsCtrLayer>()->guidePoints();
    ASSERT_FALSE(guided.empty()) << "The guide points at no icon";
    tap(guided[0]);
    wait(0.5);
    screenshot("dungeons-guide-page");
    // The first icon is already touched, so step starts at 1. With three icons, passes 1 and 2 may
    // touch one, and pass 3 may only turn a closing page.
    for (std::size_t step = 1; step <= guided.size() && isShown("点任意处继续"); ++step) {
        tap(winSize().center());
        wait(0.3);
        if (isShown("点一下它的图标")) {
            ASSERT_LT(step, guided.size()) << "The guide asks for a touch on an icon past its last";
            tap(guided[step]);
        }
        wait(0.3);
    }
    untilGone("点任意处继续");
    tap("塞外马场");
    tap("马贼营地");
    until("马贼劫掠");
    wait(0.5);
    screenshot("dungeons-open-row");

    tap("黄巾宝藏");
    until("太平道坛");
    wait(0.5);
    screenshot("dungeons-closed");
    tap("zhanxianren_icon.png");
    until("仙洞问道");
    wait(0.5);
    screenshot("dungeons-days");
}

}  // namespace
}  // namespace drel
