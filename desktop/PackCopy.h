// The desktop's part in the asset check: it verifies the pack against its manifest, and copies it to the device's
// storage on a thread of its own, telling the game each frame what has been copied, as a phone's host does.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Owner.h"

namespace drel::desktop {

class PackCopy {
public:
    // Files up to this size are checked by their CRC as well as their size: that finds a damaged picture or list,
    // and leaves the few large sounds and sheets, which take most of the time to read, to their size alone.
    static constexpr std::uintmax_t kChecksummedUpTo = 64 * 1024;

    // The pack is a folder with "<folder>.manifest" beside it, which names its files with their sizes and CRCs.
    explicit PackCopy(std::filesystem::path pack);
    ~PackCopy();

    // Each reports on a later frame. The copying thread counts as a worker, so a host that steps time by hand has the
    // whole copy by the next frame. The code stands for this very pack: it changes whenever a file is remade. The
    // check also copies again each file of a finished copy of this pack in `copied` that differs from the manifest
    // (cut short, emptied, changed), since the game copies only when the code changes.
    void verify(const std::string& copied);
    void copyTo(const std::string& folder);

    // The files of a finished copy of this pack that differ from the manifest; none when the folder holds none.
    std::vector<std::string> damagedFiles(const std::filesystem::path& copied) const;

private:
    struct Entry {
        std::string name;
        std::optional<std::uintmax_t> size;  // none in a manifest that is being written
        std::optional<std::uint32_t> crc;
    };

    struct Listing {
        std::vector<Entry> files;
        std::string code;
        std::string error;
    };

    Listing list() const;
    std::vector<std::string> damagedFiles(const Listing& listing, const std::filesystem::path& copied) const;
    std::string repair(const std::filesystem::path& copied) const;
    void copyAll();
    void report();
    void stopCopying();
    void fail(const std::string& reason);

    std::filesystem::path pack_;
    std::vector<std::string> toCopy_;
    std::string code_;
    std::filesystem::path target_;

    // The thread writes the failure before it counts itself ended, and reads nothing else that changes.
    std::thread copier_;
    std::atomic<std::size_t> copied_ = 0;
    std::atomic<bool> ended_ = false;
    std::atomic<bool> stopping_ = false;
    std::optional<std::string> failure_;
    std::size_t reported_ = 0;
    Owner work_;
};

}  // namespace drel::desktop
