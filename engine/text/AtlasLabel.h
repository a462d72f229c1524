// A short text, usually a number, set from a picture of equal cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/picture/Texture.h"
#include "engine/scene/Node.h"

namespace drel {

// Anchored at its bottom left. A character that the picture lacks leaves its cell empty.
class AtlasLabel : public Node {
public:
    // The picture's cells hold `first` and the characters after it. Null, with a warning, when it is missing.
    static AtlasLabel* create(std::string_view text, std::string_view picture, int cellWidth, int cellHeight,
                              char first);

    AtlasLabel(Texture& texture, int cellWidth, int cellHeight, char first);

    void setText(std::string_view text);
    const std::string& text() const { return text_; }

    void draw(Renderer& renderer, const Placement& placement) override;
    std::string_view shownText() const override { return text_; }

private:
    RefPtr<Texture> texture_;
    std::vector<Bitmap> cells_;
    Size cellSize_;
    char first_;
    std::string text_;
};

}  // namespace drel
