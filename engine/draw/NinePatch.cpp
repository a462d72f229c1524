/*
 * Cuts the picture into three columns and three rows and draws each cell on its own, so that the
 * corners keep their size while the middle takes up the rest. `setPicture` works out new caps, so
 * a caller's `setCaps` has to follow it. `draw` derives the spans from the current size each time,
 * so a resize needs no further call.
 */
#include "engine/draw/NinePatch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/picture/TextureCache.h"
#include "engine/render/Renderer.h"

namespace drel {
namespace {

// One of the three stretches along a side: where it is drawn, and the fractions of the picture that it shows.
struct Span {
    float start;
    float length;
    float partStart;
    float partLength;
};

// With a picture of 30 and caps of 10, a length of 100 is drawn as 10, 80 and 10, each showing a
// third of the picture. A length of 12 leaves 6, 0 and 6, and the caps still show their whole
// third, squeezed rather than cropped.
std::array<Span, 3> spansAlong(float length, float pictureLength, float cap) {
    const float drawnCap = std::min(cap, length / 2);
    const float capPart = cap / pictureLength;
    return {{{0, drawnCap, 0, capPart},
             {drawnCap, length - 2 * drawnCap, capPart, 1 - 2 * capPart},
             {length - drawnCap, drawnCap, 1 - capPart, capPart}}};
}

}  // namespace

NinePatch* NinePatch::create() { return drel::create<NinePatch>(); }

NinePatch* NinePatch::create(std::string_view picture) {
    NinePatch* patch = create();
    return patch->setPicture(picture) ? patch : nullptr;
}

NinePatch* NinePatch::create(std::string_view picture, Size size) {
    NinePatch* patch = create(picture);
    if (patch) patch->setSize(size);
    return patch;
}

NinePatch::NinePatch() { setAnchor(kCenter); }

bool NinePatch::setPicture(std::string_view picture) {
    Texture* texture = findPicture(picture);
    if (!texture) return false;
    texture_ = texture;
    // Rounding down leaves the odd pixels to the middle: a side of 32 gets caps of 10 and a middle
    // of 12.
    caps_ = {std::floor(pictureSize().width / 3), std::floor(pictureSize().height / 3)};
    if (size() == Size()) setSize(pictureSize());
    return true;
}

Size NinePatch::pictureSize() const { return texture_ ? texture_->contentRect().size() : Size(); }

// Rounds and halves the size as `draw` and `spansAlong` do, so the two agree: a side of 12 with
// caps of 10 gives 0.6.
Size NinePatch::capScale() const {
    const auto along = [](float length, float cap) { return cap > 0 ? std::min(1.0f, length / 2 / cap) : 1.0f; };
    return {along(std::round(width()), caps_.width), along(std::round(height()), caps_.height)};
}

void NinePatch::setCaps(Size caps) {
    // Half the picture is the limit, so that the middle part's length can't turn negative. Without
    // a picture the limit is 0, and caps set then are lost.
    caps_ = {std::clamp(caps.width, 0.0f, pictureSize().width / 2),
             std::clamp(caps.height, 0.0f, pictureSize().height / 2)};
}

void NinePatch::draw(Renderer& renderer, const Placement& placement) {
    if (!texture_) return;
    const Placement aligned = renderer.aligned(placement);
    const auto columns = spansAlong(std::round(width()), pictureSize().width, caps_.width);
    for (const Span& row : spansAlong(std::round(height()), pictureSize().height, caps_.height)) {
        for (const Span& column : columns) {
            renderer.draw(texture_->bitmap(), {column.start, row.start, column.length, row.length}, aligned, style_,
                          {column.partStart, row.partStart, column.partLength, row.partLength});
        }
    }
}

std::string_view NinePatch::shownPicture() const { return texture_ ? texture_->name() : std::string_view(); }

}  // namespace drel
