// Downloads one versioned package over HTTP, with resume, and unpacks a zip of them into its storage folder.
#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/Ref.h"

namespace drel {

class QZAssetsManager;

// Told on the main thread: any number of `onProgress`, then `onSuccess` or `onError`.
class QZAssetsManagerDelegateProtocol {
public:
    enum class ErrorCode {
        kCreateFile = 0,    // the temporary file cannot be made
        kNetwork = 1,       // no answer, an HTTP error or a time-out
        kNoNewVersion = 2,  // the version file names the installed version
        kUncompress = 3,    // a damaged zip, an entry that can't be written or that would land outside the folder
        kBadUrl = 4,        // the package or version-file address is missing or is no zip
    };

    virtual ~QZAssetsManagerDelegateProtocol() = default;
    virtual void onError(ErrorCode /*code*/) {}
    virtual void onProgress(int /*percent*/) {}
    virtual void onSuccess() {}
};

// The transfer, the version check and the unpacking run on a thread of its own, which hands its news to the main
// thread through one mutex-guarded list. The destructor breaks a transfer off and joins the thread.
class QZAssetsManager {
public:
    using ErrorCode = QZAssetsManagerDelegateProtocol::ErrorCode;

    static constexpr unsigned kDefaultConnectionTimeout = 5;

    // A transfer that brings less than a byte a second for this long has timed out, and keeps what it has.
    static constexpr unsigned kDefaultStallTimeout = 30;

    // The key names the package's entries in the user defaults: "resource_pkg", "data_pkg" or "apk".
    QZAssetsManager(std::string key, std::string packageUrl, std::string versionFileUrl, std::string storagePath);
    virtual ~QZAssetsManager();

    // Runs the version check on the worker: false when the version can't be fetched (error 1) or is the installed
    // one (error 2, and the storage folder goes in front of the search paths).
    virtual bool checkUpdate();

    // Checks the version file and downloads what is newer. Does nothing while a worker runs.
    virtual void update();

    // Downloads the package as that version without asking a version file, as for an application package.
    virtual void updateForcibly(const std::string& version);

    // The entries of the user defaults. An empty key has no version.
    static std::string getVersionByKey(const std::string& key);
    static std::string getVersionKey(const std::string& key);
    static std::string getDownloadedVersionKey(const std::string& key);

    std::string getVersion() const { return getVersionByKey(key_); }
    void deleteVersion();
    void setVersionManually(const std::string& version);
    void deleteDownloadVersionManually();
    void forgetDownloadedVersion() const;

    // Puts the storage folder in front of the search paths, again at every call.
    void setSearchPath() const;

    // "temp_<key>_<version>.zip", or "temp_<key>_.apk" for an application package.
    std::string getDownloadFileName() const;
    std::string getDownloadFilePath() const { return storagePath_ + getDownloadFileName(); }

    const std::string& getPackageUrl() const { return packageUrl_; }
    void setPackageUrl(std::string url) { packageUrl_ = std::move(url); }
    const std::string& getStoragePath() const { return storagePath_; }
    void setStoragePath(std::string path);
    const std::string& getVersionFileUrl() const { return versionFileUrl_; }
    void setVersionFileUrl(std::string url) { versionFileUrl_ = std::move(url); }
    const std::string& getKey() const { return key_; }

    void setDelegate(QZAssetsManagerDelegateProtocol* delegate) { delegate_ = delegate; }
    unsigned getConnectionTimeout() const { return connectionTimeout_; }
    void setConnectionTimeout(unsigned seconds) { connectionTimeout_ = seconds; }
    void setStallTimeout(unsigned seconds) { stallTimeout_ = seconds; }

    bool isApplicationPackage() const { return isApplicationPackage_; }
    void setApplicationPackage(bool is) { isApplicationPackage_ = is; }

    // From a start until its success or error has been handled.
    bool isWorking() const { return worker_.joinable(); }

    // The package's full size in bytes as the server gave it; 0 before it has.
    long getTotalLength() const { return totalLength_; }

    // Makes the folder and those above it. An existing one counts as made.
    static bool createDirectory(const std::string& path);

private:
    struct Message {
        enum class Kind { success, downloaded, progress, error, stale };
        Kind kind;
        int value = 0;  // the percent or the error code
    };

    // Drains the list on the main thread, one message a frame.
    class Helper : public Ref {
    public:
        explicit Helper(QZAssetsManager& owner);
        void detach() { owner_ = nullptr; }

        void sendMessage(Message message);
        bool trySendMessage(Message message);
        void update();

    private:
        QZAssetsManager* owner_;
        std::mutex mutex_;
        std::list<Message> messages_;
    };

    enum class Transfer { done, failed, stopped };

    void start(bool checksVersion);
    void work(bool checksVersion);
    Transfer downLoad();
    Transfer fetchVersion();
    bool uncompress();
    void handle(const Message& message);
    void handleUpdateSucceed();
    void sendError(ErrorCode code) { helper_->sendMessage({Message::Kind::error, static_cast<int>(code)}); }
    bool transferGoesOn(long received);
    void joinWorker();

    std::string key_;
    std::string storagePath_;
    std::string version_;
    std::string packageUrl_;
    std::string versionFileUrl_;
    std::string downloadedVersion_;
    std::string installedVersion_;  // read on the main thread before the worker starts
    RefPtr<Helper> helper_;
    std::thread worker_;
    std::atomic<bool> stopping_ = false;
    unsigned connectionTimeout_ = kDefaultConnectionTimeout;
    unsigned stallTimeout_ = kDefaultStallTimeout;
    QZAssetsManagerDelegateProtocol* delegate_ = nullptr;
    std::atomic<long> totalLength_ = 0;
    long resumeOffset_ = 0;
    int progressCalls_ = 0;
    bool isApplicationPackage_ = false;
};

}  // namespace drel
