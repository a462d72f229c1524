#include "tests/activity/ActivitySteps.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

// A calendar tile's count stands at its lower right, 2 points in, over the corner of the tile's half-size icon.
const bool kOverlapsExpected = expectMeetings({
    {"activity-calendar", "1", "s_210000.png"},
    {"activity-calendar", "2", "s_210000.png"},
    {"activity-calendar", "3", "s_210000.png", {kTallPhone, kTablet}},
    {"activity-calendar", "1", "s_210080.png"},
    {"activity-calendar", "2", "s_210080.png"},
    // The calendar reaches down to 90, under the bar's top at 100: the row that shows only in part at rest, beside no
    // chat button, runs under the bar where its clip would have cut it.
    {"activity-calendar", "s_21", kBottomBar, {kTablet}},
});

// The pages of tiers and of the monthly card, with a tier's rewards claimed.
DREL_TOUR(ActivityTiers) {
    logIn();
    tap("nav_activity.png");
    openPage(*this, "act_icon_60000.png");
    until("act_9_title.png");
    screenshot("activity-recharge-tiers");
    tap(Thing("act_get_btn.png").nth(0));
    until("获得物品详情");
    screenshot("activity-tier-rewards");
    tap("common_closebtn.png");
    openPage(*this, "act_icon_90000.png");
    until("act_13_title.png");
    screenshot("activity-spending-tiers");
    openPage(*this, "act_icon_72000.png");
    until("act_16_title.png");
    screenshot("activity-recharge-days");
    openPage(*this, "act_icon_62000.png", Towards::start);
    until("yueka_bigtitle.png");
    screenshot("activity-monthly-card");

    // A player who holds the 50-yuan card, his day's gold not yet taken.
    wire.changeNext("eventlist", [](Json::Value& answer) {
        for (Json::Value& entry : answer["event"]) {
            if (entry["type"].asInt() != 62000) continue;
            Json::Value& content = entry["content"];
            content["state"] = 1;
            content["type"] = 50;
            content["duration"] = 21;
            content["reward"] = 200;
        }
    });
    tap("nav_home.png");
    tap("nav_activity.png");
    openPage(*this, "act_icon_62000.png");
    until("act_get_btn.png");
    screenshot("activity-monthly-card-owned");
}

// The emperor's audience, the month's calendar with its rules, and the bind-phone gift with its dialog.
DREL_TOUR(ActivityAudiences) {
    logIn();
    tap("home_signbtn_h.png");
    until("act17_dot.png");
    screenshot("activity-audience");
    tap("觐 见");
    until("觐见成功");
    screenshot("activity-audience-attended");
    untilGone("觐见成功");
    tap("act_icon_64300.png");
    until("已经累计签到");
    screenshot("activity-calendar");
    tap("common_rule_textpic.png");
    wait(0.5);
    screenshot("activity-calendar-rules");
    tap("common_closebtn.png");
    openPage(*this, "act_icon_64000.png");
    until("act15_bindbtn.png");
    screenshot("activity-bind-phone");
    tap("act15_bindbtn.png");
    until("act15_bindphone.png");
    screenshot("activity-bind-phone-dialog");
}

// The wish, the bet, the shake and the weekly exchange.
DREL_TOUR(ActivityChances) {
    logIn();
    tap("nav_activity.png");
    openPage(*this, "act_icon_50500.png");
    until("act50500_bg.png");
    screenshot("activity-wish");
    tap("act7_wishrole_btn.png");
    until("选择许愿武将");
    screenshot("activity-wish-chooser");
    tap(Thing("选中").nth(0));
    tap("确 定");
    until("act7_btn.png");
    screenshot("activity-wish-chosen");
    tap("act7_btn.png");
    until(Thing("X 3"));
    wait(0.5);
    screenshot("activity-wish-wheel");
    until("common_closebtn.png");
    tap("common_closebtn.png");
    openPage(*this, "act_icon_50300.png");
    until("act6_frame1.png");
    screenshot("activity-bet");
    tap("act6_btn.png");
    wait(1);
    screenshot("activity-bet-rolling", InMotion{});
    until("大哥,本次下注获得");
    openPage(*this, "act_icon_50400.png");
    until("act50400_bg.png");
    screenshot("activity-shake");
    tap("act5_btn.png");
    wait(0.6);
    screenshot("activity-shake-treasure", InMotion{});
    until("common_closebtn.png");
    tap("common_closebtn.png");
    until("后可再摇");
    screenshot("activity-shake-cooling");
    openPage(*this, "act_icon_45000.png");
    until("act_2_exchange.png");
    screenshot("activity-weekly-exchange");
}

}  // namespace
}  // namespace drel
