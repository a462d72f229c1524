/*
 * Brings one package up to date on a thread of its own: it fetches the version text, downloads or
 * resumes the file and unpacks it into the storage folder. The worker reports through messages
 * that Helper queues and a frame takes out one at a time for `handle`, which updates the stored
 * versions and calls the delegate. In the other direction `stopping_` makes transfers and
 * unpacking break off. Two stored entries for a key carry the state from run to run: the installed
 * version, and the version that is downloaded but not yet unpacked. A worker is joined before
 * another starts and before the object goes.
 */
#include "platform/update/QZAssetsManager.h"

#include <curl/curl.h>
#include <sys/stat.h>
#include <unzip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefaults.h"
#include "engine/time/Scheduler.h"

namespace drel {
namespace {

constexpr const char* kCurrentVersionKey = "current-version-code_";
constexpr const char* kDownloadedVersionKey = "downloaded-version-code_";

constexpr int kProgressEvery = 100;  // transfer callbacks for each progress message
constexpr std::size_t kFileBuffer = 1024;
constexpr std::size_t kUnzipChunk = 8192;
constexpr std::size_t kLongestVersion = 256;
constexpr long kMostRedirects = 5;

using Session = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// unique_ptr doesn't call its deleter for null, so a failed fopen needs no test here. The same
// holds for ZipCloser.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct ZipCloser {
    void operator()(void* zip) const { unzClose(zip); }
};
using Zip = std::unique_ptr<void, ZipCloser>;

Session newSession() {
    // A static local is initialised once even when several workers arrive together, so curl's
    // global setup runs a single time.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return {curl_easy_init(), curl_easy_cleanup};
}

void describe(CURL* session, const std::string& url, unsigned connectionTimeout, unsigned stallTimeout) {
    curl_easy_setopt(session, CURLOPT_URL, url.c_str());
    curl_easy_setopt(session, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(session, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(session, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(session, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps curl from using signals for its timeouts, which doesn't go together with transfers on
    // several threads.
    curl_easy_setopt(session, CURLOPT_NOSIGNAL, 1L);
    // An error page is not the package: its body is never written, and the status fails the transfer.
    curl_easy_setopt(session, CURLOPT_FAILONERROR, 1L);
    // Fails a transfer that stays below 1 byte a second for `stallTimeout` seconds. A slow but
    // moving download may take as long as it needs.
    curl_easy_setopt(session, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(session, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallTimeout));
    // With 0, curl's own default for connecting stays in force.
    if (connectionTimeout != 0) curl_easy_setopt(session, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectionTimeout));
}

bool isDigitOrDot(char letter) { return (letter >= '0' && letter <= '9') || letter == '.'; }

// The version comes from the server and becomes part of a file name, so a slash or a line break
// must not get through: "1.2/3" becomes "1.2_3".
std::string fileSafeVersion(std::string version) {
    for (char& letter : version) {
        if (!isDigitOrDot(letter)) letter = '_';
    }
    return version;
}

// Leaves the position at the end. The -1 of a failure is turned into 0 by downLoad.
long fileSize(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    return std::ftell(file);
}

// The headers that tell the package's full size.
struct LengthReader {
    std::atomic<long>& total;
    long offset;
};

// Curl calls this for each header line, which isn't null-terminated and so is copied first.
// Returning anything but the full count would abort the transfer.
std::size_t readLength(char* bytes, std::size_t, std::size_t count, void* reader) {
    auto& length = *static_cast<LengthReader*>(reader);
    const std::string line(bytes, count);
    long first = 0;
    long last = 0;
    long whole = 0;
    // A range answer names the full size after the slash: "bytes 400-999/1000" gives 1000. It
    // replaces a total that came from a length header.
    if (std::sscanf(line.c_str(), "Content-Range: bytes %ld-%ld/%ld", &first, &last, &whole) == 3 ||
        std::sscanf(line.c_str(), "content-range: bytes %ld-%ld/%ld", &first, &last, &whole) == 3) {
        length.total = whole;
    } else if (length.total == 0 && (std::sscanf(line.c_str(), "Content-Length: %ld", &whole) == 1 ||
                                     std::sscanf(line.c_str(), "content-length: %ld", &whole) == 1)) {
        // The length of a resumed answer covers just the rest, so the bytes already on disk are
        // added: 400 + 600 = 1000.
        length.total = length.offset + whole;
    }
    return count;
}

std::size_t writeToFile(char* bytes, std::size_t, std::size_t count, void* file) {
    // A short write returns less than `count`, which curl reports as CURLE_WRITE_ERROR; downLoad
    // turns that into kCreateFile.
    return std::fwrite(bytes, 1, count, static_cast<std::FILE*>(file));
}

std::size_t collectVersion(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& text = *static_cast<std::string*>(destination);
    // Taking fewer bytes than offered makes curl fail, so a long body isn't mistaken for a
    // version: 256 bytes pass, 257 don't.
    if (text.size() + count > kLongestVersion) return 0;
    text.append(bytes, count);
    return count;
}

// Written beside its place and moved there once its CRC is right, so that a damaged entry never shows as a resource.
bool writeEntry(void* zip, const std::string& path) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
    const std::string part = path + ".part";
    bool written = false;
    if (File file{std::fopen(part.c_str(), "wb")}) {
        std::vector<char> chunk(kUnzipChunk);
        int read = 0;
        // A positive result is the number of bytes read, 0 the end of the entry and a negative one
        // an error. The test for 0 below therefore also catches damaged data.
        while ((read = unzReadCurrentFile(zip, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
            const auto count = static_cast<std::size_t>(read);
            if (std::fwrite(chunk.data(), 1, count, file.get()) != count) break;
        }
        // Closing writes the last buffered bytes and can fail on a full disk, so its result
        // counts. After a read error the close is left to File.
        written = read == 0 && std::fclose(file.release()) == 0;
    }
    // The entry is closed first in the condition, so this happens after a failed write too. For an
    // entry read to its end, the close also reports a wrong CRC.
    const bool whole = unzCloseCurrentFile(zip) == UNZ_OK && written;
    if (whole && std::rename(part.c_str(), path.c_str()) == 0) return true;
    std::remove(part.c_str());
    return false;
}

std::string entryName(void* zip) {
    // The first call fetches just the length of the name, the second fills a string of exactly
    // that size. A failure of either gives an empty name.
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return {};
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0) !=
        UNZ_OK) {
        return {};
    }
    return name;
}

// Every entry's name, or nothing if one can't be read or would lead out of the folder.
std::optional<std::vector<std::string>> safeEntryNames(void* zip) {
    std::vector<std::string> names;
    for (int step = unzGoToFirstFile(zip); step != UNZ_END_OF_LIST_OF_FILE; step = unzGoToNextFile(zip)) {
        // Only the end-of-list code ends the loop normally. With any other code the whole package
        // is refused, so a damaged directory doesn't pass for a short one.
        if (step != UNZ_OK) return std::nullopt;
        std::string name = entryName(zip);
        if (!files::isSafeName(name)) {
            logInfo("The package holds an entry that would leave its folder: %s", name);
            return std::nullopt;
        }
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

QZAssetsManager::Helper::Helper(QZAssetsManager& owner) : owner_(&owner) {
    scheduler().everyFrame(
        *this, "messages", [this](double) { update(); }, Pace::real);
}

// Waits for the lock, so the message is sure to be queued. Used for results and for changes to the
// stored record.
void QZAssetsManager::Helper::sendMessage(Message message) {
    const std::lock_guard lock(mutex_);
    messages_.push_back(message);
}

// Gives up when the frame holds the lock, so the transfer isn't delayed. A lost percentage is made
// good by the next one.
bool QZAssetsManager::Helper::trySendMessage(Message message) {
    const std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock) return false;
    messages_.push_back(message);
    return true;
}

// The owner may be destroyed by its delegate, so handling the message is the last thing done here.
void QZAssetsManager::Helper::update() {
    std::unique_lock lock(mutex_);
    // One message a frame, in the order of sending. After the owner has detached, nothing is
    // handled.
    if (messages_.empty() || !owner_) return;
    const Message message = messages_.front();
    messages_.pop_front();
    // Released before handling, because `handle` may join the worker: a worker waiting for this
    // lock in sendMessage would then never end. The lock also mustn't outlast a Helper that goes
    // with its owner.
    lock.unlock();
    owner_->handle(message);
}

QZAssetsManager::QZAssetsManager(std::string key, std::string packageUrl, std::string versionFileUrl,
                                 std::string storagePath)
    : key_(std::move(key)),
      packageUrl_(std::move(packageUrl)),
      versionFileUrl_(std::move(versionFileUrl)),
      helper_(create<Helper>(*this)) {
    setStoragePath(std::move(storagePath));
}

QZAssetsManager::~QZAssetsManager() {
    // The flag comes first, or the join would wait for the whole download. The helper is detached
    // after the join because the worker uses it until its end; cancelling its callbacks then
    // removes those that hold this object.
    stopping_ = true;
    joinWorker();
    helper_->detach();
    scheduler().cancelAll(*helper_);
}

void QZAssetsManager::joinWorker() {
    // Joining a thread that was never started or is already joined would throw.
    if (worker_.joinable()) worker_.join();
}

void QZAssetsManager::setStoragePath(std::string path) {
    // Names are simply appended to the path, so it has to end in a slash. An empty path stays
    // empty and doesn't become the root folder.
    if (!path.empty() && !path.ends_with('/')) path += '/';
    storagePath_ = std::move(path);
}

std::string QZAssetsManager::getVersionKey(const std::string& key) { return kCurrentVersionKey + key; }

std::string QZAssetsManager::getDownloadedVersionKey(const std::string& key) { return kDownloadedVersionKey + key; }

std::string QZAssetsManager::getVersionByKey(const std::string& key) {
    return key.empty() ? "" : UserDefaults::shared().get(getVersionKey(key));
}

void QZAssetsManager::deleteVersion() { setVersionManually(""); }

void QZAssetsManager::setVersionManually(const std::string& version) {
    UserDefaults::shared().set(getVersionKey(key_), version);
    UserDefaults::shared().flush();
}

void QZAssetsManager::deleteDownloadVersionManually() {
    // Clears the copy that the worker compares as well as the stored entry, so that neither lets
    // the next run skip the download.
    downloadedVersion_.clear();
    forgetDownloadedVersion();
}

void QZAssetsManager::forgetDownloadedVersion() const {
    UserDefaults::shared().set(getDownloadedVersionKey(key_), "");
    UserDefaults::shared().flush();
}

void QZAssetsManager::setSearchPath() const {
    if (storagePath_.empty()) return;
    std::vector<std::string> paths = files::searchPaths();
    // Removed and put in again, so the folder stands in the list once and at its front, where its
    // files are found before others of the same name.
    std::erase(paths, storagePath_);
    paths.insert(paths.begin(), storagePath_);
    files::setSearchPaths(std::move(paths));
}

std::string QZAssetsManager::getDownloadFileName() const {
    // The name carries no version, which is why downLoad keeps a ".version" file beside it. A zip
    // is named after its version, as in "temp_data_pkg_27.zip", so a partial file of another
    // version isn't continued.
    if (isApplicationPackage_) return "temp_" + key_ + "_.apk";
    return "temp_" + key_ + "_" + fileSafeVersion(version_) + ".zip";
}

// Each folder that it makes is open to all (0777), as if made under a zero mask; the mask itself is the process's,
// and other threads make files under it, so it stays as it is.
bool QZAssetsManager::createDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::path made;
    for (const std::filesystem::path& part : std::filesystem::path(path)) {
        made /= part;
        // A slash at the end of the path yields an empty last part, which is passed over. Folders
        // that exist keep their mode.
        if (part.empty() || std::filesystem::is_directory(made, error)) continue;
        // A failed mkdir still counts as success when the folder is there by now, as when another
        // thread has just made it.
        if (mkdir(made.c_str(), 0777) != 0 && !std::filesystem::is_directory(made, error)) return false;
        chmod(made.c_str(), 0777);
    }
    return std::filesystem::is_directory(path, error);
}

void QZAssetsManager::update() {
    if (isWorking()) return;
    // Both addresses are needed, and the package's must contain ".zip". updateForcibly makes no
    // such demand.
    if (versionFileUrl_.empty() || packageUrl_.empty() || packageUrl_.find(".zip") == std::string::npos) {
        return sendError(ErrorCode::kBadUrl);
    }
    start(true);
}

void QZAssetsManager::updateForcibly(const std::string& version) {
    // Tested before `version_` is set, since a running worker reads that field.
    if (isWorking()) return;
    version_ = version;
    start(false);
}

void QZAssetsManager::start(bool checksVersion) {
    // A worker that has finished stays joinable until it is joined, and assigning a new thread
    // over a joinable one ends the program.
    joinWorker();
    // The stored versions are read before the thread starts, so the worker compares copies and
    // doesn't read the defaults itself.
    installedVersion_ = getVersion();
    downloadedVersion_ = UserDefaults::shared().get(getDownloadedVersionKey(key_));
    // Counted before the thread exists, so there is no moment at which it runs uncounted.
    workers::started();
    worker_ = std::thread([this, checksVersion] {
        work(checksVersion);
        workers::finished();
    });
}

void QZAssetsManager::work(bool checksVersion) {
    if (checksVersion && !checkUpdate()) return;
    // The record says that this version is downloaded, but its file has gone: the record is
    // dropped and the package fetched again.
    if (downloadedVersion_ == version_ && !files::pathExists(getDownloadFilePath())) {
        downloadedVersion_.clear();
        helper_->sendMessage({Message::Kind::stale});
    }
    // Skipped when an earlier run finished the download but not the unpacking. That run's file
    // goes straight to `uncompress`.
    if (downloadedVersion_ != version_) {
        if (downLoad() != Transfer::done) return;
        helper_->sendMessage({Message::Kind::downloaded});
    }
    if (stopping_) return;
    if (uncompress()) {
        helper_->sendMessage({Message::Kind::success});
    } else if (!stopping_) {
        sendError(ErrorCode::kUncompress);
    }
}

bool QZAssetsManager::checkUpdate() {
    if (versionFileUrl_.empty()) return false;
    if (const Transfer fetched = fetchVersion(); fetched != Transfer::done) {
        // A stopped fetch ends without a word; a failed one is told as a network error.
        if (fetched == Transfer::failed) sendError(ErrorCode::kNetwork);
        return false;
    }
    // Compares for equality, not for order: with "27" installed, a server that names "26" gets its
    // package installed too.
    if (version_ == installedVersion_) {
        sendError(ErrorCode::kNoNewVersion);
        return false;
    }
    return true;
}

QZAssetsManager::Transfer QZAssetsManager::fetchVersion() {
    version_.clear();
    const Session session = newSession();
    if (!session) return Transfer::failed;
    std::string body;
    describe(session.get(), versionFileUrl_, connectionTimeout_, stallTimeout_);
    curl_easy_setopt(session.get(), CURLOPT_WRITEFUNCTION, collectVersion);
    curl_easy_setopt(session.get(), CURLOPT_WRITEDATA, &body);
    // Without this, curl wouldn't call the function set below, and a stop would have to wait for
    // the transfer to end.
    curl_easy_setopt(session.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(session.get(), CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(
        session.get(), CURLOPT_XFERINFOFUNCTION, +[](void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
            return static_cast<QZAssetsManager*>(self)->stopping_ ? 1 : 0;
        });
    const CURLcode result = curl_easy_perform(session.get());
    // Tested before the result, since the abort itself shows up as a curl error.
    if (stopping_) return Transfer::stopped;
    if (result != CURLE_OK || body.empty()) {
        logInfo("The version of %s cannot be fetched: %s", key_, curl_easy_strerror(result));
        return Transfer::failed;
    }
    // Kept exactly as received: "27" with a line break after it isn't equal to "27".
    version_ = std::move(body);
    return Transfer::done;
}

// Returning false aborts the transfer. The stop is looked at in each call, while a percentage is
// sent just once in kProgressEvery calls.
bool QZAssetsManager::transferGoesOn(long received) {
    if (stopping_) return false;
    if (++progressCalls_ < kProgressEvery) return true;
    progressCalls_ = 0;
    if (const long total = totalLength_; total > 0) {
        // Counts the resumed bytes as well: 400 on disk and 100 received of 1000 give 50. While
        // the total is unknown, nothing is sent.
        const long percent = std::clamp((resumeOffset_ + received) * 100 / total, 0L, 100L);
        helper_->trySendMessage({Message::Kind::progress, static_cast<int>(percent)});
    }
    return true;
}

QZAssetsManager::Transfer QZAssetsManager::downLoad() {
    const std::string path = getDownloadFilePath();
    const std::string versionPath = path + ".version";

    // A partial application package of another version is no start for this one.
    const bool fresh = isApplicationPackage_ && files::readPath(versionPath).value_or("") != version_;
    if (fresh) files::writePath(versionPath, version_);
    // "ab+" keeps a partial file and writes at its end, where the resumed bytes belong; "wb+"
    // empties it.
    File file{createDirectory(storagePath_) ? std::fopen(path.c_str(), fresh ? "wb+" : "ab+") : nullptr};
    if (!file) {
        logInfo("The package file cannot be made: %s", path);
        sendError(ErrorCode::kCreateFile);
        return Transfer::failed;
    }
    std::vector<char> buffer(kFileBuffer);
    std::setvbuf(file.get(), buffer.data(), _IOFBF, buffer.size());
    // What is already on disk is the point to resume from. A new file gives 0, and so does one
    // whose size can't be read.
    resumeOffset_ = std::max(fileSize(file.get()), 0L);

    const Session session = newSession();
    if (!session) {
        sendError(ErrorCode::kNetwork);
        return Transfer::failed;
    }
    LengthReader length{totalLength_, resumeOffset_};
    describe(session.get(), packageUrl_, connectionTimeout_, stallTimeout_);
    curl_easy_setopt(session.get(), CURLOPT_HEADERFUNCTION, readLength);
    curl_easy_setopt(session.get(), CURLOPT_HEADERDATA, &length);
    curl_easy_setopt(session.get(), CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(session.get(), CURLOPT_WRITEDATA, file.get());
    curl_easy_setopt(session.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(session.get(), CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(
        session.get(), CURLOPT_XFERINFOFUNCTION, +[](void* self, curl_off_t, curl_off_t now, curl_off_t, curl_off_t) {
            return static_cast<QZAssetsManager*>(self)->transferGoesOn(static_cast<long>(now)) ? 0 : 1;
        });

    CURLcode result = CURLE_OK;
    // Runs twice at most: another round needs an offset above 0, and asking for one sets the
    // offset to 0.
    for (bool again = true; again;) {
        // Forgotten before each round, because readLength takes a Content-Length only while the
        // total is 0.
        totalLength_ = 0;
        length.offset = resumeOffset_;
        curl_easy_setopt(session.get(), CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(resumeOffset_));
        result = curl_easy_perform(session.get());
        long status = 0;
        curl_easy_getinfo(session.get(), CURLINFO_RESPONSE_CODE, &status);

        // A server that ignores ranges, or a file that is longer than the package: start again from byte 0.
        constexpr long kRangeNotSatisfiable = 416;
        // With 1200 bytes on disk and a package of 1000, the server answers 416. A complete file
        // that was never recorded as downloaded gets the same answer and is also fetched again.
        again = resumeOffset_ > 0 && (result == CURLE_RANGE_ERROR || status == kRangeNotSatisfiable);
        if (again) {
            resumeOffset_ = 0;
            file.reset(std::fopen(path.c_str(), "wb+"));
            if (!file) break;
            std::setvbuf(file.get(), buffer.data(), _IOFBF, buffer.size());
            // Curl still holds the pointer to the file that has just been closed, so it is given
            // the new one.
            curl_easy_setopt(session.get(), CURLOPT_WRITEDATA, file.get());
        }
    }
    // The last buffered bytes are written on closing, so a full disk may show up only here. A file
    // that couldn't be opened again also counts as not closed.
    const bool closed = file && std::fclose(file.release()) == 0;
    // Comes before the error tests, because a stop makes curl fail as well and must not be
    // reported as a broken connection.
    if (stopping_) return Transfer::stopped;
    if (!closed || result == CURLE_WRITE_ERROR) {
        logInfo("The package file cannot be written: %s", path);
        sendError(ErrorCode::kCreateFile);
        return Transfer::failed;
    }
    // The partial file stays, and the next attempt resumes from its size.
    if (result != CURLE_OK) {
        logInfo("The package %s was not downloaded: %s", key_, curl_easy_strerror(result));
        sendError(ErrorCode::kNetwork);
        return Transfer::failed;
    }
    return Transfer::done;
}

bool QZAssetsManager::uncompress() {
    // An application package is left whole for the host to install.
    if (isApplicationPackage_) return true;
    const Zip zip{unzOpen64(getDownloadFilePath().c_str())};
    if (!zip) return false;
    // All names are checked before the first entry is written, so a refused package leaves nothing
    // behind in the folder.
    const std::optional<std::vector<std::string>> names = safeEntryNames(zip.get());
    if (!names) return false;
    int step = unzGoToFirstFile(zip.get());
    // Walks the archive a second time in step with the names. A failure or a stop leaves earlier
    // entries in place, but the installed version isn't changed, so a later run unpacks the
    // package again.
    for (const std::string& name : *names) {
        if (step != UNZ_OK || stopping_) return false;
        const std::string path = storagePath_ + name;
        if (name.ends_with('/')) {
            if (!createDirectory(path)) return false;
        } else {
            // An archive needn't list its folders as entries, so the parent is made for each file.
            const std::string folder = std::filesystem::path(path).parent_path();
            if (!createDirectory(folder) || !writeEntry(zip.get(), path)) {
                logInfo("The package entry cannot be written: %s", path);
                return false;
            }
        }
        step = unzGoToNextFile(zip.get());
    }
    return true;
}

void QZAssetsManager::handle(const Message& message) {
    UserDefaults& defaults = UserDefaults::shared();
    switch (message.kind) {
        // The worker has nothing left to do after this message, so the join is short.
        case Message::Kind::success: joinWorker(); return handleUpdateSucceed();
        case Message::Kind::downloaded:
            // Sent after the file was closed without error. From here on, a restarted program can
            // skip the download and go on with the unpacking.
            defaults.set(getDownloadedVersionKey(key_), version_);
            defaults.flushOnWorker();
            return;
        case Message::Kind::stale: return forgetDownloadedVersion();
        case Message::Kind::progress:
            if (delegate_) delegate_->onProgress(message.value);
            return;
        case Message::Kind::error: break;
    }
    // An error is the worker's last word.
    joinWorker();
    const auto code = static_cast<ErrorCode>(message.value);
    // A package that can't be unpacked loses both its record and its file; otherwise the next run
    // would use the same file again.
    if (code == ErrorCode::kUncompress) {
        deleteDownloadVersionManually();
        std::remove(getDownloadFilePath().c_str());
    }
    // The files of the current version are in the folder already, and the search path still has to
    // lead there.
    if (code == ErrorCode::kNoNewVersion) setSearchPath();
    if (delegate_) delegate_->onError(code);
}

// The new version is on disk before anything goes on (an application package is installed next), but the frame
// doesn't wait for the disk: a worker writes it, and the success is handled in the frame after it is done.
void QZAssetsManager::handleUpdateSucceed() {
    UserDefaults& defaults = UserDefaults::shared();
    defaults.set(getVersionKey(key_), version_);
    // The record of an application package stays, so the same version can be offered for
    // installation again without a second download.
    if (!isApplicationPackage_) defaults.set(getDownloadedVersionKey(key_), "");
    const std::shared_future<bool> written = defaults.flushOnWorker();
    scheduler().everyFrame(
        *helper_, "versionWritten",
        [this, written](double) {
            // Waiting for 0 seconds just asks whether the write is done. If not, the next frame
            // asks again.
            if (written.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            // Cancelled as soon as the write is done, so the success is reported once.
            scheduler().cancel(*helper_, "versionWritten");
            setSearchPath();
            if (!isApplicationPackage_) std::remove(getDownloadFilePath().c_str());
            // Comes last because the delegate may destroy this object.
            if (delegate_) delegate_->onSuccess();
        },
        Pace::real);
}

}  // namespace drel
