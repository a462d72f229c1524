#include "platform/login/LLLoginLayer.h"

#include <algorithm>

#include "core/Prompts.h"
#include "core/host/LLDevicehelper.h"
#include "core/player/FeatureState.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "core/store/LocalStore.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/picture/TextureCache.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/time/Scheduler.h"
#include "model/card/LLCardDataFactory.h"
#include "platform/login/LLSdkLoginLayer.h"
#include "platform/login/LLServerAlertLayer.h"
#include "platform/login/LoginBackdrop.h"
#include "platform/login/LoginLink.h"
#include "platform/update/QZAssetsManager.h"
#include "ui/button/Buttons.h"

namespace drel {
namespace {

constexpr const char* kNoServer = "尚未选择服务器";
constexpr const char* kChooseServerFirst = "大哥,请先选择服务器";
constexpr const char* kNoticeConfirmPush = "confirmpushnotice";

// Guide tasks that begin in the formation.
constexpr unsigned kFormationTasks[] = {6, 7};

struct StartPage {
    const char* name;
    int functionGuideEntry;
};

constexpr StartPage kStartPages[] = {{"sign", 50200}, {"farmer", 50000}, {"newsign", 64300}};

bool hasChosenServer() {
    const LLAccount& account = *LLAccount::Instance();
    return account.getServiceId() >= 0 && !account.getService().empty();
}

}  // namespace

std::string LLLoginLayer::shownAccountName(const std::string& name) {
    if (name.size() <= kLongestAccountName) return name;
    return std::string(utf8::firstBytes(name, kLongestAccountName)) + "...";
}

LLLoginLayer::LLLoginLayer() : loginManager_(LLLoginManager::create(this)) {
    Sprite* logo = addLoginBackdrop(*this);
    const float windowHeight = height();

    auto account = ui::pictureButton("login_frame.png", [this] { replaceAccountBtnOnTouched(); });
    const float accountHeight = account.get()->height();
    auto* accountButton =
        account.at(logo->position() - Point(0, logo->height() / 2 + accountHeight / 2 - 40 + 0.02f * windowHeight))
            .in(this);
    accountLabel_ = ui::label("", 26, palette::kSand).anchor(kLeft).at(kLeft, 40, 0).z(2).in(accountButton);
    accountButtonLabel_ = ui::label("帐号登录", 20).anchor(kRight).at(kRight, -40, 0).z(2).in(accountButton);

    auto* serverButton = ui::pictureButton("login_frame.png", [this] { replaceServiceBtnOnTouched(); })
                             .at(accountButton->position() - Point(0, accountHeight - 30 + 0.03f * windowHeight))
                             .in(this);
    serverLabel_ = ui::label("当前服务器：", 28, palette::kSand).anchor(kLeft).at(kLeft, 40, 0).z(2).in(serverButton);
    ui::label("点击选区", 20).anchor(kRight).at(kRight, -40, 0).z(2).in(serverButton);

    auto start = ui::pictureButton("game_startbtn.png", [this] { loginBtnOnTouched(); });
    const float drop = serverButton->height() / 2 + start.get()->height() / 2 - 15 + 0.015f * windowHeight;
    startButton_ = start.at(serverButton->position() - Point(0, drop)).in(this);

    auto* caption = ui::label("版本号:", 26, palette::kBrown).anchor(kBottomLeft).at(5, 4).in(this);
    versionLabel_ = ui::label(strf("%.02f", LLAccount::Instance()->getGameVersion() * 0.1), 26, palette::kBrown)
                        .anchor(kBottomLeft)
                        .after(caption, 10);

    loadUserInfo();
    refreshServer();
    notices().observe(*this, kNoticeConfirmPush, [](const Notice& notice) {
        setStringForKey(kKeyPushConfirm, notice.text);
        flushLocalStore();
    });
    scheduler().after(*this, "services", 0, [this] { requestForServices(); });
}

LLLoginLayer::~LLLoginLayer() {
    if (loginManager_) loginManager_->setDelegate(nullptr);
}

void LLLoginLayer::onExit() {
    LLBaseLayer::onExit();
    scheduler().cancelAll(*this);
    textureCache().trim();
}

void LLLoginLayer::loadUserInfo() {
    accountLabel_->setText(shownAccountName(LLAccount::Instance()->getAccountName()));
    accountLabel_->setPosition({40, accountLabel_->position().y});
    accountButtonLabel_->setText("返回登录");
}

void LLLoginLayer::refreshServer() {
    const std::string name = LLAccount::Instance()->getService();
    serverLabel_->setText(name.empty() ? kNoServer : name);
}

void LLLoginLayer::requestForServices() {
    server_.call("login")
        .needs({"services"})
        .then([this](LLJson answer) { successGetServices(answer); })
        .otherwise([this] { forgetServer(); });
}

void LLLoginLayer::forgetServer() {
    LLAccount::Instance()->setService({});
    LLAccount::Instance()->setServiceId(LLAccount::kNoServer);
    serverList_ = {};
    refreshServer();
}

void LLLoginLayer::successGetServices(const LLJson& answer) {
    serverList_ = answer;
    initDefaultServiceFromMyserver(answer);
    refreshServer();
    if (showsListOnAnswer_) showServerAlert(serverList_);
}

void LLLoginLayer::initDefaultServiceFromMyserver(const LLJson& answer) {
    const LLJson last = answer["lastlogin"];
    const bool known = last.isObject() && !last.empty();
    LLAccount::Instance()->setServiceId(known ? last["service"].toInt() : LLAccount::kNoServer);
    LLAccount::Instance()->setService(known ? last["name"].toText() : "");
}

void LLLoginLayer::loginBtnOnTouched() {
    if (!hasChosenServer()) return prompts::toast(kChooseServerFirst);
    requsetForLogin();
}

void LLLoginLayer::requsetForLogin() {
    if (!hasChosenServer()) return;
    const std::string bulletin = loginLink().bulletinVersion ? loginLink().bulletinVersion() : "0";
    server_
        .call("initrole", {{"version", bulletin},
                           {"resourceversion", QZAssetsManager::getVersionByKey("resource_pkg")},
                           {"dataversion", QZAssetsManager::getVersionByKey("data_pkg")},
                           {"pkgname", LLDevicehelper::packageName()}})
        .needs([](const LLJson& answer) { return answer["roledata"]["role"].isObject(); })
        .then([this](LLJson answer) { initPlayerInfo(answer); });
}

void LLLoginLayer::replaceServiceBtnOnTouched() {
    if (serverList_.isNull()) {
        showsListOnAnswer_ = true;
        return requestForServices();
    }
    showServerAlert(serverList_);
}

void LLLoginLayer::replaceAccountBtnOnTouched() { loginManager_->loginOut(); }

void LLLoginLayer::showServerAlert(const LLJson& list) {
    LLServerAlertLayer* alert = LLServerAlertLayer::create();
    if (!alert) return;
    alert->reload(list);
    alert->setRefreshCurServer([life = life(), this] {
        if (life.alive()) refreshServer();
    });
    alert->show();
}

bool LLLoginLayer::initPlayerInfo(const LLJson& answer) {
    const LLJson roleData = answer["roledata"];
    if (!LLCardDataFactory::Instance()->loadCardJsonDB()) return false;
    LLGameManager::init();
    LLGameManager::Instance()->refreshPlayerInfo(roleData);
    LLGameManager::initCampData(roleData["troop"], roleData["battle"], roleData["godanimal"]);
    if (loginLink().initGuide) loginLink().initGuide(roleData);
    LLAccount::Instance()->init(player().getRoleId(), LLAccount::Instance()->getServiceId());

    if (loginLink().saveBulletin) {
        if (answer.has("bulletin")) loginLink().saveBulletin(answer["bulletin"]);
        loginLink().saveBulletin(answer);
    }
    if (answer["isCleanBind"].toBool()) LLAccount::Instance()->setShowBind("1");
    applyLoginMembers(answer);

    loginManager_->showPlugin();
    loginManager_->loginServerLog(LLAccount::Instance()->getServiceId());
    autoEnterGameScene(answer);
    return true;
}

eGameSceneInitType LLLoginLayer::initTypeFor(const LLJson& answer) {
    if (player().shouldRunGuider()) {
        const unsigned task = loginLink().guideTask ? loginLink().guideTask() : 0;
        return std::ranges::count(kFormationTasks, task) != 0 ? kSceneInitCamp : kSceneInitHome;
    }
    const std::string page = answer["startpage"].toText();
    for (const StartPage& start : kStartPages) {
        if (page != start.name) continue;
        if (loginLink().chooseActivity) loginLink().chooseActivity(start.functionGuideEntry);
        return kSceneInitActivity;
    }
    return kSceneInitHome;
}

void LLLoginLayer::autoEnterGameScene(const LLJson& answer) {
    const eGameSceneInitType type = initTypeFor(answer);
    if (loginLink().makeHomeScene) LLGameManager::replaceScene(loginLink().makeHomeScene(type));
}

void LLLoginLayer::LLPlatformLoginOut() {
    Node* scene = parent();
    LLSdkLoginLayer* login = LLSdkLoginLayer::create();
    if (!scene || !login) return;
    scene->addChild(login);
    removeFromParent();
    login->beginLogin();
}

}  // namespace drel
