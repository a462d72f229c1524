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
    tap("timetask_icon_40000.png");
    wait(0.5);
    screenshot("dungeons-guide-page");
    for (int step = 0; step < 5 && isShown("点任意处继续"); ++step) {
        tap(winSize().center());
        wait(0.3);
        if (isShown("点一下它的图标")) tap(strf("timetask_icon_%d.png", 40010 + 10 * step));
        wait(0.3);
    }
    untilGone("点任意处继续");
    tap("timetask_icon_40000.png");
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
