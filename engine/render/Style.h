// How a picture's pixels meet what is already on the screen.
#pragma once

namespace drel {

enum class Blend { normal, additive };

// The `main` of a GLSL ES fragment shader, meant to be a constant. `u_texture`, `v_texCoord` and `v_color` (tint and
// opacity) are declared for it. Every colour that it reads or writes is multiplied by alpha.
struct FragmentShader {
    const char* source;
};

struct Style {
    Blend blend = Blend::normal;
    bool grey = false;
    const FragmentShader* shader = nullptr;
};

}  // namespace drel
