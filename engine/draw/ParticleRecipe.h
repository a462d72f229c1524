// What a particle file says; docs/formats.md explains each setting.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace drel {

struct ParticleRecipe {
    // A value that each particle draws anew.
    struct Range {
        float middle = 0;
        float spread = 0;

        float pick() const;
    };

    struct Shade {
        Color color;
        float alpha = 1;
    };

    // A missing, damaged or absurd file gives one warning and nothing.
    static std::optional<ParticleRecipe> load(std::string_view file);

    std::string texture;
    bool additive = false;
    int count = 0;
    float rate = 0;
    float duration = 0;
    Range life;
    Range x;
    Range y;
    Range angle;
    Range speed;
    Point gravity;
    Range startSize;
    std::optional<Range> endSize;
    Range rotation;
    Range spin;
    Shade startShade;
    Shade endShade;
};

}  // namespace drel
