/*
 * Builds images, loads them from the resources with a warning on failure, saves them, and changes
 * pixels in place. Loading resolves the name to a path and hands it to the silent decodeFile;
 * saving writes what an encoder returns.
 */
#include "engine/picture/Image.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace drel {
namespace {

// An encoder returns an empty string on failure, and then the file isn't touched.
bool save(const std::string& path, const std::string& bytes) { return !bytes.empty() && files::writePath(path, bytes); }

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Image::Image(int width, int height, Unfilled) : width_(width), height_(height) {
    // The allocator's construct without arguments does nothing, so this resize leaves the memory
    // unwritten.
    pixels_.resize(static_cast<std::size_t>(width) * height);
}

std::optional<Image> Image::load(std::string_view file) {
    const std::string path = files::find(file);
    if (path.empty()) {
        logWarning("Missing file: %s", file);
        return std::nullopt;
    }
    std::optional<Image> image = decodeFile(path);
    if (!image) logWarning("The picture %s is damaged or too large", file);
    return image;
}

bool Image::savePng(const std::string& path) const { return save(path, encodePng()); }

bool Image::saveJpeg(const std::string& path) const { return save(path, encodeJpeg()); }

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

void Image::flipVertically() {
    // A middle row stays: with height 5, rows 0 and 4, then 1 and 3 are swapped.
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y) + width_, row(height_ - 1 - y));
}

void Image::premultiply() {
    for (Pixel& pixel : pixels_) {
        const int alpha = pixel.a;
        if (alpha == 255) continue;
        // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        const auto multiply = [alpha](int channel) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
        pixel = {multiply(pixel.r), multiply(pixel.g), multiply(pixel.b), pixel.a};
    }
}

}  // namespace drel
