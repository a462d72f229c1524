#include "platform/login/ChannelSdkGlue.h"

#include "core/Singleton.h"
#include "core/net/LLRequest.h"
#include "core/net/Server.h"
#include "core/tools/Texts.h"
#include "engine/base/Log.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/NotificationCenter.h"
#include "platform/login/LLLoginManager.h"

namespace drel {
namespace {

// The callbacks, and the account of the last confirmed login. The SDK is told of the callbacks' end.
struct SdkState {
    SdkState() {
        ChannelSdkInterface::setLoginCallback(&loginCallback);
        ChannelSdkInterface::setPayResultCallback(&payCallback);
        logInfo("init进入渠道登录...");
    }
    ~SdkState() {
        ChannelSdkInterface::setLoginCallback(nullptr);
        ChannelSdkInterface::setPayResultCallback(nullptr);
    }

    ChannelSdkLoginCallbackImpl loginCallback;
    ChannelSdkPayResultCallbackImpl payCallback;
    ChannelSdkUser confirmed;
};

Singleton<SdkState> sdkState(Lifetime::launch);

// Every failed login is announced: the login screen has no control of its own, so one that heard nothing would stay
// where it is with no way on; the announcement gives it its box with the retry.
void postLoginFailed(const std::string& message = {}) { notices().post(kNoticePlatformLoginFailed, {.text = message}); }

std::string checkEndpoint(std::string serverUrl) {
    if (!serverUrl.ends_with('/')) serverUrl += '/';
    return serverUrl + kLoginCheckPath;
}

std::string queryWithout(const ChannelSdkUser& user, const std::string& session) {
    return strf("?app=%s&sdk=%s&uin=%s&sess=%s", LLTools::urlEncode(user.productCode),
                LLTools::urlEncode(user.channelId), LLTools::urlEncode(user.userName), session);
}

const ChannelSdkUser& confirmedUser() {
    static const ChannelSdkUser nobody;
    const SdkState* state = sdkState.existing();
    return state ? state->confirmed : nobody;
}

}  // namespace

void LLChannelSdkInit() { sdkState.get(); }

void LLChannelSdkLogin() { ChannelSdkInterface::login("login"); }

void LLChannelSdkLogout() { ChannelSdkInterface::logout("logout"); }

void LLChannelSdkSwitchAccount() { ChannelSdkInterface::logout("logout"); }

std::string LLChannelSdkGetChannelId() { return confirmedUser().channelId; }

std::string LLChannelSdkGetUserName() { return confirmedUser().userName; }

std::string LLChannelSdkGetUserid() { return confirmedUser().userId; }

std::string LLChannelSdkGetToken() { return confirmedUser().token; }

std::string loginCheckAddress(const std::string& serverUrl, const ChannelSdkUser& user) {
    return checkEndpoint(serverUrl) + queryWithout(user, LLTools::urlEncode(user.token));
}

std::string loginCheckAddressForLog(const std::string& serverUrl, const ChannelSdkUser& user) {
    return checkEndpoint(serverUrl) + queryWithout(user, "...");
}

void ChannelSdkLoginCallbackImpl::onLogout(const std::string& /*context*/) { LLChannelSdkLogin(); }

void ChannelSdkLoginCallbackImpl::onLoginSuccess(const ChannelSdkUser& user, const std::string& /*context*/) {
    logInfo("登录验证中 channel %s, user %s, id %s", user.channelId, user.userName, user.userId);
    if (user.userName.empty() || user.userId.empty()) {
        logInfo("The channel's record has no name or no id");
        return postLoginFailed();
    }
    logInfo("login check %s", loginCheckAddressForLog(serverUrl(), user));
    HttpClient::shared().send({.url = loginCheckAddress(serverUrl(), user)}, *this, [user](const HttpResponse& answer) {
        if (!answer.succeeded) {
            logInfo("response failed: %s", answer.error);
            return postLoginFailed(kNetworkFailureNarrow);
        }
        if (answer.body != kLoginCheckPassed) {
            logInfo("校验错误");
            return postLoginFailed();
        }
        sdkState.get()->confirmed = user;
        notices().post(kNoticePlatformLoginSuccess);
    });
}

void ChannelSdkLoginCallbackImpl::onLoginFailed(const std::string& reason, const std::string& /*context*/) {
    logInfo("login failed: %s", reason);
    postLoginFailed(reason);
}

void ChannelSdkPayResultCallbackImpl::onSuccess(const std::string& message) { logInfo("支付成功 %s", message); }

}  // namespace drel
