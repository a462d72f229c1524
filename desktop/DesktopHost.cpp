/*
 * Turns an account name into a device folder and derives from it the paths for the id, storage and
 * logs. Construction points the file layer at that folder and the pack, then installs the host;
 * destruction undoes this. Both logs are opened for appending on each call, so earlier lines stay.
 */
#include "desktop/DesktopHost.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "desktop/Folders.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace drel::desktop {
namespace {

// An account's name as a folder's: what could mean something in a path is written as "%XX".
std::string folderName(const std::string& account) {
    std::string name;
    // "a/b" becomes "a%2Fb". "%" is itself escaped, so two accounts can't share a name, and ".."
    // becomes "%2E%2E".
    for (const unsigned char byte : account) {
        const bool plain = byte >= 0x80 || std::isalnum(byte) || byte == '-' || byte == '_';
        name += plain ? std::string(1, static_cast<char>(byte)) : strf("%%%02X", byte);
    }
    return name;
}

const char* timingWord(AnalyticsEvent::Timing timing) {
    switch (timing) {
        case AnalyticsEvent::Timing::start: return "start";
        case AnalyticsEvent::Timing::end: return "end";
        default: return "event";
    }
}

}  // namespace

// Members initialise in the header's order, so account_ must stay declared before device_ and
// sdk_, which read it. The final "" ends device_ with a slash, since file names are appended
// directly.
DesktopHost::DesktopHost(const std::string& home, std::string account)
    : account_(std::move(account)),
      device_(std::filesystem::absolute(home) / "devices" / folderName(account_) / ""),
      packCopy_(std::filesystem::path(packFolder()).parent_path()),
      sdk_(account_) {
    sdk_.setPayments(&payment_);
    files::setWritablePath(device_ + "files/");
    files::setSearchPaths({packFolder()});
    install(this);
}

DesktopHost::~DesktopHost() {
    install(nullptr);
    files::setSearchPaths({});
    files::setWritablePath({});
}

std::string DesktopHost::udid() {
    if (!udid_.empty()) return udid_;
    const std::string path = device_ + "device-id";
    udid_ = files::readPath(path).value_or("");
    if (udid_.empty()) {
        std::random_device device;
        udid_ = strf("desktop-%08x%08x", device(), device());
        files::writePath(path, udid_);
    }
    return udid_;
}

// The handler is copied now; one set later doesn't change a question already asked.
void DesktopHost::showExitConfirmAlert() { dialogs_.askToExit(onExit_); }

void DesktopHost::showNoticeWebView(const std::string& page) { dialogs_.showBulletin(page); }

void DesktopHost::copyAssetsFiles() { packCopy_.copyTo(getAbsolutePathForStorage("assets/")); }

std::string DesktopHost::getAbsolutePathForStorage(const std::string& directory) {
    if (!files::isSafeName(directory)) return {};
    const std::string path = device_ + "storage/" + directory;
    // With an error code, a failed creation returns an empty path instead of throwing; an existing
    // folder is no error.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return error ? "" : path;
}

bool DesktopHost::verifyApk(const std::string& path, int /*versionCode*/) {
    std::string signature(4, '\0');
    // A missing or shorter file leaves zero bytes here, so the comparison fails.
    std::ifstream(path, std::ios::binary).read(signature.data(), std::ssize(signature));
    return signature == "PK\x03\x04";
}

bool DesktopHost::installApk(const std::string& path, int versionCode) {
    std::ofstream(installLogPath(), std::ios::app) << strf("%d\t%s\n", versionCode, path);
    return true;
}

void DesktopHost::recordEvent(const AnalyticsEvent& event) {
    std::ofstream log(analyticsLogPath(), std::ios::app);
    log << strf("%d\t%s\t%s\t%s\n", wallClock(), timingWord(event.timing), event.name, event.attribute.value_or(""));
}

}  // namespace drel::desktop
