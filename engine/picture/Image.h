// Pixels in memory, and their files: PNG, JPEG and ".pvr.ccz".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/picture/PixelMemory.h"

namespace drel {

// The colours are multiplied by alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Pixel&) const = default;
};

// Whole pixels, counted from an image's top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

// Rows run from the top.
class Image {
public:
    static constexpr int kLongestSide = 4096;

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    // For a decoder, which writes every pixel or gives up the image: the pixels are left as the memory holds them.
    struct Unfilled {};
    Image(int width, int height, Unfilled);

    // From the resources. A missing or damaged file gives one warning and nothing.
    static std::optional<Image> load(std::string_view file);

    // The format is told from the content.
    static std::optional<Image> decode(std::string_view bytes);
    // The same, from a file; silent when it is unreadable.
    static std::optional<Image> decodeFile(const std::string& path);

    // Whether ".pvr.ccz" files whose header doesn't say so hold colours that are multiplied by alpha already.
    static void setPvrPremultiplied(bool premultiplied);

    static constexpr bool isValidSize(std::int64_t width, std::int64_t height) {
        return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
    }

    // Empty when the image is. A JPEG shows the image over black.
    std::string encodePng() const;
    std::string encodeJpeg() const;

    bool savePng(const std::string& path) const;
    bool saveJpeg(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Pixel at(int x, int y) const { return row(y)[x]; }

    bool isOpaque() const;
    void flipVertically();

private:
    static std::optional<Image> decodePng(std::string_view bytes);
    static std::optional<Image> decodeJpeg(std::string_view bytes);
    static std::optional<Image> decodePvr(std::string_view bytes);

    void premultiply();

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel, pixelMemory::Allocator<Pixel>> pixels_;
};

}  // namespace drel
