#include <filesystem>

#include "bench/Figure.h"
#include "desktop/Folders.h"
#include "engine/base/Format.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "engine/picture/Image.h"

namespace drel::bench {
namespace {

// Reading a sheet from its file and decoding it, as a worker of the texture cache does.
double loading(const std::string& path) {
    return milliseconds([&] {
        const std::optional<std::string> bytes = files::readPath(path);
        benchmark::DoNotOptimize(bytes ? Image::decode(*bytes) : std::nullopt);
    });
}

// The pack stores its sheets as they stand; this holds that form against a zlib stream of the same file,
// sheet by sheet, each read from a file of its own.
DREL_FIGURES(Sheets) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "drel-sheet-figures/";
    std::filesystem::create_directories(folder);
    double stored = 0, packed = 0;
    int sheets = 0, fasterPacked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(desktop::packFolder())) {
        if (!entry.path().string().ends_with(".pvr.ccz")) continue;
        const std::optional<std::string> file = files::readPath(entry.path());
        require(file && file->starts_with("PVR\x03"), entry.path().filename().string() + " is stored as it stands");
        const std::string storedPath = folder / "stored.pvr.ccz", packedPath = folder / "packed.pvr.ccz";
        require(
            files::writePath(storedPath, *file) && files::writePath(packedPath, compress(*file, StreamFormat::zlib)),
            "the sheet's copies are written");
        const double asItStands = loading(storedPath), unpacking = loading(packedPath);
        stored += asItStands;
        packed += unpacking;
        ++sheets;
        if (unpacking < asItStands) ++fasterPacked;
    }
    std::filesystem::remove_all(folder);
    require(sheets > 0, "the pack has sheets");
    figure(strf("loading the pack's %d sheets, stored", sheets), stored, "ms").note();
    figure("the same, each packed as a zlib stream", packed, "ms").note();
    figure("sheets that load faster packed", fasterPacked).atMost(0);
}

}  // namespace
}  // namespace drel::bench
