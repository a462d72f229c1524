/*
 * Observes the error notices from its construction on and puts an alert on the running scene for
 * each, using the alert's tag to keep a second one of its kind away. A long absence takes two
 * notices: the return to the foreground posts the inactivity notice, which then starts the timers
 * for the alert. A database failure also sets a flag that nothing here clears, and while it is set
 * LLGameManager refuses scene changes.
 */
#include "core/player/LLErrorManager.h"

#include "core/LLJson.h"
#include "core/Notices.h"
#include "core/Prompts.h"
#include "core/data/UiText.h"
#include "core/player/LLGameManager.h"
#include "engine/base/Format.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Scene.h"

namespace drel {
namespace {

constexpr int kAlertZ = 100;
constexpr int kLongAbsence = 1800;  // seconds

void showRestartAlert(int tag, const std::string& text) {
    Scene* scene = director().runningScene();
    // On the login scene there is nothing to restart, since the alert's button leads to that very
    // scene.
    if (!scene || scene->tag() == kSceneTagLogin || scene->childWithTag(tag)) return;
    const auto restart = [] { LLGameManager::Instance()->restartGameNotLoginOut(); };
    scene->addChild(prompts::makeAlert("温馨提示", text, "确 定", restart), kAlertZ, tag);
}

// Reaches the nodes that are in the tree now; one added afterwards is not paused by this.
void pauseTree(Node& node) {
    node.setPaused(true);
    for (Node* child : node.children()) pauseTree(*child);
}

}  // namespace

LLErrorManager::LLErrorManager() {
    notices().observe(*this, kNoticeDatabaseError,
                      [this](const Notice& notice) { databaseFailed(kDatabaseAlert, notice.text); });
    notices().observe(*this, kNoticeDatabaseVersionError,
                      [this](const Notice& notice) { databaseFailed(kDatabaseVersionAlert, notice.text); });
    notices().observe(*this, kNoticeDeviceConflict, [](const Notice& notice) {
        const auto message = notice.fields.find("errorMsg");
        showRestartAlert(kDeviceConflictAlert,
                         message == notice.fields.end() ? "您的帐号已经在其他设备登录,请重新登录" : message->second);
    });
    notices().observe(*this, kNoticeLongInactivity, [this](const Notice&) { returnedAfterLongAbsence(); });
    notices().observe(*this, kNoticeDidBecomeActive, [](const Notice& away) {
        // The notice's text begins with the seconds away: 1799 does nothing, 1800 posts.
        if (leadingInt(away.text) >= kLongAbsence) notices().post(kNoticeLongInactivity);
    });
}

void LLErrorManager::pauseGame() {
    if (Scene* scene = director().runningScene()) pauseTree(*scene);
}

void LLErrorManager::databaseFailed(AlertTag tag, const std::string& reason) {
    // Set before the scene is looked at, so that the failure counts even when no alert can be
    // shown.
    isDatabaseError_ = true;
    Scene* scene = director().runningScene();
    if (!scene || scene->childWithTag(tag)) return;
    const std::string advice = LLTools::getUItextForKey("data_error_warning_android");
    const std::string text = reason.empty() ? advice : strf("%s\n%s", reason, advice);
    scene->addChild(prompts::makeBlockingAlert("数据异常", text), kAlertZ, tag);
}

void LLErrorManager::returnedAfterLongAbsence() {
    const Scene* scene = director().runningScene();
    if (!scene || (scene->tag() != kSceneTagHome && scene->tag() != kSceneTagBattle)) return;

    // The second try catches a scene change that took the first alert with it.
    const auto show = [] { showRestartAlert(kInactivityAlert, "大哥,你已长时间未登录游戏,请重新登录"); };
    // While the alert of the first try still stands, the second finds its tag on the scene and
    // adds nothing.
    for (const double seconds : {1, 2}) scheduler().after(*this, {}, seconds, show, Pace::real);
}

}  // namespace drel
