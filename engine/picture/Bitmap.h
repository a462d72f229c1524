// The unit that the renderer draws: a rectangle of an image, which remembers where the GPU holds its copy.
#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/picture/Image.h"

namespace drel {

// Where a bitmap's pixels are on the GPU. Only `TextureStore` fills it in and knows when it is out of date.
struct Residence {
    unsigned epoch = 0;
    std::shared_ptr<const unsigned> ownTexture;  // null for a bitmap in the atlas
    Rect coordinates;                            // y runs down, as in the image
    bool opaque = false;
};

// The rectangle that both cover, or an empty one.
PixelRect intersect(const PixelRect& one, const PixelRect& other);

// The pixels stay in memory, so the GPU's copy can be dropped, or lost with the context, at any time.
struct Bitmap {
    Bitmap() = default;
    Bitmap(std::shared_ptr<const Image> image, PixelRect area) : image(std::move(image)), area(area) {}
    explicit Bitmap(Image whole)
        : image(std::make_shared<Image>(std::move(whole))), area{0, 0, image->width(), image->height()} {}

    bool isEmpty() const { return area.width <= 0 || area.height <= 0; }

    // `inner` counts from this bitmap's top left and lies inside it.
    Bitmap part(PixelRect inner) const {
        Bitmap part(image, {area.x + inner.x, area.y + inner.y, inner.width, inner.height});
        part.opaque = intersect(opaque, inner);
        part.opaque.x -= inner.x;
        part.opaque.y -= inner.y;
        return part;
    }

    // Whether `part`, in fractions from the bottom left, and the texels next to it that filtering reads, lie in the
    // rectangle with no transparent pixel, or in a bitmap that is all opaque.
    bool hasNoTransparentPixelIn(const Rect& part) const;

    // In fractions from the bottom left, where a part may lie for filtering to read no transparent texel: the opaque
    // rectangle less a texel inside, except along the bitmap's own edges. Empty when none is known.
    Rect sampledOpaquely() const;

    std::shared_ptr<const Image> image;
    PixelRect area;
    PixelRect opaque;  // counted from the bitmap's top left, where no pixel is transparent; empty when unknown
    mutable Residence residence;
};

}  // namespace drel
