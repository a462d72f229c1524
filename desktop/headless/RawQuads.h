// The yardstick of drawing: textured quads from one texture in one call, with nothing of the engine in between.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace drel::desktop {

class RawQuads {
public:
    // A texture of that side, all of one half-transparent colour.
    explicit RawQuads(int textureSide);
    ~RawQuads();
    RawQuads(const RawQuads&) = delete;
    RawQuads& operator=(const RawQuads&) = delete;

    int count() const { return static_cast<int>(corners_.size() / 6); }

    // `place` from -1 to 1 across the viewport, `texels` in fractions of the texture.
    void add(const Rect& place, const Rect& texels);

    // Clears, draws them blended in one call, and waits for GL to finish.
    void draw() const;

private:
    struct Corner {
        Point place;
        Point texel;
    };

    void addShader(unsigned kind, const char* source) const;

    unsigned program_ = 0;
    unsigned texture_ = 0;
    std::vector<Corner> corners_;
};

}  // namespace drel::desktop
