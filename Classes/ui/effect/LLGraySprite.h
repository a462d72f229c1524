// A picture drawn in shades of grey.
#pragma once

#include "engine/draw/Sprite.h"

namespace drel {

class LLGraySprite : public Sprite {
public:
    // Null when the picture is missing.
    static LLGraySprite* create(std::string_view picture) {
        auto* sprite = drel::create<LLGraySprite>();
        return sprite->setPicture(picture) ? sprite : nullptr;
    }

    LLGraySprite() { setGrey(true); }
};

}  // namespace drel
