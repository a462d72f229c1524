/*
 * Plays the part of a channel's SDK: it makes up a fixed identity from the account name, answers
 * logins and logouts through the scheduler, hands payments to another SDK object and only logs the
 * role and data it is told.
 */
#include "desktop/StandInSdk.h"

#include "core/cipher/Md5.h"
#include "core/host/LLDevicehelper.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"

namespace drel::desktop {

// The session is made from the name, so that it is the same in every run; only the dev server reads it.
StandInSdk::StandInSdk(const std::string& account)
    : userName(account),
      userId("uid-" + LLTools::md5(account).substr(0, 12)),
      token(LLTools::md5("session:" + account)) {}

// The callback, the failure and the identity are read when the answer is due, so a change made
// after the call still counts. The context goes back as it came.
void StandInSdk::login(const std::string& context) {
    scheduler().after(answers_, "login", 0, [this, context] {
        ChannelSdkLoginCallback* callback = ChannelSdkInterface::loginCallback();
        if (!callback) return;
        if (failure) return callback->onLoginFailed(*failure, context);
        callback->onLoginSuccess({kChannelId, userId, userName, token, kProductCode}, context);
    });
}

void StandInSdk::logout(const std::string& context) {
    scheduler().after(answers_, "logout", 0, [context] {
        if (ChannelSdkLoginCallback* callback = ChannelSdkInterface::loginCallback()) callback->onLogout(context);
    });
}

void StandInSdk::pay(const ChannelSdkPayment& payment) {
    // The pointer is borrowed, so its object has to outlive its use here or be unset first.
    if (payments_) payments_->pay(payment);
}

void StandInSdk::setRoleData(const ChannelSdkRole& role) {
    logInfo("The channel hears of role %s (%s, level %s) on server %s", role.roleId, role.roleName, role.roleLevel,
            role.serverId);
}

void StandInSdk::setData(const std::string& key, const std::string& json) {
    logInfo("The channel hears \"%s\": %s", key, json);
}

}  // namespace drel::desktop
