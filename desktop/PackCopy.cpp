#include "desktop/PackCopy.h"

#include <fstream>
#include <sstream>

#include "core/cipher/Md5.h"
#include "core/host/HostEvents.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/time/Scheduler.h"

namespace drel::desktop {
namespace fs = std::filesystem;

PackCopy::PackCopy(fs::path pack) : pack_(std::move(pack)) {}

PackCopy::Listing PackCopy::list() const {
    Listing listing;
    std::ifstream manifest(pack_.string() + ".manifest", std::ios::binary);
    if (!manifest) {
        listing.error = "找不到资源清单,请重新安装游戏";
        return listing;
    }
    const std::string text((std::istreambuf_iterator<char>(manifest)), std::istreambuf_iterator<char>());
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string name = line.substr(0, line.find('\t'));
        if (name.empty()) continue;
        std::error_code error;
        if (!fs::is_regular_file(pack_ / name, error)) {
            listing.error = "资源文件缺失:" + name + ",请重新安装游戏";
            return listing;
        }
        listing.files.push_back(name);
    }
    if (listing.files.empty()) {
        listing.error = "资源清单是空的,请重新安装游戏";
        return listing;
    }
    listing.code = LLTools::md5(text);
    return listing;
}

void PackCopy::verify() {
    scheduler().after(work_, "verify", 0, [this] {
        const Listing listing = list();
        notices().post(kNoticeAssetsVerified, {.fields = {{"code", listing.code}, {"error", listing.error}}});
    });
}

void PackCopy::copyTo(const std::string& folder) {
    scheduler().cancel(work_, "copy");
    scheduler().after(work_, "begin", 0, [this, folder] {
        Listing listing = list();
        if (!listing.error.empty()) return fail(listing.error);
        target_ = folder;
        std::error_code error;
        fs::remove_all(target_, error);
        if (folder.empty() || !fs::create_directories(target_, error)) return fail({});
        toCopy_ = std::move(listing.files);
        copied_ = 0;
        notices().post(kNoticeCopyBegan, {.text = std::to_string(toCopy_.size())});
        scheduler().everyFrame(
            work_, "copy", [this](double) { copyNext(); }, Pace::real);
    });
}

void PackCopy::copyNext() {
    for (int count = 0; count < kFilesPerFrame && copied_ < toCopy_.size(); ++count) {
        const std::string& name = toCopy_[copied_];
        std::error_code error;
        fs::copy_file(pack_ / name, target_ / name, fs::copy_options::overwrite_existing, error);
        if (error) return fail(error == std::errc::no_space_on_device ? "" : "复制资源失败:" + name);
        ++copied_;
        notices().post(kNoticeFileCopied, {.text = name});
    }
    if (copied_ < toCopy_.size()) return;
    scheduler().cancel(work_, "copy");
    notices().post(kNoticeCopyFinished);
}

// Without a reason the game speaks of a full storage, which is the likely cause.
void PackCopy::fail(const std::string& reason) {
    scheduler().cancel(work_, "copy");
    notices().post(kNoticeCopyFailed, {.text = reason});
}

}  // namespace drel::desktop
