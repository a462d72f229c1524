#include "engine/picture/Texture.h"

namespace drel {

Texture::Texture(std::string name, Image image)
    : name_(std::move(name)),
      bitmap_(std::move(image)),
      size_(bitmap_.area.width, bitmap_.area.height),
      content_({}, size_) {}

Texture::Texture(std::string name, Texture& sheet, PixelRect area, Size size, Rect content)
    : name_(std::move(name)), bitmap_(sheet.bitmap_.part(area)), size_(size), content_(content), sheet_(&sheet) {}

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
