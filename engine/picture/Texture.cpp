#include "engine/picture/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/picture/OpaqueParts.h"

namespace drel {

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
    return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
           area.width <= bitmap_.area.width - area.x && area.height <= bitmap_.area.height - area.y;
}

Texture* Texture::part(PixelRect area) {
    const Rect whole(0, 0, bitmap_.area.width, bitmap_.area.height);
    const Rect inside = whole.intersection({area.x, area.y, area.width, area.height});
    if (inside.isEmpty()) return nullptr;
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
    if (opaque.width <= 0 || opaque.height <= 0) return false;
    const float width = static_cast<float>(area.width);
    const float height = static_cast<float>(area.height);
    // Filtering reads a texel beyond each edge, which the atlas repeats from the edge at the bitmap's own.
    const float left = std::max(0.0f, std::floor(part.x * width) - 1);
    const float right = std::min(width, std::ceil(part.right() * width) + 1);
    const float top = std::max(0.0f, std::floor((1 - part.top()) * height) - 1);
    const float bottom = std::min(height, std::ceil((1 - part.y) * height) + 1);
    return left >= opaque.x && right <= opaque.x + opaque.width && top >= opaque.y &&
           bottom <= opaque.y + opaque.height;
}

}  // namespace drel
