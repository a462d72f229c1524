/*
 * Checks a folder of game files against a tab-separated manifest and copies it elsewhere,
 * answering through posted notices. The check and the start of a copy are put off through the
 * scheduler; the copying itself runs on one thread. That thread reads the name list, the code and
 * the target, so these are set before it starts and left alone until it is joined. It hands back
 * an atomic count, a failure and an end flag, which a report on each frame turns into notices.
 */
#include "desktop/PackCopy.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "core/cipher/Md5.h"
#include "core/host/HostEvents.h"
#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/io/Checksum.h"
#include "engine/io/Files.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/time/Scheduler.h"

namespace drel::desktop {
namespace fs = std::filesystem;
namespace {

// Written into a copy once all of it is there, with the code of the pack that it copies.
constexpr const char* kFinishedCopy = ".copied";

// The whole text has to be a number: "12x", an empty field or a value too big for the type gives
// none, as "100000000" in base 16 does for 32 bits. The check that needs the number is then
// skipped.
template <class Number>
std::optional<Number> numberIn(const std::string& text, int base) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

}  // namespace

PackCopy::PackCopy(fs::path pack) : pack_(std::move(pack)) {}

PackCopy::~PackCopy() { stopCopying(); }

// The first missing file ends the listing with an error. The code is filled in only when the whole
// listing succeeds.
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
        // name, stamp, size, CRC
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
        if (fields.empty() || fields[0].empty()) continue;
        std::error_code error;
        if (!fs::is_regular_file(pack_ / fields[0], error)) {
            listing.error = "资源文件缺失:" + fields[0] + ",请重新安装游戏";
            return listing;
        }
        Entry entry{fields[0]};
        // A line with fewer fields still lists its file, but leaves nothing to compare it with.
        if (fields.size() >= 4) {
            entry.size = numberIn<std::uintmax_t>(fields[2], 10);
            entry.crc = numberIn<std::uint32_t>(fields[3], 16);
        }
        listing.files.push_back(std::move(entry));
    }
    if (listing.files.empty()) {
        listing.error = "资源清单是空的,请重新安装游戏";
        return listing;
    }
    listing.code = LLTools::md5(text);
    return listing;
}

std::vector<std::string> PackCopy::damagedFiles(const fs::path& copied) const {
    const Listing listing = list();
    return listing.error.empty() ? damagedFiles(listing, copied) : std::vector<std::string>{};
}

std::vector<std::string> PackCopy::damagedFiles(const Listing& listing, const fs::path& copied) const {
    std::vector<std::string> damaged;
    // No marker, or one with another code, gives an empty list, so an empty list alone doesn't
    // prove that the copy is whole.
    if (files::readPath(copied / kFinishedCopy) != listing.code) return damaged;
    for (const Entry& entry : listing.files) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(copied / entry.name, error);
        // A missing file sets the error and counts as damaged. With both values in the manifest, a
        // file of 70000 bytes is judged by its size alone, one of 60000 by its CRC too.
        if (error || (entry.size && size != *entry.size)) {
            damaged.push_back(entry.name);
        } else if (entry.crc && size <= kChecksummedUpTo) {
            const std::optional<std::string> bytes = files::readPath(copied / entry.name);
            if (!bytes || crc32Of(*bytes) != *entry.crc) damaged.push_back(entry.name);
        }
    }
    return damaged;
}

// Nothing, or the reason why a file could not be copied again.
std::string PackCopy::repair(const fs::path& copied) const {
    const Listing listing = list();
    if (!listing.error.empty()) return listing.error;
    const std::vector<std::string> damaged = damagedFiles(listing, copied);
    // The first failure ends the loop. The marker stays as it was, so a later check finds the
    // files that are still damaged.
    for (const std::string& name : damaged) {
        std::error_code error;
        fs::copy_file(pack_ / name, copied / name, fs::copy_options::overwrite_existing, error);
        if (error) return "复制资源失败:" + name;
    }
    if (!damaged.empty()) {
        logInfo("The copy of the pack differed from its manifest in %zu files, copied again: %s%s", damaged.size(),
                damaged.front(), damaged.size() > 1 ? " ..." : "");
    }
    return {};
}

void PackCopy::verify(const std::string& copied) {
    scheduler().after(work_, "verify", 0, [this, copied] {
        const Listing listing = list();
        // An empty path means that there is no copy to mend, and only the pack itself is checked.
        const std::string error = listing.error.empty() && !copied.empty() ? repair(copied) : listing.error;
        notices().post(kNoticeAssetsVerified,
                       {.fields = {{"code", error.empty() ? listing.code : ""}, {"error", error}}});
    });
}

void PackCopy::copyTo(const std::string& folder) {
    scheduler().cancel(work_, "copy");
    // The old thread has to be gone before the step below replaces the names and the target that
    // it reads.
    stopCopying();
    scheduler().after(work_, "begin", 0, [this, folder] {
        Listing listing = list();
        if (!listing.error.empty()) return fail(listing.error);
        target_ = folder;
        std::error_code error;
        fs::remove_all(target_, error);
        // create_directories is true only when it has made the folder, so an old one that could
        // not be removed also ends the copy here.
        if (folder.empty() || !fs::create_directories(target_, error)) return fail({});
        toCopy_.clear();
        for (Entry& entry : listing.files) toCopy_.push_back(std::move(entry.name));
        code_ = listing.code;
        copied_ = 0;
        reported_ = 0;
        ended_ = false;
        failure_.reset();
        notices().post(kNoticeCopyBegan, {.text = std::to_string(toCopy_.size())});
        // Counted before the thread exists: if the thread counted itself, a wait for the workers
        // could pass before it had begun.
        workers::started();
        copier_ = std::thread([this] {
            copyAll();
            // Set before the worker counts as finished, so that the first report after a wait for
            // the workers sees the end.
            ended_ = true;
            workers::finished();
        });
        scheduler().everyFrame(
            work_, "copy", [this](double) { report(); }, Pace::real);
    });
}

// On the copying thread.
void PackCopy::copyAll() {
    for (const std::string& name : toCopy_) {
        // Looked at between files, so a stop waits for the file in hand. It leaves neither a
        // failure nor a marker.
        if (stopping_) return;
        std::error_code error;
        fs::copy_file(pack_ / name, target_ / name, fs::copy_options::overwrite_existing, error);
        if (error) {
            failure_ = error == std::errc::no_space_on_device ? "" : "复制资源失败:" + name;
            return;
        }
        ++copied_;
    }
    // The marker comes last, so a copy that was cut short has none.
    if (!files::writePath((target_ / kFinishedCopy).string(), code_)) failure_ = "";
}

// Each frame, what the thread has copied since the last, and at the end how it ended.
void PackCopy::report() {
    // Read before the count: once the end is seen, the count is final. The other way round, files
    // copied between the two reads would go unreported.
    const bool ended = ended_;
    // With 1 reported and 3 copied, this posts the names at 1 and 2.
    for (const std::size_t copied = copied_; reported_ < copied; ++reported_) {
        notices().post(kNoticeFileCopied, {.text = toCopy_[reported_]});
    }
    if (!ended) return;
    stopCopying();
    scheduler().cancel(work_, "copy");
    if (failure_) return fail(*failure_);
    notices().post(kNoticeCopyFinished);
}

void PackCopy::stopCopying() {
    if (!copier_.joinable()) return;
    stopping_ = true;
    copier_.join();
    stopping_ = false;
}

// Without a reason the game speaks of a full storage, which is the likely cause.
void PackCopy::fail(const std::string& reason) {
    scheduler().cancel(work_, "copy");
    notices().post(kNoticeCopyFailed, {.text = reason});
}

}  // namespace drel::desktop
