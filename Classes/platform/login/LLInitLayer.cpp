#include "platform/login/LLInitLayer.h"

#include "core/LLJson.h"
#include "core/Prompts.h"
#include "core/host/LLResourceHelper.h"
#include "core/store/LLAccount.h"
#include "core/store/LocalStore.h"
#include "engine/scene/NotificationCenter.h"
#include "platform/login/LLSdkLoginLayer.h"
#include "platform/login/LoginBackdrop.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr const char* kReminder = "温馨提示";
constexpr const char* kVerifyFailed = "游戏初始化失败,请重试";
constexpr const char* kStorageFull = "大哥,您的存储空间不足,请清理后重试";

}  // namespace

LLInitLayer::LLInitLayer() : loginManager_(LLLoginManager::create(this)) {
    notices().observe(*this, kNoticeAssetsVerified, [this](const Notice& notice) { verifyResourcesFinish(notice); });
    notices().observe(*this, kNoticeCopyBegan, [this](const Notice& notice) { receivedCopyBegin(notice); });
    notices().observe(*this, kNoticeFileCopied, [this](const Notice&) { receivedCopyRunning(); });
    notices().observe(*this, kNoticeCopyFinished, [this](const Notice&) { receivedCopyFinish(); });
    notices().observe(*this, kNoticeCopyFailed, [this](const Notice& notice) { receivedCopyError(notice); });

    addLoginBackdrop(*this);
    bar_ = ui::progressBar("playerexp_pgr_bar.png").scale(2.0, 1.2).at(kBottom, 0, 80).hidden().in(this);
    const Size barSize = bar_->bounds().size();
    barFrame_ = ui::panel("info_frame.png", barSize).at(bar_->position()).hidden().in(this);
    bar_->setZ(1);
    status_ = ui::label("游戏初始化中,请稍等...", 20)
                  .align(HAlign::left)
                  .outline(1.5)
                  .at(bar_->position() + Point(0, barSize.height / 2 + 18))
                  .in(this);
}

LLInitLayer::~LLInitLayer() {
    if (loginManager_) loginManager_->setDelegate(nullptr);
}

void LLInitLayer::onEnter() {
    LLBaseLayer::onEnter();
    LLResourceHelper::verifyResourceCode();
}

void LLInitLayer::verifyResourcesFinish(const Notice& notice) {
    if (notice.fields.empty()) return;  // not the host's record
    if (const std::string error = notice.field("error"); !error.empty()) return showAlert(error, kAlertVerify);
    resourceCode_ = notice.field("code");
    if (resourceCode_.empty()) return showAlert(kVerifyFailed, kAlertVerify);
    if (resourceCode_ == getStringForKey(kKeyResourceCode)) return turntoUpdatelayer();
    LLResourceHelper::copyResourceToWriteableDir();
}

void LLInitLayer::receivedCopyBegin(const Notice& notice) {
    const int files = leadingInt(notice.text);
    copyStep_ = files > 0 ? 100.0f / static_cast<float>(files) : 0;
    bar_->setVisible(true);
    barFrame_->setVisible(true);
}

void LLInitLayer::receivedCopyRunning() { bar_->setPercentage(bar_->percentage() + copyStep_); }

void LLInitLayer::receivedCopyFinish() {
    bar_->setPercentage(100);
    turntoUpdatelayer();
}

void LLInitLayer::receivedCopyError(const Notice& notice) {
    showAlert(notice.text.empty() ? kStorageFull : notice.text, kAlertCopy);
}

void LLInitLayer::showAlert(const std::string& text, int tag) {
    LLSmallAlertLayer* alert = LLSmallAlertLayer::create(kReminder, text, {"确 定"});
    if (!alert) return;
    alert->setShowAnimation(false);
    alert->setDelegate(this);
    alert->setTag(tag);
    addChild(alert, 1);
}

void LLInitLayer::LLAlertLayerButtonOnTouched(LLSmallAlertLayer* alert, int /*buttonIndex*/) {
    if (alert->tag() == kAlertCopy) {
        LLResourceHelper::copyResourceToWriteableDir();
    } else {
        LLResourceHelper::verifyResourceCode();
    }
}

void LLInitLayer::LLPlatformSDKInitReuslut(std::string message) {
    if (message.empty()) return LLResourceHelper::verifyResourceCode();
    prompts::toast(message);
    loginManager_->initPlatformSDK();
}

void LLInitLayer::turntoUpdatelayer() {
    Node* scene = parent();
    if (!scene) return;  // handed over already
    saveStringForKey(kKeyResourceCode, resourceCode_);
    LLAccount::Instance()->setIsCopyAssets(true);
    if (LLSdkLoginLayer* login = LLSdkLoginLayer::create()) {
        scene->addChild(login);
        login->beginLogin();
    }
    removeFromParent();
}

}  // namespace drel
