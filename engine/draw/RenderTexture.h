// A sprite whose picture is made by drawing other nodes into it.
#pragma once

#include <string>

#include "engine/draw/Sprite.h"

namespace drel {

// Clear until it is rendered. The picture is kept in memory, so it outlives a lost GL context.
class RenderTexture : public Sprite {
public:
    // In whole points. Null for a size that no picture can have.
    static RenderTexture* create(int width, int height);

    // Replaces the picture with the node and its children, as they would look if they were this sprite's children
    // and `corner` were its bottom left. Not for use while a frame is being drawn. False without a GL context.
    bool render(Node& node, Point corner = {});

    // False when nothing has been rendered, or the file cannot be written.
    bool saveJpeg(const std::string& path) const;
};

}  // namespace drel
