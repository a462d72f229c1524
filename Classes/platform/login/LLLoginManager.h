// The login screens' link to the channel SDK: it hears the platform's notices and tells its screen what they mean.
#pragma once

#include <string>

#include "core/host/HostEvents.h"
#include "engine/base/Ref.h"
#include "ui/Callbacks.h"

namespace drel {

// What a login screen hears from its manager. Each has a default, so a screen overrides only what it needs.
class LLLoginManagerDelegate : public WidgetDelegate {
public:
    virtual void LLPlatformSDKInitReuslut(std::string /*message*/) {}
    virtual void LLPlatformLoginSuccess();
    virtual void LLPlatformLoginFailed(std::string /*message*/) {}
    virtual void LLPlatformUpadeResult(int /*code*/, std::string /*message*/) {}
    virtual void LLPlatformLoginOut() {}
    virtual void LLPlatformLoginLeave() {}
};

// Each login screen owns one. Every live manager hears every notice.
class LLLoginManager : public Ref {
public:
    static LLLoginManager* create(LLLoginManagerDelegate* delegate);

    LLLoginManager();

    LLLoginManagerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(LLLoginManagerDelegate* delegate) { delegate_ = delegate; }

    // Sets the SDK's callbacks up, once in the process.
    void initPlatformSDK();

    // Shows the channel's login. Its outcome comes back as the notices above.
    void login();

    // The channel keeps its player logged in, and the game offers no way out of it.
    bool isLogined() const { return true; }
    void loginOut() {}
    void showPlugin() {}
    void loginServerLog(int /*serverId*/) {}
    void enterAccountCenter() {}

    // Stores the account and tells the delegate. Nothing happens without a user id; without a name it fails.
    void saveUserInfo(const std::string& accountName, const std::string& userId, const std::string& token);

    // Tell the channel about the role.
    static void createRoleLog(const std::string& roleName, int serverId);
    static void roleLevelLog(int level, int serverId);

private:
    void receivedSDKinitResult(const std::string& message);
    void receivedLoginSuccess();
    void receivedLoginFalied(const std::string& message);
    void receivedLoginLeave();
    void receivedPlatformLoginout(const std::string& message);

    DelegateRef<LLLoginManagerDelegate> delegate_;
};

}  // namespace drel
