// The channel SDK, which shows the app store's login and payment screens and hears about the player's role.
#pragma once

#include <string>

namespace drel {

struct ChannelSdkUser {
    std::string channelId;
    std::string userId;
    std::string userName;
    std::string token;
    std::string productCode;  // the application's code at the channel
};

struct ChannelSdkPayment {
    int price = 0;  // in hundredths of a yuan
    std::string itemName;
    int count = 0;
    std::string orderId;
    std::string extra;
};

struct ChannelSdkRole {
    std::string roleId;
    std::string roleName;
    std::string roleLevel;
    std::string serverId;
    std::string serverName;
};

class ChannelSdkLoginCallback {
public:
    virtual ~ChannelSdkLoginCallback() = default;
    virtual void onLogout(const std::string& context) = 0;
    virtual void onLoginSuccess(const ChannelSdkUser& user, const std::string& context) = 0;
    virtual void onLoginFailed(const std::string& reason, const std::string& context) = 0;
};

class ChannelSdkPayResultCallback {
public:
    virtual ~ChannelSdkPayResultCallback() = default;
    virtual void onFailed(const std::string& message) = 0;
    virtual void onOderNo(const std::string& orderNumber) = 0;
    virtual void onSuccess(const std::string& message) = 0;
};

// What a host implements. It reports on the main thread, to the callbacks that `ChannelSdkInterface` holds.
class ChannelSdk {
public:
    virtual ~ChannelSdk() = default;
    virtual void login(const std::string& context) = 0;
    virtual void logout(const std::string& context) = 0;
    virtual void pay(const ChannelSdkPayment& payment) = 0;
    virtual void setRoleData(const ChannelSdkRole& role) = 0;
    virtual void setData(const std::string& key, const std::string& json) = 0;
};

// What the game calls. Without an SDK in the host, the calls do nothing.
class ChannelSdkInterface {
public:
    // Not owned: whoever sets a callback sets null before it goes.
    static void setLoginCallback(ChannelSdkLoginCallback* callback);
    static void setPayResultCallback(ChannelSdkPayResultCallback* callback);

    // Null until the game has set one.
    static ChannelSdkLoginCallback* loginCallback();
    static ChannelSdkPayResultCallback* payResultCallback();

    static void login(const std::string& context);
    static void logout(const std::string& context);
    static void pay(const ChannelSdkPayment& payment);
    static void setRoleData(const ChannelSdkRole& role);
    static void setData(const std::string& key, const std::string& json);
};

}  // namespace drel
