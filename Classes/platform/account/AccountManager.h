// The game's own accounts, as an alternative to the channel login: a login box that can remember the password, a
// registration box, a password-change box and a tip strip, over the account service's three pages.
#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace drel {

class Node;

// Hears how the account login ended.
class LoginDelegate {
public:
    virtual ~LoginDelegate() = default;
    virtual void loginSuccess(const std::string& uid, const std::string& timestamp, const std::string& token) = 0;
    virtual void loginFailed(const std::string& reason) = 0;
};

// Passes the outcome on as the channel login's notices, so that the login screens take it like an SDK's.
class AcceptLoginDelegate : public LoginDelegate {
public:
    void loginSuccess(const std::string& uid, const std::string& timestamp, const std::string& token) override;
    void loginFailed(const std::string& reason) override;
};

// One box at a time shows on the running scene.
class AccountManager {
public:
    static AccountManager* GetInstance();

    // Keeps the delegate, which must outlive the login, and opens the login box.
    void DoLogin(LoginDelegate* delegate);

    void OpenLoginLayer();
    void OpenRegisterLayer();
    void OpenModifyLayer();
    void OpenTipsLayer(const std::string& text);
    void CloseShowLayer();

    void NotifyLoginSuccess(const std::string& uid, const std::string& timestamp, const std::string& token);
    void NotifyLoginFailed(const std::string& reason);
    void CancelLoginAction();

    // The password is kept enciphered.
    void SaveUserPassword(const std::string& account, const std::string& password);
    std::string GetSaveUser() const;
    std::string GetSavePassword() const;

    // The account service's endpoint, ending in "/": the build's setting, or else the game server's.
    std::string GetBaseUrl() const;
    void SetBaseUrl(std::string url) { baseUrl_ = std::move(url); }
    std::string GetLoginUrl() const { return GetBaseUrl() + "ApiLogin.php"; }
    std::string GetRegisterUrl() const { return GetBaseUrl() + "ApiRegister.php"; }
    std::string GetModifyUrl() const { return GetBaseUrl() + "ApiModifyPass.php"; }

    // Lower-case hexadecimal MD5 of the password and the build's salt.
    static std::string CalcCryptPassword(const std::string& password);

    Node* shownBox() const { return shown_; }
    const std::string& lastUid() const { return uid_; }
    const std::string& lastTimestamp() const { return timestamp_; }

private:
    void show(Node* box);

    std::string baseUrl_;
    WeakRef<Node> shown_;
    LoginDelegate* delegate_ = nullptr;
    std::string uid_;
    std::string timestamp_;
    std::string token_;
};

}  // namespace drel
