/*
 * Shows how the update goes and then makes room for the layer that follows. The constructor builds
 * a hidden bar with two labels and makes this layer the manager's delegate; entering the scene
 * starts the version check. The manager's calls then reveal the bar, move it and finally lead to
 * finishUpdate, which hands the parent to `next_` and removes this layer.
 */
#include "platform/update/LLUpdateLayer.h"

#include "core/host/LLDevicehelper.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "engine/time/Action.h"
#include "platform/login/LoginBackdrop.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr float kFontSize = 20;
constexpr float kBarScaleX = 2.0f;
constexpr float kBarScaleY = 1.2f;
constexpr float kBarBottom = 80;
constexpr float kLabelGap = 10;

}  // namespace

LLUpdateLayer::LLUpdateLayer(NextLayer next) : next_(std::move(next)), manager_(LLUpdateManager::create()) {
    addLoginBackdrop(*this);

    container_ = ui::group(size()).hidden().in(this);
    bar_ = ui::progressBar("playerexp_pgr_bar.png")
               .scale(kBarScaleX, kBarScaleY)
               .at(width() / 2, kBarBottom)
               .in(container_);
    // The scale isn't part of the bar's own size, so the frame's is worked out: a picture of 100
    // by 30 gives 200 by 36, and the labels then stand at 80 + 18 + 10 = 108.
    const Size barSize{bar_->width() * kBarScaleX, bar_->height() * kBarScaleY};
    ui::panel("info_frame.png", barSize).at(bar_->position()).z(-1).in(container_);

    const float labelBottom = kBarBottom + barSize.height / 2 + kLabelGap;
    status_ = ui::label("", kFontSize)
                  .outline(1.5)
                  .anchor(kBottomLeft)
                  .at(width() / 2 - barSize.width / 2, labelBottom)
                  .in(container_);
    percentLabel_ = ui::label("", kFontSize)
                        .outline(1.5)
                        .anchor(kBottomRight)
                        .at(width() / 2 + barSize.width / 2, labelBottom)
                        .in(container_);

    if (manager_) {
        manager_->init();
        manager_->setDelegate(this);
    }
}

LLUpdateLayer::~LLUpdateLayer() {
    // The manager is reference counted and may outlive the layer, while its delegate is a bare
    // pointer.
    if (manager_) manager_->setDelegate(nullptr);
}

void LLUpdateLayer::onEnter() {
    // Entering the scene again doesn't start a second check.
    if (std::exchange(checked_, true) || !manager_) return;
    manager_->checkVersion();
}

void LLUpdateLayer::finishUpdate() {
    // Holds the layer until the end, as removeFromParent may drop the last other reference. The
    // next layer goes first because it needs the parent, which is lost on removal.
    const RefPtr<LLUpdateLayer> self(this);
    if (Node* parent = this->parent(); parent && next_) next_(*parent);
    removeFromParent();
}

// The downloaded files may replace pictures that are kept decoded for the screens to come.
void LLUpdateLayer::LLUpdateMgrAllDownloadsFinish() {
    textureCache().removeUnused();
    finishUpdate();
}

void LLUpdateLayer::LLUpdateMgrBeginDownload(int fileCount) {
    if (fileCount < 1) return;
    container_->setVisible(true);
    status_->setText(strf("当前需下载%d个文件", fileCount));
}

// Starts from the last reported percentage, not from where the running action stood: with 30 kept
// and 45 reported, the bar is set to 30 and runs to 45.
void LLUpdateLayer::moveBarTo(float percent) {
    bar_->stopAllActions();
    bar_->setPercentage(percent_);
    bar_->run(progressTo(0.2, percent));
}

void LLUpdateLayer::LLUpdateMgrOnDownload(int tag, int percent, int number, float megabytes) {
    container_->setVisible(true);
    moveBarTo(static_cast<float>(percent));
    // Set after moveBarTo, which still needs the old value as its start.
    percent_ = static_cast<float>(percent);
    status_->setText(tag == kPackageApk ? strf("正在下载apk包   大小%.2fM", megabytes)
                                        : strf("正在更新第%d个资源包   大小%.2fM", number, megabytes));
    percentLabel_->setText(strf("%3d%%", percent));
}

void LLUpdateLayer::LLUpdateMgrDownOneFinish() {
    moveBarTo(100);
    percentLabel_->setText("100%");
    // The next package's bar starts from 0 again.
    percent_ = 0;
}

void LLUpdateLayer::LLUpdateMgrCheckVersionResult(GAMEVERSION_RESULT_CODE code, const std::string& title,
                                                  const std::string& url) {
    versionTitle_ = title;
    versionUrl_ = url;
    if (code == kVersionCurrent) return finishUpdate();
    if (code == kVersionNew) showVersionInfoAlert(kVersionNew);
}

void LLUpdateLayer::showVersionInfoAlert(int tag) {
    LLSmallAlertLayer* box = LLSmallAlertLayer::create(ui::kKindReminder, versionTitle_, {"知道了"});
    if (!box) return;
    box->setShowAnimation(false);
    box->setTag(tag);
    // The address is copied, so a later check result can't change what this box opens.
    box->onButton(*this, [this, tag, url = versionUrl_](int) {
        if (tag == 0 && manager_) return manager_->checkVersion();
        if (tag == 1) LLDevicehelper::openURL(url);
    });
    addChild(box);
}

}  // namespace drel
