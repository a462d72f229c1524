/*
 * Runs the update from the server's answer to the last package. An answer to the check fills the
 * queue with resource and data packages, or with the new application alone when the update is
 * forced. Packages are taken from the queue into `current_` one at a time, and the reports of the
 * current one move the queue on through the scheduler. An empty queue ends in finishAll, which
 * tells the delegate unless a forced update is pending. Errors lead to a message box whose button
 * starts the check again.
 */
#include "platform/update/LLUpdateManager.h"

#include <cstdio>

#include "core/BuildSettings.h"
#include "core/Notices.h"
#include "core/Singleton.h"
#include "core/host/Host.h"
#include "core/host/LLDevicehelper.h"
#include "core/store/LLAccount.h"
#include "core/tools/Texts.h"
#include "engine/io/UserDefaults.h"
#include "engine/scene/Director.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

constexpr int kGameVersion = 19;
constexpr const char* kUpdateResultNotice = "LL_NOTICE_PLATFORM_UPDATEGAME_RESULT";
constexpr const char* kCheckFailure = "大哥,为了保证你的游戏体验,请确保良好的网络状况";
constexpr const char* kRetryHint = "点击\"确定\"尝试重新下载";
constexpr const char* kBrokenPackage = "大哥,更新包已损坏,请重试";

// The optional tells "not asked yet" from an empty answer, so an empty path is kept too and the
// host isn't asked again.
struct StoragePath {
    std::optional<std::string> path;
};
Singleton<StoragePath> storagePath(Lifetime::launch);

std::string errorText(QZAssetsManager::ErrorCode code) {
    using Code = QZAssetsManager::ErrorCode;
    switch (code) {
        case Code::kCreateFile: return "更新失败! 请检查内存空间后重新尝试.";
        case Code::kNetwork: return "更新失败! 网络连接错误. 请检查网络链接是否正常.";
        case Code::kUncompress: return "更新失败! 更新包已损坏或空间不足.";
        case Code::kBadUrl: return "服务端数据异常。";
        case Code::kNoNewVersion: break;
    }
    return {};
}

// Raises and doesn't lower: with "25" as the lowest, a stored "24" becomes "25" and a stored "30"
// stays.
void raiseStoredVersion(const std::string& key, const char* lowest) {
    UserDefaults& defaults = UserDefaults::shared();
    const std::string entry = QZAssetsManager::getVersionKey(key);
    if (LLTools::compareVersionNo(lowest, defaults.get(entry)) > 0) defaults.set(entry, lowest);
}

std::string endpointPath(std::string endpoint, std::string_view path) {
    // With or without a slash at the end, "host/api" leads to "host/api/checkupdate.php".
    if (!endpoint.ends_with('/')) endpoint += '/';
    return endpoint + std::string(path);
}

}  // namespace

// The keys become part of the stored version entries and of the download file names, so a changed
// text would lose sight of the versions already stored.
std::string getPkgKeyByTag(int tag) {
    switch (tag) {
        case kPackageApk: return "apk";
        case kPackageResource: return "resource_pkg";
        case kPackageData: return "data_pkg";
        default: return {};
    }
}

const std::string& getPkgStoragePath() {
    StoragePath& kept = *storagePath.get();
    if (!kept.path) kept.path = LLDevicehelper::getExternalUpdatePath("update/");
    return *kept.path;
}

void PackageDownloader::generateAssetsMgr(int tag, const std::string& key, const std::string& packageUrl,
                                          const std::string& versionFileUrl, const std::string& storagePath,
                                          QZAssetsManagerDelegateProtocol* delegate) {
    tag_ = tag;
    // Destroys the old manager first, which joins its thread. The assignment alone would do so
    // only after the new one had been built.
    manager_.reset();
    manager_ = std::make_unique<QZAssetsManager>(key, packageUrl, versionFileUrl, storagePath);
    manager_->setDelegate(delegate);
}

LLUpdateManager::LLUpdateManager() : downloadPageUrl_(settings::kDownloadPageUrl) {
    notices().observe(*this, kUpdateResultNotice, [this](const Notice&) { requestCheckVersionFromMyServer(); });
    notices().observe(*this, kNoticeWillEnterForeground, [this](const Notice&) { appResume(); });
}

// The package downloaders go first: each joins its thread, and none may report to a manager that has gone.
LLUpdateManager::~LLUpdateManager() {
    current_.reset();
    queue_.clear();
}

// May run more than once: versions at or above the lowest stay as they are, and the folder is
// moved to the front rather than added again.
bool LLUpdateManager::init() {
    raiseStoredVersion(getPkgKeyByTag(kPackageResource), kLowestResourceVersion);
    raiseStoredVersion(getPkgKeyByTag(kPackageData), kLowestDataVersion);
    UserDefaults::shared().flush();
    // A temporary manager without a key, used just for its search path. An empty storage path
    // changes nothing.
    QZAssetsManager("", "", "", getPkgStoragePath()).setSearchPath();
    return true;
}

void LLUpdateManager::checkVersion() {
    // Starts the shown numbering again at 1. A retry through requestCheckVersionFromMyServer keeps
    // the count, so after one finished package the next is still shown as number 2.
    packageNumber_ = 0;
    requestCheckVersionFromMyServer();
}

std::string LLUpdateManager::checkAddress() {
    using LLTools::urlEncode;
    return endpointPath(serverUrl(), "checkupdate.php") +
           strf("?version=%d&channel=%s&resourceversion=%s&dataversion=%s&pkgname=%s&dbmd5=%s", kGameVersion,
                urlEncode(LLAccount::Instance()->getChannelId()),
                urlEncode(QZAssetsManager::getVersionByKey(getPkgKeyByTag(kPackageResource))),
                urlEncode(QZAssetsManager::getVersionByKey(getPkgKeyByTag(kPackageData))),
                urlEncode(LLDevicehelper::packageName()), urlEncode(LLCardDataFactory::Instance()->dbMd5()));
}

void LLUpdateManager::requestCheckVersionFromMyServer() {
    // Withdraws an earlier request, so that two answers don't both rebuild the queue.
    server_.withdraw();
    server_.get(checkAddress())
        .failureText(kCheckFailure)
        .onAnswer([this](LLJson answer) {
            const int code = answer["code"].toInt();
            // Other codes are shown to the player, but the answer is still analysed. If it brings
            // no packages and no flag, the game simply goes on.
            if (code != kCodeSuccess && code != kCodeClientVersion) LLTools::showAlertBar(answer["errorMsg"].toText());
            analyzeDownloadLinks(answer);
        })
        .onFailure([this] {
            forcedUpdate_ = false;  // unknown now: the game goes on without updating
            finishAll();
        });
}

void LLUpdateManager::queue(int tag, const LLJson& addresses) {
    const std::string& storage = getPkgStoragePath();
    if (storage.empty() || !addresses.isArray()) return;
    // The list is flat, with each package address followed by that of its version file: [a.zip,
    // a.txt, b.zip] queues one download, and the last address without a partner is left out.
    for (int pair = 0; pair + 1 < addresses.size(); pair += 2) {
        PackageDownloader* downloader = PackageDownloader::create();
        if (!downloader) continue;
        downloader->generateAssetsMgr(tag, getPkgKeyByTag(tag), addresses[pair].toText(), addresses[pair + 1].toText(),
                                      storage, this);
        queue_.push_back(downloader);
    }
}

void LLUpdateManager::analyzeDownloadLinks(const LLJson& answer) {
    // Drops what an earlier answer queued. Releasing a downloader that is still at work waits for
    // its thread.
    queue_.clear();
    current_.reset();
    forcedUpdate_ = false;
    queue(kPackageResource, answer["resourcepkg"]);
    queue(kPackageData, answer["datapkg"]);

    if (answer["flag"].toInt() == 1) {
        forcedUpdate_ = true;
        if (answer.has("url")) downloadPageUrl_ = answer["url"].toText();
        // Emptied so that an application address from an earlier answer can't be used. The page
        // address and the version code, in contrast, keep their values when the answer lacks them.
        apkUrl_.clear();
        if (answer.has("apkurl")) apkUrl_ = answer["apkurl"].toText();
        if (answer.has("versioncode")) versionCode_ = answer["versioncode"].toInt();
        // The new application is fetched alone, without the packages queued above.
        queue_.clear();
        // Without a folder to download into, the download page is the only way to the new application.
        if (apkUrl_.empty() || getPkgStoragePath().empty()) return showDirectUpdateAlert();
        PackageDownloader* downloader = PackageDownloader::create();
        if (!downloader) return;
        // No version file is needed, since the version code from the answer is handed to
        // updateForcibly.
        downloader->generateAssetsMgr(kPackageApk, getPkgKeyByTag(kPackageApk), apkUrl_, "", getPkgStoragePath(), this);
        // Must come before the download starts: it decides the file's name and that the file isn't
        // unpacked.
        downloader->assetsManager()->setApplicationPackage(true);
        queue_.push_back(downloader);
    }

    if (queue_.empty()) return finishAll();
    // Told before startPkgDownload takes the first package out, so the count is that of the whole
    // queue.
    if (delegate_) delegate_->LLUpdateMgrBeginDownload(queuedCount());
    if (LLDevicehelper::isNetStatusWifi()) return startPkgDownload();
    showWifiStatusAlert();
}

void LLUpdateManager::startPkgDownload() {
    if (queue_.empty()) return;
    // Replacing `current_` can destroy the previous downloader and its manager. That is why the
    // reports below reach this method through the scheduler, not from within the manager's own
    // call.
    current_ = queue_.front();
    queue_.erase(queue_.begin());
    QZAssetsManager* manager = current_->assetsManager();
    if (current_->getTag() == kPackageApk) return manager->updateForcibly(std::to_string(versionCode_));
    manager->update();
}

void LLUpdateManager::checkAndStartNextPkgDownload() {
    if (!queue_.empty()) {
        // Counted up only when another package follows. The delegate is told this value plus one.
        ++packageNumber_;
        return startPkgDownload();
    }
    finishAll();
}

void LLUpdateManager::finishAll() {
    // The delegate isn't told, so the update screen stays and the old application isn't entered.
    if (forcedUpdate_) return;  // the application has to be replaced first
    if (delegate_) delegate_->LLUpdateMgrAllDownloadsFinish();
}

void LLUpdateManager::onProgress(int percent) {
    if (!delegate_ || !current_) return;
    // Bytes to megabytes: 5242880 gives 5.
    const double megabytes = static_cast<double>(current_->assetsManager()->getTotalLength()) / 1024 / 1024;
    delegate_->LLUpdateMgrOnDownload(current_->getTag(), percent, packageNumber_ + 1, static_cast<float>(megabytes));
}

void LLUpdateManager::onSuccess() {
    if (delegate_) delegate_->LLUpdateMgrDownOneFinish();
    // The next step may destroy the manager that is reporting, so it waits for the scheduler, a
    // second later.
    scheduler().after(*this, "afterPackage", 1, [this] { successDoSomethingDelay(); });
}

void LLUpdateManager::successDoSomethingDelay() {
    if (!current_) return;
    if (current_->getTag() != kPackageApk) return checkAndStartNextPkgDownload();
    const std::string path = current_->assetsManager()->getDownloadFilePath();
    // The host is asked to install only what it has verified. `installing_` then lets appResume
    // ask again when the player comes back to this old application.
    if (LLDevicehelper::verifyApk(path, versionCode_) && LLDevicehelper::installApk(path, versionCode_)) {
        installing_ = true;
        return;
    }
    // Discarded before the box is shown, so the retry downloads the package anew.
    discardApplicationPackage();
    showErrorAlert(kBrokenPackage, kAlertError);
}

// A package that the host refuses is never offered to it again.
void LLUpdateManager::discardApplicationPackage() {
    // The file, its version note and the stored record go together. With the file and the record
    // left, the next run would take the package as downloaded and offer the same one again.
    QZAssetsManager* manager = current_->assetsManager();
    std::remove(manager->getDownloadFilePath().c_str());
    std::remove((manager->getDownloadFilePath() + ".version").c_str());
    manager->deleteDownloadVersionManually();
}

void LLUpdateManager::onError(ErrorCode code) {
    // Not a failure: the package is already current, so the queue moves on.
    if (code == ErrorCode::kNoNewVersion) {
        // On the next frame: this package downloader is still reporting.
        scheduler().after(*this, "nextPackage", 0, [this] { checkAndStartNextPkgDownload(); });
        return;
    }
    const std::string text = errorText(code);
    if (!text.empty() && delegate_) showErrorAlert(text + kRetryHint, kAlertError);
}

void LLUpdateManager::showDirectUpdateAlert() {
    const Scene* scene = director().runningScene();
    // A box with this tag that is still open isn't doubled. The button reads the address when
    // pressed, and so opens the latest one.
    if (!scene || scene->childWithTag(kAlertDirectUpdate)) return;
    const auto fetch = [this] { LLDevicehelper::openURL(downloadPageUrl_); };
    ui::messageBox(*this, ui::kKindReminder, "大哥,有新版本发布啦，确定要前往下载?", {{"不 要"}, {"要", fetch}})
        ->setTag(kAlertDirectUpdate);
}

// The queue waits while the question is open: one answer starts the first package, the other ends
// the game.
void LLUpdateManager::showWifiStatusAlert() {
    ui::messageBox(*this, ui::kKindReminder,
                   "大哥,您当前是2G/3G网络,建议在wifi环境下下载。现在要即刻进行更新吗?取消更新则退出游戏。",
                   {{"不 要", [] { Host::current().endGame(); }}, {"要", [this] { startPkgDownload(); }}})
        ->setTag(kAlertWifi);
}

void LLUpdateManager::showInstallCheckAlert() {
    const Scene* scene = director().runningScene();
    if (!scene || scene->childWithTag(kAlertInstallCheck)) return;
    ui::messageBox(*this, ui::kKindReminder, "大哥,为了更好的游戏体验,请更新到最新版本",
                   {{"确 定", [this] { checkVersion(); }}})
        ->setTag(kAlertInstallCheck);
}

void LLUpdateManager::showErrorAlert(const std::string& text, int tag) {
    if (text.empty()) return;
    // After an SDK error the check starts over with its numbering; after other errors the
    // numbering is kept.
    const auto retry = [this, tag] {
        if (tag == kAlertSdk) return checkVersion();
        requestCheckVersionFromMyServer();
    };
    ui::messageBox(*this, ui::kKindReminder, text, {{"确 定", retry}})->setTag(tag);
}

void LLUpdateManager::handleUpdateResultAtSdk(const Notice& result) {
    if (leadingInt(result.field("KEY_TBUPDATE_RESULT_CODE")) == 0) return requestCheckVersionFromMyServer();
    const std::string description = result.field("KEY_TBUPDATE_RESULT_DES");
    showErrorAlert(description.empty() ? "大哥,请确保您的网络畅通无阻" : description, kAlertSdk);
}

// A second later, and once more if there was no scene to show it on yet.
void LLUpdateManager::appResume() {
    // Both flags are needed: the host has accepted the application package, and the update is
    // forced. Seeing this code run again means that the old application is still in use.
    if (!installing_ || !forcedUpdate_) return;
    scheduler().after(*this, "installCheck", 1, [this] {
        if (director().runningScene()) return showInstallCheckAlert();
        // The second try is the last. Without a scene showInstallCheckAlert does nothing, and no
        // third one is planned.
        scheduler().after(*this, "installCheck", 1, [this] { showInstallCheckAlert(); });
    });
}

}  // namespace drel
