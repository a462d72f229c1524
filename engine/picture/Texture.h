// A named picture that nodes show: a whole file, or one frame of a sheet.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/picture/Bitmap.h"

namespace drel {

class Texture : public Ref {
public:
    Texture(std::string name, Image image);

    // A frame that keeps its sheet in use. `area` lies inside the sheet; `content` is as in `contentRect()`.
    Texture(std::string name, Texture& sheet, PixelRect area, Size size, Rect content);

    const std::string& name() const { return name_; }

    // In points, with any margins that were trimmed off.
    Size size() const { return size_; }

    // Where the bitmap lies within that size, from the bottom left.
    const Rect& contentRect() const { return content_; }

    const Bitmap& bitmap() const { return bitmap_; }

    // Whether the rectangle, counted from the top left of the bitmap, has pixels and lies wholly inside it.
    bool holds(PixelRect area) const;

    // As much of the rectangle as lies inside the bitmap, under the same name; null when that is nothing.
    Texture* part(PixelRect area);

private:
    std::string name_;
    Bitmap bitmap_;
    Size size_;
    Rect content_;
    RefPtr<Texture> sheet_;
};

}  // namespace drel
