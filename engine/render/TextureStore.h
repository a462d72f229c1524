// The GPU's copies of bitmaps. All but the largest share one atlas, so that they can be drawn in one call.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/picture/Bitmap.h"

namespace drel {

// A bitmap is copied when it is first drawn. When the atlas is full it starts afresh and refills with what is on the
// screen: a rare, short pause in return for never having to switch between pages.
class TextureStore {
public:
    TextureStore();

    bool holds(const Bitmap& bitmap) const {
        return bitmap.residence.epoch == (bitmap.residence.ownTexture ? contextEpoch_ : atlasEpoch_);
    }

    // The GL texture of a bitmap that is held.
    unsigned textureOf(const Bitmap& bitmap) const {
        return bitmap.residence.ownTexture ? *bitmap.residence.ownTexture : atlas_;
    }

    // False when the atlas has no room left. Within one start of the atlas, no two bitmaps are given the same place.
    bool upload(const Bitmap& bitmap);
    void clearAtlas();
    // Changes with each start of the atlas.
    unsigned atlasEpoch() const { return atlasEpoch_; }

    // Frees the textures of large bitmaps that have gone.
    void collect();

    // For a lost context, which took every texture with it.
    void forget();

    // Deletes every texture from the context that is current, which lives on, and then forgets them.
    void release();

    // What the textures take on the GPU.
    std::size_t bytes() const;

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    struct OwnTexture {
        std::shared_ptr<const unsigned> name;
        std::size_t pixels;
    };

    void uploadAlone(const Bitmap& bitmap);
    std::optional<PixelRect> reserve(int width, int height);
    const Pixel* copyOut(const Bitmap& bitmap, int border);

    unsigned contextEpoch_;
    unsigned atlasEpoch_;
    unsigned atlas_ = 0;
    int atlasSide_ = 0;
    std::vector<Shelf> shelves_;
    std::vector<OwnTexture> ownTextures_;
    std::vector<Pixel> scratch_;
};

}  // namespace drel
