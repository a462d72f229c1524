/*
 * Walks through the hub's screens and takes a picture at each stop, with few checks besides. Each
 * tour logs in anew and sets up the player state it wants before opening the screen that shows it.
 * Some layers are reached by tapping, while the masks and the introductions are created directly.
 * The waits let panels, pop-ups and dialogs settle before the picture.
 */
#include "core/Notices.h"
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/HubState.h"
#include "hub/LLNavigationLayer.h"
#include "hub/guide/LLGuiderMaskLayer.h"
#include "hub/home/LLHomeLayer.h"
#include "hub/intro/LLFunctionGuiderLayer.h"
#include "tests/support/Tour.h"

namespace drel {

DREL_TOUR(Hub) {
    logIn();
    wait(4);
    screenshot("home");

    tap("nav_task.png");
    wait(0.3);
    screenshot("hub_campaign_panel");
    tap("nav_pvp.png");
    wait(0.3);
    screenshot("hub_pvp_panel");
    // The lit home tab is tapped to close the panel before the page is replaced.
    tap("nav_home_h.png");

    // All of this is set before the new home layer is created, so its first picture already shows
    // the news. VIP level 0 also gives the button the "vip.png" picture that is tapped below.
    hubState().setCanDailyreward(true);
    hubState().setCanContinuoussign(true);
    hubState().setCanDailyquest(true);
    hubState().setAchieveNum(3);
    hubState().setUnReadNewsCount(12);
    player().setVipLv(0);
    hub().addNewLayer(kLayerHome, LLHomeLayer::create());
    wait(2);
    screenshot("home_with_news");

    tap("vip.png");
    until("vip_privilege.png");
    screenshot("hub_vip_privileges");
}

DREL_TOUR(GuideMask) {
    logIn();
    LLGuiderMaskLayer* mask = LLGuiderMaskLayer::create();
    mask->setStringForGuide("主公,黄巾军已兵临城下,请点击征战,随我一同出城迎敌吧!");
    mask->setCanTouchRect(rectOf("nav_task.png"));
    hub().addChild(mask, 100);
    screenshot("guide_mask");
    // The first mask has to go, or the second picture would show both.
    mask->removeFromParent();

    LLGuiderMaskLayer2* opening = LLGuiderMaskLayer2::create();
    opening->setStringForGuide("开始进入三国世界...");
    hub().addChild(opening, 100);
    screenshot("guide_words");
}

DREL_TOUR(DailyTasks) {
    logIn();
    tap("home_etaskbtn_n.png");
    tap(Thing("接 受").nth(0));
    wait(1);
    screenshot("daily_tasks");
    tap("treasurechests_unable.png");
    screenshot("daily_task_chest");
}

DREL_TOUR(Morale) {
    logIn();
    tap("home_chengjiubtn.png");
    screenshot("morale");
    tap(Thing("查 看").nth(0));
    screenshot("achievements_doing");
    tap("achieve_done_text.png");
    screenshot("achievements_done");
    tap("common_closebtn.png");
    shows("当前总士气:");

    // The notice carries no data, so the achievements must be stored before it is posted. They
    // appear one after the other: the first is pictured after 0.6 s, and the second shows 3 s
    // after the post.
    hubState().setNewAchievement(
        LLJson::parse(R"([{"name":"初战告捷","lv":1,"point":5},{"name":"身经百战","lv":2,"point":10}])"));
    notices().post(kNoticeNewAchievement);
    wait(0.6);
    screenshot("achievement_popup");
    wait(2.4);
    shows("身经百战");
}

DREL_TOUR(Settings) {
    logIn();
    scrollTo("home_settingbtn.png", {500, 170}, {150, 170});
    tap("home_settingbtn.png");
    screenshot("settings");
    tap(Thing("查  看").near("帮       助"));
    screenshot("settings_help");
    tap("common_closebtn.png");
    tap(Thing("查  看").near("礼包兑换"));
    screenshot("settings_gift_code");
    tap("common_closebtn.png");
    tap(Thing("查  看").near("邀  请  码"));
    screenshot("settings_invitation");
    int rivalCode = 0;
    // An invitation code is 800000 plus the player's id, so id 12 gives 800012. Taking the id from
    // the server's own rivals makes it one that exists.
    devServer().edit([&](server::Player& player) { rivalCode = 800000 + player.world.rivals()[0].rid; });
    tap("common_blackframe.png");
    type(std::to_string(rivalCode));
    tap("确 定");
    // Both the dialog and the toast must be gone before the row is tapped again, or they would be
    // in the next picture.
    untilGone("setting_title_invcode.png");
    untilGone("alertbar_bg.png");
    tap(Thing("查  看").near("邀  请  码"));
    screenshot("settings_invitation_entered");
    tap("common_closebtn.png");
    scrollTo("联系我们", {320, 300}, {320, 500});
    tap("联系我们");
    screenshot("settings_feedback");
    tap("取消");
    // At 768 x 1024 the last row rests with its button under the bottom bar, which counts as shown.
    drag({320, 300}, {320, 700});
    scrollTo("账号切换", {320, 300}, {320, 700});
    tap("账号切换");
    wait(0.5);
    screenshot("settings_switch_account");
    tap("不 要");
}

DREL_TOUR(FunctionIntroduction) {
    logIn();
    LLFunctionGuiderLayer::create(24)->show();
    wait(0.5);
    screenshot("function_intro_three");
    tap("common_closebtn.png");
    LLFunctionGuiderLayer::create(44)->show();
    wait(0.5);
    screenshot("function_intro_four");
    tap("前 往");
}

}  // namespace drel
