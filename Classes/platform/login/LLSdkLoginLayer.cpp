/*
 * Leads the player through the channel's login. beginLogin asks the manager to show it, and the
 * outcome returns through the delegate's methods. A success goes to finishLogin, which puts the
 * server list in this layer's place; a failure opens an alert whose button starts the login again.
 */
#include "platform/login/LLSdkLoginLayer.h"

#include "core/store/LLAccount.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"
#include "platform/login/LLLoginLayer.h"
#include "platform/login/LoginBackdrop.h"

namespace drel {
namespace {

constexpr const char* kPleaseLogIn = "大哥,为了您的游戏数据安全,请先登陆.";
constexpr const char* kNoAccount = "大哥,获取帐号信息失败,请重新登陆。";
constexpr const char* kNoUser = "大哥,获取用户信息失败,请重试";
constexpr const char* kLoginFirst = "大哥,为了您的游戏数据安全,请先帐号登陆。";

}  // namespace

LLSdkLoginLayer::LLSdkLoginLayer() : loginManager_(LLLoginManager::create(this)) {
    if (loginManager_) loginManager_->initPlatformSDK();
    addLoginBackdrop(*this);
}

LLSdkLoginLayer::~LLSdkLoginLayer() {
    // The manager is reference-counted and could outlive this layer, so it must let go of the
    // delegate here.
    if (loginManager_) loginManager_->setDelegate(nullptr);
}

void LLSdkLoginLayer::beginLogin() {
    logInfo("SDK loging ing..");
    if (loginManager_) loginManager_->login();
}

void LLSdkLoginLayer::finishLogin() {
    LLAccount& account = *LLAccount::Instance();
    // Goes by what is stored in LLAccount: without a name or an id there, the player is sent back
    // to log in instead of on to the servers.
    if (account.getAccountName().empty() || account.getUid().empty()) return showLoginCheckAlert(kNoAccount);
    Node* scene = parent();
    LLLoginLayer* servers = LLLoginLayer::create();
    // Without a scene or a server list this layer stays, so the screen isn't left bare.
    if (!scene || !servers) return;
    scene->addChild(servers);
    // Comes last: the removal can release this layer, and the scene already holds the server list
    // by then.
    removeFromParent();
}

void LLSdkLoginLayer::LLPlatformLoginSuccess() {
    LLLoginManagerDelegate::LLPlatformLoginSuccess();
    finishLogin();
}

void LLSdkLoginLayer::LLPlatformLoginFailed(std::string message) {
    showLoginCheckAlert(message.empty() ? kNoUser : message);
}

void LLSdkLoginLayer::LLPlatformLoginLeave() {
    if (!loginManager_ || !loginManager_->isLogined()) showLoginCheckAlert(kLoginFirst);
}

void LLSdkLoginLayer::showLoginCheckAlert(std::string_view text) {
    if (text.empty()) text = kPleaseLogIn;
    // A box that is still on this layer only changes its text, so repeated failures don't pile up
    // boxes. One that was closed has lost its parent, and a new one is made.
    if (checkAlert_ && checkAlert_->parent() == this) return checkAlert_->setString(text);
    addCheckAlert(text, false);
}

void LLSdkLoginLayer::showLoginCheckAlertForPptv() { addCheckAlert(kPleaseLogIn, true); }

LLSmallAlertLayer* LLSdkLoginLayer::addCheckAlert(std::string_view text, bool animated) {
    LLSmallAlertLayer* alert = LLSmallAlertLayer::create("温馨提示", text, {"知道了"});
    if (!alert) return nullptr;
    alert->setShowAnimation(animated);
    alert->setDelegate(this);
    alert->setTag(kCheckAlertTag);
    addChild(alert);
    checkAlert_ = alert;
    return alert;
}

void LLSdkLoginLayer::LLAlertLayerButtonOnTouched(LLSmallAlertLayer* /*alert*/, int /*buttonIndex*/) {
    logInfo("The player logs in again");
    // The login starts 0.1 s later and not inside the alert's own touch callback.
    scheduler().after(*this, "login", kRetryDelay, [this] { beginLogin(); });
}

}  // namespace drel
