// The channel SDK as the game uses it: its callbacks, and the check of each login against the game server.
#pragma once

#include <string>

#include "core/host/ChannelSdkInterface.h"
#include "engine/base/Owner.h"

namespace drel {

inline constexpr const char* kLoginCheckPath = "action/action_1sdklogincheck.php";
inline constexpr const char* kLoginCheckPassed = "SUCCESS";

// Sets the SDK's login and pay callbacks, once in the process.
void LLChannelSdkInit();

void LLChannelSdkLogin();
void LLChannelSdkLogout();
void LLChannelSdkSwitchAccount();
inline bool LLChannelSdkIsLogined() { return true; }

// The account of the last login that the game server has confirmed; empty before one.
std::string LLChannelSdkGetChannelId();
std::string LLChannelSdkGetUserName();
std::string LLChannelSdkGetUserid();
std::string LLChannelSdkGetToken();

// Where the game server checks a login: the endpoint of the actions, and the query of this user.
std::string loginCheckAddress(const std::string& serverUrl, const ChannelSdkUser& user);

// The same, with the session left out, for the log.
std::string loginCheckAddressForLog(const std::string& serverUrl, const ChannelSdkUser& user);

class ChannelSdkLoginCallbackImpl : public ChannelSdkLoginCallback, private Owner {
public:
    // Logs in again at once: the game can't be played without a login.
    void onLogout(const std::string& context) override;

    // Asks the game server whether the login is true. Only a confirmed one is kept and announced.
    void onLoginSuccess(const ChannelSdkUser& user, const std::string& context) override;
    void onLoginFailed(const std::string& reason, const std::string& context) override;
};

// No game state depends on a payment's outcome: the recharge asks the server for the player's gold afterwards.
class ChannelSdkPayResultCallbackImpl : public ChannelSdkPayResultCallback {
public:
    void onFailed(const std::string& /*message*/) override {}
    void onOderNo(const std::string& /*orderNumber*/) override {}
    void onSuccess(const std::string& message) override;
};

}  // namespace drel
