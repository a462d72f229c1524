// A picture that stretches to any size while its corners keep theirs: frames, panels and button faces.
#pragma once

#include <string_view>

#include "engine/picture/Texture.h"
#include "engine/render/Style.h"
#include "engine/scene/Node.h"

namespace drel {

// Anchored at its centre, and drawn over its size. The caps are the picture's outer thirds; where the node is
// too small for two of them, they shrink.
class NinePatch : public Node {
public:
    // Shows nothing.
    static NinePatch* create();

    // At the picture's own size, or the given one. Null, with a warning, when the picture is missing.
    static NinePatch* create(std::string_view picture);
    static NinePatch* create(std::string_view picture, Size size);

    NinePatch();

    // Keeps the node's size, unless it has none yet. A missing picture gives a warning and false, and changes nothing.
    bool setPicture(std::string_view picture);

    // The picture's unstretched size.
    Size pictureSize() const;

    // The width of the left and right caps and the height of the upper and lower ones, until the picture changes.
    void setCaps(Size caps);
    // How far the caps are shrunk along each side at the node's size: 1 where two of them fit.
    Size capScale() const;

    void setGrey(bool grey) { style_.grey = grey; }

    void draw(Renderer& renderer, const Placement& placement) override;
    std::string_view shownPicture() const override;

private:
    RefPtr<Texture> texture_;
    Size caps_;
    Style style_;
};

}  // namespace drel
