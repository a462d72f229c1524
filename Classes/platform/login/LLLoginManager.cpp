/*
 * Turns the platform's notices into calls on a login screen's delegate. The constructor subscribes
 * to five notices, and each handler gathers what it needs from the notice or from the channel SDK
 * before it tells the screen. A successful login runs through saveUserInfo, so the account is
 * stored before the screen hears of it. The delegate may be null, and every handler tests it
 * before a call.
 */
#include "platform/login/LLLoginManager.h"

#include "core/Prompts.h"
#include "core/player/LLGameManager.h"
#include "core/store/LLAccount.h"
#include "engine/base/Log.h"
#include "engine/scene/NotificationCenter.h"
#include "platform/login/ChannelSdkGlue.h"

namespace drel {
namespace {

constexpr const char* kLoginFailed = "帐号登录失败";

}  // namespace

// The default only logs. An override that still wants the log line calls this one first, as
// LLSdkLoginLayer does.
void LLLoginManagerDelegate::LLPlatformLoginSuccess() { logInfo("The channel's login has succeeded"); }

LLLoginManager* LLLoginManager::create(LLLoginManagerDelegate* delegate) {
    LLLoginManager* manager = drel::create<LLLoginManager>();
    // The delegate arrives after the constructor has already subscribed, one more reason why the
    // handlers test it.
    if (manager) manager->setDelegate(delegate);
    return manager;
}

LLLoginManager::LLLoginManager() {
    notices().observe(*this, kNoticePlatformLoginSuccess, [this](const Notice&) { receivedLoginSuccess(); });
    notices().observe(*this, kNoticePlatformLoginFailed,
                      [this](const Notice& notice) { receivedLoginFalied(notice.text); });
    notices().observe(*this, kNoticePlatformLeft, [this](const Notice&) { receivedLoginLeave(); });
    notices().observe(*this, kNoticeSdkInitResult,
                      [this](const Notice& notice) { receivedSDKinitResult(notice.text); });
    notices().observe(*this, kNoticePlatformLogout,
                      [this](const Notice& notice) { receivedPlatformLoginout(notice.text); });
}

void LLLoginManager::initPlatformSDK() { LLChannelSdkInit(); }

void LLLoginManager::login() { LLChannelSdkLogin(); }

void LLLoginManager::saveUserInfo(const std::string& accountName, const std::string& userId, const std::string& token) {
    // Returns without success or failure. receivedLoginSuccess turns an empty id into a failure
    // before it gets here, so on that path the screen is still told.
    if (userId.empty()) return;
    // Storing comes before the success call because LLSdkLoginLayer reads the name and id back
    // from LLAccount as soon as it hears of the success.
    if (!LLAccount::Instance()->saveAccountInfo(accountName, userId, token)) {
        if (delegate_) delegate_->LLPlatformLoginFailed(kLoginFailed);
        return;
    }
    if (!delegate_) return;
    logInfo("m_delegate存在");
    delegate_->LLPlatformLoginSuccess();
}

void LLLoginManager::createRoleLog(const std::string& /*roleName*/, int /*serverId*/) {
    LLGameManager::setChannelSdkData("createrole");
}

void LLLoginManager::roleLevelLog(int level, int /*serverId*/) { LLGameManager::setChannelSdkData("levelup", level); }

void LLLoginManager::receivedSDKinitResult(const std::string& message) {
    if (delegate_) delegate_->LLPlatformSDKInitReuslut(message);
}

// A record without an id or a name logs nobody in. Passed over in silence, it left the player on a login screen with
// no way on, the SDK's own view closed: it fails, and the login screen offers the login again.
void LLLoginManager::receivedLoginSuccess() {
    // The success notice serves only as a signal: id, name and token are fetched from the SDK.
    const std::string userId = LLChannelSdkGetUserid();
    const std::string userName = LLChannelSdkGetUserName();
    if (userId.empty() || userName.empty()) {
        if (delegate_) delegate_->LLPlatformLoginFailed(kLoginFailed);
        return;
    }
    saveUserInfo(userName, userId, LLChannelSdkGetToken());
}

void LLLoginManager::receivedLoginFalied(const std::string& message) {
    if (delegate_) delegate_->LLPlatformLoginFailed(message.empty() ? kLoginFailed : message);
}

void LLLoginManager::receivedLoginLeave() {
    if (delegate_) delegate_->LLPlatformLoginLeave();
}

void LLLoginManager::receivedPlatformLoginout(const std::string& message) {
    // A logout with a text only shows that text: the account stays and the delegate hears nothing.
    // Without one, the account is cleared first, so a screen that reacts to the logout no longer
    // finds it.
    if (!message.empty()) return prompts::toast(message);
    LLAccount::Instance()->clearAccountInfo();
    if (delegate_) delegate_->LLPlatformLoginOut();
}

}  // namespace drel
