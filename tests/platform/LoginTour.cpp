#include "engine/scene/Director.h"
#include "engine/scene/NotificationCenter.h"
#include "platform/login/LLInitLayer.h"
#include "platform/login/LLLoginScene.h"
#include "platform/login/LLSdkLoginLayer.h"
#include "tests/support/Tour.h"

namespace drel {

DREL_TOUR(Login) {
    until("游戏初始化中,请稍等...");
    // The host copies on a thread, which the driver lets finish within a frame: the bar is shown as a slow copy
    // would show it.
    notices().post(kNoticeCopyBegan, {.text = "3"});
    notices().post(kNoticeFileCopied);
    screenshot("login_asset_copy", InMotion{});
    notices().post(kNoticeAssetsVerified, {.fields = {{"code", ""}, {"error", ""}}});
    screenshot("login_verify_failed");
    tap("确 定");

    until("game_startbtn.png");
    driver.settle();
    wait(1);
    screenshot("login_server_list");
    tap("点击选区");
    wait(0.5);
    screenshot("login_server_popup");
    tap("common_closebtn.png");

    back();
    until("确定要退出游戏吗?");
    wait(0.5);
    screenshot("login_exit_question");
    tap("取 消");

    tap("game_startbtn.png");
    until("公 告");
    wait(0.5);
    screenshot("login_bulletin");
    tap("知道了");
}

// What the way in shows when something goes wrong, and the splash that nothing opens.
DREL_TOUR(LoginTroubles) {
    until("游戏初始化中,请稍等...");
    notices().post(kNoticeCopyFailed);
    screenshot("login_copy_failed");

    auto* login = show(LLSdkLoginLayer::create());
    login->showLoginCheckAlert("大哥,获取帐号信息失败,请重新登陆。");
    wait(0.5);
    screenshot("login_check_alert");

    director().replaceScene(LLStartScene::create());
    wait(0.8);
    screenshot("login_splash");
    until("game_startbtn.png", 60);
}

}  // namespace drel
