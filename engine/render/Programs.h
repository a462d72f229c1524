// The GL programs: the standard one and one for each custom fragment shader, each built when it is first used.
#pragma once

#include <cstdint>
#include <map>

#include "engine/picture/Image.h"
#include "engine/render/Style.h"

namespace drel {

struct Vertex {
    float x, y;  // from -1 to 1 across the viewport
    float u, v;
    float grey;
    Pixel color;  // alpha 0 with some colour adds light, so additive drawing needs no blend function of its own
};

// Draws a quad whose `grey` is 1 in shades of grey, keeping tint and opacity.
extern const FragmentShader kGreyShader;

class Programs {
public:
    // Makes the shader's program current and feeds it the vertices. Null is the standard one, which also stands in,
    // after a warning, for a shader that doesn't compile.
    void use(const FragmentShader* shader, const Vertex* vertices);

    // For a lost context.
    void forget() { programs_.clear(); }

    // Deletes them from the context that is current, then forgets them.
    void release();

private:
    unsigned programFor(const FragmentShader& shader);

    std::map<const FragmentShader*, unsigned> programs_;
};

}  // namespace drel
