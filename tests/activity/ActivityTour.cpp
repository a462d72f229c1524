#include "tests/activity/ActivitySteps.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

// The sign-in's table is 440/960 of the window high under its description: on the tablet its foot comes 3 points
// under the top of the 100-point bottom bar, which the third day's button, scrolled partly in, runs under.
const bool kOverlapsExpected = expectMeetings({
    {"activity-sign-in", "active_signb", kBottomBar, {kTablet}},
});

// The centre opens on the home screen's daily gold, then each simple page by its icon.
DREL_TOUR(ActivityClaims) {
    logIn();
    tap("nav_activity.png");
    until("act_icon_50800.png");
    screenshot("activity-centre");
    tap("act_icon_50800.png");
    until("act_c9_bg1.png");
    screenshot("activity-daily-gold");
    tap("act_icon_50200.png");
    until("act50200_bg.png");
    screenshot("activity-sign-in");
    tap(Thing("active_signbtn.png").near("第1天"));
    wait(1);
    openPage(*this, "act_icon_50100.png");
    until("act50100_bg.png");
    screenshot("activity-level-gold");
    openPage(*this, "act_icon_50000.png", Towards::start);
    until("act50000_bg.png");
    screenshot("activity-free-grain");
    openPage(*this, "act_icon_99999.png");
    until("今日活跃度");
    screenshot("activity-activeness");
}

}  // namespace
}  // namespace drel
