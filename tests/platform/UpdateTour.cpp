#include "devserver/rules/Zip.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "platform/update/LLUpdateLayer.h"
#include "tests/support/Tour.h"

namespace drel {

DREL_TOUR(Update) {
    files::writePath(home.path() + "server/updates/apk/21.apk",
                     server::zipArchive({{"AndroidManifest.xml", "<manifest/>"}}));
    // The light behind the logo turns for ever by game time, while the download takes a frame for each of its
    // messages, of which there are more or fewer: each picture is taken as long after the screen showed in every run.
    constexpr double kInstallingPictured = 3.13;
    LLUpdateLayer* screen = show(LLUpdateLayer::create());
    const double shown = wallClock();
    until([&] { return screen->manager()->isInstalling(); });
    wait(shown + kInstallingPictured - wallClock());
    screenshot("update_installing");

    background(30);
    until("请更新到最新版本");
    wait(0.5);
    screenshot("update_install_check");
    tap("确 定");
    wait(2);

    screen->LLUpdateMgrBeginDownload(2);
    screen->LLUpdateMgrOnDownload(kPackageResource, 45, 2, 3.56f);
    wait(0.5);
    screenshot("update_progress");

    screen->manager()->showWifiStatusAlert();
    wait(0.5);
    screenshot("update_wifi_question");
    tap("不 要");

    screen->manager()->showDirectUpdateAlert();
    wait(0.5);
    screenshot("update_direct");
    tap("不 要");

    screen->manager()->showErrorAlert("更新失败! 网络连接错误. 请检查网络链接是否正常.点击\"确定\"尝试重新下载", 4);
    wait(0.5);
    screenshot("update_error");
    tap("确 定");
    wait(2);

    screen->LLUpdateMgrCheckVersionResult(LLUpdateManagerDelegate::kVersionNew, "大哥,新版本1.9已发布,快去下载吧!", "");
    wait(0.5);
    screenshot("update_version_info");
    tap("知道了");
}

}  // namespace drel
