// The desktop's part in the asset check: it verifies the pack against its manifest, and copies it to the device's
// storage a few files a frame, telling the game as a phone's host does.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Owner.h"

namespace drel::desktop {

class PackCopy {
public:
    static constexpr int kFilesPerFrame = 24;

    // The pack is a folder with "<folder>.manifest" beside it, which names its files.
    explicit PackCopy(std::filesystem::path pack);

    // Each reports on a later frame. The code stands for this very pack: it changes whenever a file is remade.
    void verify();
    void copyTo(const std::string& folder);

private:
    struct Listing {
        std::vector<std::string> files;
        std::string code;
        std::string error;
    };

    Listing list() const;
    void copyNext();
    void fail(const std::string& reason);

    std::filesystem::path pack_;
    std::vector<std::string> toCopy_;
    std::size_t copied_ = 0;
    std::filesystem::path target_;
    Owner work_;
};

}  // namespace drel::desktop
