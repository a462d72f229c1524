// The hot update: asks the game server which packages are current, downloads the newer ones one after another and
// hands a new application package to the host.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/scene/NotificationCenter.h"
#include "platform/update/QZAssetsManager.h"

namespace drel {

// The package tags, which name the version entries through their keys.
enum ePackageTag { kPackageApk = 1, kPackageResource = 2, kPackageData = 4 };

// "apk", "resource_pkg", "data_pkg"; empty for any other tag.
std::string getPkgKeyByTag(int tag);

// The external "update/" folder, found once for the process.
const std::string& getPkgStoragePath();

// One queued download.
class PackageDownloader : public Ref {
public:
    static PackageDownloader* create() { return drel::create<PackageDownloader>(); }

    bool init() { return true; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Replaces the package downloader, if there was one, by a new one for these addresses.
    void generateAssetsMgr(int tag, const std::string& key, const std::string& packageUrl,
                           const std::string& versionFileUrl, const std::string& storagePath,
                           QZAssetsManagerDelegateProtocol* delegate);
    QZAssetsManager* assetsManager() const { return manager_.get(); }

private:
    int tag_ = 0;
    std::unique_ptr<QZAssetsManager> manager_;
};

// What the update screen hears of the manager. It never calls the first, the fourth or the fifth.
class LLUpdateManagerDelegate {
public:
    enum GAMEVERSION_RESULT_CODE { kVersionCurrent = 0, kVersionNew = 1 };

    virtual ~LLUpdateManagerDelegate() = default;
    virtual void LLUpdateMgrCheckVersionResult(GAMEVERSION_RESULT_CODE code, const std::string& title,
                                               const std::string& url) = 0;
    virtual void LLUpdateMgrBeginDownload(int /*fileCount*/) {}
    virtual void LLUpdateMgrOnDownload(int /*tag*/, int /*percent*/, int /*number*/, float /*megabytes*/) {}
    virtual void LLUpdateConfirmUpdateAt2G_3G() {}
    virtual void LLUpdateMgrDownLoadResult() {}
    virtual void LLUpdateMgrDownOneFinish() {}
    virtual void LLUpdateMgrAllDownloadsFinish() {}
};

// Downloads start at once on Wi-Fi and after a question otherwise. The delegate hears that all is done when the queue
// is empty and no forced update of the application is pending.
class LLUpdateManager : public Ref, private QZAssetsManagerDelegateProtocol {
public:
    static constexpr const char* kLowestResourceVersion = "25";
    static constexpr const char* kLowestDataVersion = "26";

    // The tags of its message boxes.
    enum eAlertTag { kAlertDirectUpdate = 0, kAlertWifi = 1, kAlertInstallCheck = 3, kAlertError = 4, kAlertSdk = 5 };

    static LLUpdateManager* create() { return drel::create<LLUpdateManager>(); }

    LLUpdateManager();
    ~LLUpdateManager() override;

    LLUpdateManagerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(LLUpdateManagerDelegate* delegate) { delegate_ = delegate; }

    // Raises the stored package versions to the lowest that the client ships with, and puts the update folder first.
    bool init();

    // Runs the update check.
    void checkVersion();
    void requestCheckVersionFromMyServer();

    // The address of the check, each value encoded.
    static std::string checkAddress();

    void analyzeDownloadLinks(const LLJson& answer);

    void showDirectUpdateAlert();
    void showWifiStatusAlert();
    void showInstallCheckAlert();
    void showErrorAlert(const std::string& text, int tag);

    // A channel's update result; `code` 0 runs the check, any other shows its description.
    void handleUpdateResultAtSdk(const Notice& result);

    int queuedCount() const { return static_cast<int>(queue_.size()); }
    PackageDownloader* current() const { return current_; }
    bool isForcedUpdate() const { return forcedUpdate_; }
    bool isInstalling() const { return installing_; }
    int versionCode() const { return versionCode_; }
    const std::string& downloadPageUrl() const { return downloadPageUrl_; }

private:
    void onError(ErrorCode code) override;
    void onProgress(int percent) override;
    void onSuccess() override;

    void startPkgDownload();
    void checkAndStartNextPkgDownload();
    void successDoSomethingDelay();
    void discardApplicationPackage();
    void queue(int tag, const LLJson& addresses);
    void appResume();
    void finishAll();

    LLUpdateManagerDelegate* delegate_ = nullptr;
    std::vector<RefPtr<PackageDownloader>> queue_;
    std::string downloadPageUrl_;
    std::string apkUrl_;
    RefPtr<PackageDownloader> current_;
    bool forcedUpdate_ = false;
    bool installing_ = false;
    int versionCode_ = 0;
    int packageNumber_ = 0;
    Server server_;
};

}  // namespace drel
