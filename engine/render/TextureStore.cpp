/*
 * Puts bitmaps on the GPU and notes in each bitmap's residence where its copy lies. Smaller ones
 * are packed into the atlas on shelves, filled from the left and stacked upwards from y = 0;
 * larger ones get a texture each. A residence carries the epoch it was made under, so taking a new
 * epoch outdates every older copy at once, without visiting the bitmaps. When upload returns
 * false, clearAtlas must empty the shelves before a new one can start.
 */
#include "engine/render/TextureStore.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace drel {
namespace {

// Room for several screens. No power of two, whose rows would compete for the same cache lines under software GL.
constexpr int kAtlasSide = 3056;
constexpr int kLongestSharedSide = 1280;
// Both limits are inclusive: 1280 by 320 is exactly this area and is shared, 1280 by 321 is not.
constexpr int kLargestSharedArea = 640 * 640;

// A bitmap's edge pixels are repeated around it, so that filtering never picks up a neighbour.
constexpr int kBorder = 1;

// One count from 1 serves both kinds of epoch and all stores, so a new store doesn't take old
// residences for its own.
unsigned nextEpoch() {
    static unsigned epoch = 0;
    return ++epoch;
}

bool isShared(PixelRect area) {
    return std::max(area.width, area.height) <= kLongestSharedSide && area.width * area.height <= kLargestSharedArea;
}

// Bitmaps of nearly the same height share a shelf.
int shelfHeightFor(int height) {
    // A height of 52 gives 56, and 65 gives 96.
    const int step = height <= 64 ? 8 : 32;
    return (height + step - 1) / step * step;
}

GLuint makeTexture(int width, int height, const Pixel* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GLES2 samples sides that are no powers of two only without mipmaps and with clamped
    // wrapping.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

}  // namespace

TextureStore::TextureStore() : contextEpoch_(nextEpoch()), atlasEpoch_(nextEpoch()) {}

bool TextureStore::upload(const Bitmap& bitmap) {
    if (!isShared(bitmap.area)) {
        uploadAlone(bitmap);
        return true;
    }
    if (atlas_ == 0) {
        GLint longestSide = kAtlasSide;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
        atlasSide_ = std::min(kAtlasSide, longestSide);
        atlas_ = makeTexture(atlasSide_, atlasSide_, nullptr);
    }
    const std::optional<PixelRect> slot = reserve(bitmap.area.width + 2 * kBorder, bitmap.area.height + 2 * kBorder);
    if (!slot) return false;

    glBindTexture(GL_TEXTURE_2D, atlas_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot->x, slot->y, slot->width, slot->height, GL_RGBA, GL_UNSIGNED_BYTE,
                    copyOut(bitmap, kBorder));
    const float texel = 1.0f / atlasSide_;
    // With no own texture set, holds compares the atlas epoch. The coordinates leave out the
    // border: a slot at x = 0 starts one texel in.
    bitmap.residence = {.epoch = atlasEpoch_,
                        .coordinates = {(slot->x + kBorder) * texel, (slot->y + kBorder) * texel,
                                        bitmap.area.width * texel, bitmap.area.height * texel}};
    return true;
}

void TextureStore::uploadAlone(const Bitmap& bitmap) {
    const Image& image = *bitmap.image;
    // A whole image is handed over in place, which relies on its rows lying in memory without
    // gaps.
    const bool isWhole = bitmap.area == PixelRect{0, 0, image.width(), image.height()};
    const Pixel* pixels = isWhole ? image.row(0) : copyOut(bitmap, 0);
    ownTextures_.push_back({std::make_shared<unsigned>(makeTexture(bitmap.area.width, bitmap.area.height, pixels)),
                            static_cast<std::size_t>(bitmap.area.width) * bitmap.area.height});
    bitmap.residence = {contextEpoch_, ownTextures_.back().name, {0, 0, 1, 1}, image.isOpaque()};
}

std::optional<PixelRect> TextureStore::reserve(int width, int height) {
    const int shelfHeight = shelfHeightFor(height);
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& shelf) { return shelf.height == shelfHeight && shelf.used + width <= atlasSide_; });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        // Checked before the insert, so that a refusal leaves no empty shelf behind.
        if (y + shelfHeight > atlasSide_ || width > atlasSide_) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {y, shelfHeight, 0});
    }
    const PixelRect slot{shelf->used, shelf->y, width, height};
    shelf->used += width;
    return slot;
}

// The result lies in `scratch_` and lasts until the next call. With a border of 1, a row a b c
// becomes a a b c c, and clamping y repeats the first and last rows. The area must not be empty.
const Pixel* TextureStore::copyOut(const Bitmap& bitmap, int border) {
    const PixelRect area = bitmap.area;
    scratch_.resize(static_cast<std::size_t>(area.width + 2 * border) * (area.height + 2 * border));
    Pixel* out = scratch_.data();
    for (int y = -border; y < area.height + border; ++y) {
        const Pixel* row = bitmap.image->row(area.y + std::clamp(y, 0, area.height - 1)) + area.x;
        out = std::fill_n(out, border, row[0]);
        out = std::copy_n(row, area.width, out);
        out = std::fill_n(out, border, row[area.width - 1]);
    }
    return scratch_.data();
}

void TextureStore::clearAtlas() {
    shelves_.clear();
    // The texture stays and is overwritten, so quads with old coordinates must be drawn before the
    // next upload.
    atlasEpoch_ = nextEpoch();
}

void TextureStore::collect() {
    std::erase_if(ownTextures_, [](const OwnTexture& texture) {
        // A count of 1 means that only this list still holds the name.
        if (texture.name.use_count() > 1) return false;
        glDeleteTextures(1, texture.name.get());
        return true;
    });
}

// Makes no GL calls, as the old names mean nothing in a new context.
void TextureStore::forget() { *this = TextureStore(); }

// A texture whose bitmap is still held becomes a dead name, which that bitmap's next upload replaces.
void TextureStore::release() {
    if (atlas_ != 0) glDeleteTextures(1, &atlas_);
    for (const OwnTexture& texture : ownTextures_) glDeleteTextures(1, texture.name.get());
    glFinish();  // else a driver may keep their memory until the next frame ends
    forget();
}

std::size_t TextureStore::bytes() const {
    // The atlas counts in full once made, however little it holds; before that its side is 0.
    std::size_t pixels = static_cast<std::size_t>(atlasSide_) * atlasSide_;
    for (const OwnTexture& texture : ownTextures_) pixels += texture.pixels;
    return pixels * sizeof(Pixel);
}

}  // namespace drel
