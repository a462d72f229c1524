/*
 * Shows one texture, mirrored if asked, and plays lists of textures on a sprite. The creators that
 * take a name pass a failed lookup on as null, which makes no sprite. Texture changes go through
 * setTexture, animate's included, so that the node's size keeps in step.
 */
#include "engine/draw/Sprite.h"

#include "engine/picture/TextureCache.h"
#include "engine/render/Renderer.h"

namespace drel {

Sprite* Sprite::create() { return drel::create<Sprite>(); }

Sprite* Sprite::create(std::string_view picture) { return create(findPicture(picture)); }

Sprite* Sprite::create(std::string_view picture, PixelRect area) {
    Texture* whole = findPicture(picture);
    return create(whole ? whole->part(area) : nullptr);
}

Sprite* Sprite::create(Texture* texture) { return texture ? drel::create<Sprite>(texture) : nullptr; }

Sprite::Sprite(Texture* texture) {
    setAnchor(kCenter);
    setTexture(texture);
}

bool Sprite::setPicture(std::string_view picture) {
    Texture* texture = findPicture(picture);
    if (texture) setTexture(texture);
    return texture != nullptr;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    setSize(texture ? texture->size() : Size());
}

void Sprite::draw(Renderer& renderer, const Placement& placement) {
    if (!texture_) return;
    Placement mirrored = placement;
    if (flipX_ || flipY_) {
        // Negating an axis flips it about 0, so the origin moves by the picture's size to bring it
        // back: with a width of 40 flipped in x, 0 lands on 40 and 40 on 0.
        const Transform mirror{{flipX_ ? -1 : 1, 0}, {0, flipY_ ? -1 : 1}, texture_->size().at({flipX_, flipY_})};
        mirrored.toWorld = placement.toWorld * mirror;
    }
    renderer.draw(texture_->bitmap(), texture_->contentRect(), renderer.aligned(mirrored), style_);
}

std::string_view Sprite::shownPicture() const { return texture_ ? texture_->name() : std::string_view(); }

Action animate(std::vector<RefPtr<Texture>> frames, double secondsPerFrame) {
    if (frames.empty()) return {};
    const double duration = frames.size() * secondsPerFrame;
    const auto shared = std::make_shared<const std::vector<RefPtr<Texture>>>(std::move(frames));
    return tween(duration, [shared](Node& node) -> TweenStep {
        return [shared, sprite = dynamic_cast<Sprite*>(&node)](float fraction) {
            constexpr float kRoundingMargin = 1e-4f;
            const int count = static_cast<int>(shared->size());
            // The margin lifts a product that rounding left just under a whole number. With 4
            // frames, 0.25 gives index 1, and 1.0 gives 4, which the clamp brings back to 3.
            const int index = std::clamp(static_cast<int>(fraction * count + kRoundingMargin), 0, count - 1);
            if (sprite) sprite->setTexture((*shared)[index]);
        };
    });
}

}  // namespace drel
