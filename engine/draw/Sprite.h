// A node that shows one picture, and the action that plays frames on it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/picture/Texture.h"
#include "engine/render/Style.h"
#include "engine/scene/Node.h"

namespace drel {

// Anchored at its centre, and as large as its picture. Another size doesn't stretch the picture: scale it.
class Sprite : public Node {
public:
    // Shows nothing; a holder for children, or for a picture that comes later.
    static Sprite* create();

    // `picture` names a loaded frame, or else a file. Null, with a warning, when it is neither.
    static Sprite* create(std::string_view picture);
    static Sprite* create(std::string_view picture, PixelRect area);

    // Null for a null texture.
    static Sprite* create(Texture* texture);

    explicit Sprite(Texture* texture = nullptr);

    // A missing picture gives a warning and false, and leaves the sprite as it is.
    bool setPicture(std::string_view picture);

    // Takes the texture's size; null shows nothing.
    void setTexture(Texture* texture);
    Texture* texture() const { return texture_; }

    // Mirrors the picture in place, but not the children.
    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlend(Blend blend) { style_.blend = blend; }
    Blend blend() const { return style_.blend; }

    // Tint and opacity still apply.
    void setGrey(bool grey) { style_.grey = grey; }
    bool isGrey() const { return style_.grey; }

    // Costs a draw call; null restores the usual drawing. The shader must outlive the sprite.
    void setShader(const FragmentShader* shader) { style_.shader = shader; }

    void draw(Renderer& renderer, const Placement& placement) override;
    std::string_view shownPicture() const override;

private:
    RefPtr<Texture> texture_;
    Style style_;
    bool flipX_ = false;
    bool flipY_ = false;
};

// Shows each frame on a sprite for that many seconds, and leaves the last one showing.
Action animate(std::vector<RefPtr<Texture>> frames, double secondsPerFrame);

}  // namespace drel
