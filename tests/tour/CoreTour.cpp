/*
 * Walks through the waiting layer and three alerts over bare scenes, with no login. The first
 * alert follows a long stay in the background, and the other two are raised by posting notices
 * directly.
 */
#include "core/Notices.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/scene/NotificationCenter.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

DREL_TOUR(CoreAlerts) {
    emptyScene()->setTag(kSceneTagHome);
    LLPlayerManager::waitingLayerShow();
    wait(0.2);
    screenshot("waiting");
    LLPlayerManager::waitingLayerHidden();

    background(1800);
    until("大哥,你已长时间未登录游戏,请重新登录");
    screenshot("alert-long-absence");
    tap("确 定");

    emptyScene()->setTag(kSceneTagHome);
    LLPlayerManager::shareMgr();  // the restart has ended the player, whose error manager raises the alerts
    notices().post(kNoticeDeviceConflict);
    screenshot("alert-device-conflict");

    emptyScene();
    // This notice brings its own text along, where the device conflict's is posted by name alone.
    notices().post(kNoticeDatabaseError, {.text = "卡牌数据读取失败"});
    screenshot("alert-database");
}

}  // namespace
}  // namespace drel
