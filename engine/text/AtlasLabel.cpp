/*
 * Cuts a picture into equal cells once, in the constructor, and draws a text by picking a cell for
 * each byte. The node's width follows from the number of bytes, so setText sets both together.
 */
#include "engine/text/AtlasLabel.h"

#include "engine/picture/TextureCache.h"
#include "engine/render/Renderer.h"

namespace drel {

AtlasLabel* AtlasLabel::create(std::string_view text, std::string_view picture, int cellWidth, int cellHeight,
                               char first) {
    Texture* texture = findPicture(picture);
    if (!texture) return nullptr;
    AtlasLabel* label = drel::create<AtlasLabel>(*texture, cellWidth, cellHeight, first);
    label->setText(text);
    return label;
}

AtlasLabel::AtlasLabel(Texture& texture, int cellWidth, int cellHeight, char first)
    : texture_(&texture), cellSize_(cellWidth, cellHeight), first_(first) {
    const Bitmap& whole = texture.bitmap();
    // Row by row, whole cells only: 100 by 40 pixels with cells of 30 by 20 give six, and the last
    // 10 columns go unused.
    for (PixelRect cell{0, 0, cellWidth, cellHeight}; texture.holds(cell); cell.x = 0, cell.y += cellHeight) {
        for (; texture.holds(cell); cell.x += cellWidth) cells_.push_back(whole.part(cell));
    }
}

void AtlasLabel::setText(std::string_view text) {
    text_ = text;
    setSize({cellSize_.width * text_.size(), cellSize_.height});
}

void AtlasLabel::draw(Renderer& renderer, const Placement& placement) {
    const Placement aligned = renderer.aligned(placement);
    Rect rect({}, cellSize_);
    for (char character : text_) {
        // With '0' first, '3' is cell 3, while '-' wraps round to 253, past the end of a set of
        // ten digits.
        const std::size_t cell = static_cast<unsigned char>(character - first_);
        if (cell < cells_.size()) renderer.draw(cells_[cell], rect, aligned);
        rect.x += cellSize_.width;
    }
}

}  // namespace drel
