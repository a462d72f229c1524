/*
 * Builds textures from whole images or from areas of a sheet, and works out which part of a bitmap
 * can be drawn as opaque. Pixel areas count from the top left, while content and sampled
 * rectangles count from the bottom left, so y is turned over between them. A frame holds a
 * reference to its sheet, which thus lives at least as long.
 */
#include "engine/picture/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/picture/OpaqueParts.h"

namespace drel {

// `size_` is taken from `bitmap_`, and `content_` from `size_`, so the members must stay declared
// in that order.
Texture::Texture(std::string name, Image image)
    : name_(std::move(name)),
      bitmap_(std::move(image)),
      size_(bitmap_.area.width, bitmap_.area.height),
      content_({}, size_) {
    bitmap_.opaque = opaquePartOf(name_, bitmap_.area.width, bitmap_.area.height);
}

Texture::Texture(std::string name, Texture& sheet, PixelRect area, Size size, Rect content)
    : name_(std::move(name)), bitmap_(sheet.bitmap_.part(area)), size_(size), content_(content), sheet_(&sheet) {
    bitmap_.opaque = opaquePartOf(sheet.name_ + "/" + name_, area.width, area.height);
}

bool Texture::holds(PixelRect area) const {
    // Compared by subtraction, as x + width could overflow with numbers from a file.
    return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
           area.width <= bitmap_.area.width - area.x && area.height <= bitmap_.area.height - area.y;
}

Texture* Texture::part(PixelRect area) {
    const Rect whole(0, 0, bitmap_.area.width, bitmap_.area.height);
    const Rect inside = whole.intersection({area.x, area.y, area.width, area.height});
    if (inside.isEmpty()) return nullptr;
    // A texture with trimmed margins differs from its bitmap in size, so it gets a new texture
    // even for the whole area.
    if (inside == whole && size_ == whole.size()) return this;
    const PixelRect pixels{static_cast<int>(inside.x), static_cast<int>(inside.y), static_cast<int>(inside.width),
                           static_cast<int>(inside.height)};
    return create<Texture>(name_, *this, pixels, inside.size(), Rect({}, inside.size()));
}

}  // namespace drel

namespace drel {

PixelRect intersect(const PixelRect& one, const PixelRect& other) {
    const int left = std::max(one.x, other.x);
    const int top = std::max(one.y, other.y);
    const int right = std::min(one.x + one.width, other.x + other.width);
    const int bottom = std::min(one.y + one.height, other.y + other.height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

bool Bitmap::hasNoTransparentPixelIn(const Rect& part) const {
    const Rect inside = sampledOpaquely();
    return !inside.isEmpty() && part.x >= inside.x && part.right() <= inside.right() && part.y >= inside.y &&
           part.top() <= inside.top();
}

// Filtering reads a texel beyond each edge of a part, which the atlas repeats from the edge at the bitmap's own.
Rect Bitmap::sampledOpaquely() const {
    if (opaque.width <= 0 || opaque.height <= 0 || isEmpty()) return {};
    // Gives a side as fractions of the bitmap, one texel in except at the bitmap's own edge: 0 to
    // 50 of 100 gives 0 to 0.49, and 10 to 100 gives 0.11 to 1.
    const auto inset = [](int from, int to, int side) {
        return std::pair(static_cast<float>(from == 0 ? 0 : from + 1) / static_cast<float>(side),
                         static_cast<float>(to == side ? side : to - 1) / static_cast<float>(side));
    };
    const auto [left, right] = inset(opaque.x, opaque.x + opaque.width, area.width);
    const auto [top, bottom] = inset(opaque.y, opaque.y + opaque.height, area.height);
    // A part one or two texels wide inside the bitmap has nothing left after the inset.
    if (!(left < right && top < bottom)) return {};
    return {left, 1 - bottom, right - left, bottom - top};
}

}  // namespace drel
