#include "platform/account/AccountManager.h"

#include "core/BuildSettings.h"
#include "core/Singleton.h"
#include "core/cipher/Cipher.h"
#include "core/cipher/Md5.h"
#include "core/net/LLRequest.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefaults.h"
#include "engine/scene/Director.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "platform/account/AccountLayers.h"

namespace drel {
namespace {

constexpr const char* kSavedUser = "AutoLoginUser";
constexpr const char* kSavedPassword = "AutoLoginPassword";

// Above the boxes, beneath the waiting layer.
constexpr int kTipZ = 101;

Singleton<AccountManager> accounts(Lifetime::launch);

}  // namespace

void AcceptLoginDelegate::loginSuccess(const std::string&, const std::string&, const std::string&) {
    logInfo("The account service has let the player in");
    notices().post("LL_NOTICE_PLATFORM_LOGIN_SUCCESS");
}

void AcceptLoginDelegate::loginFailed(const std::string& reason) {
    logInfo("The account login failed: %s", reason);
    notices().post("platformloginfailedNoticefication");
}

AccountManager* AccountManager::GetInstance() { return accounts.get(); }

void AccountManager::DoLogin(LoginDelegate* delegate) {
    delegate_ = delegate;
    OpenLoginLayer();
}

void AccountManager::show(Node* box) {
    CloseShowLayer();
    Scene* scene = director().runningScene();
    if (!box || !scene) return;
    scene->addChild(box);
    shown_ = box;
}

void AccountManager::OpenLoginLayer() { show(LoginLayer::create()); }

void AccountManager::OpenRegisterLayer() { show(RegisterLayer::create()); }

void AccountManager::OpenModifyLayer() { show(ModifyLayer::create()); }

void AccountManager::OpenTipsLayer(const std::string& text) {
    Scene* scene = director().runningScene();
    TipShowLayer* strip = TipShowLayer::create(text);
    if (!scene || !strip) return;
    const Size window = winSize();
    strip->setPosition(window.width / 2, (window.height - TipShowLayer::kSize.height) * 3 / 5);
    scene->addChild(strip, kTipZ);
}

void AccountManager::CloseShowLayer() {
    if (Node* box = shown_) box->removeFromParent();
    shown_ = nullptr;
}

void AccountManager::NotifyLoginSuccess(const std::string& uid, const std::string& timestamp,
                                        const std::string& token) {
    uid_ = uid;
    timestamp_ = timestamp;
    token_ = token;
    if (delegate_) delegate_->loginSuccess(uid, timestamp, token);
}

void AccountManager::NotifyLoginFailed(const std::string& reason) {
    if (delegate_) delegate_->loginFailed(reason);
}

void AccountManager::CancelLoginAction() {
    NotifyLoginFailed("Cancel Login Action");
    CloseShowLayer();
}

void AccountManager::SaveUserPassword(const std::string& account, const std::string& password) {
    UserDefaults& defaults = UserDefaults::shared();
    defaults.set(kSavedUser, account);
    defaults.set(kSavedPassword, password.empty() ? "" : encipher(password));
    defaults.flush();
}

std::string AccountManager::GetSaveUser() const { return UserDefaults::shared().get(kSavedUser); }

std::string AccountManager::GetSavePassword() const {
    const std::string saved = UserDefaults::shared().get(kSavedPassword);
    return saved.empty() ? "" : decipher(saved);
}

std::string AccountManager::GetBaseUrl() const {
    std::string url = !baseUrl_.empty() ? baseUrl_ : *settings::kAccountUrl ? settings::kAccountUrl : serverUrl();
    if (!url.ends_with('/')) url += '/';
    return url;
}

std::string AccountManager::CalcCryptPassword(const std::string& password) {
    return LLTools::md5(password + settings::kAccountSalt);
}

}  // namespace drel
