/*
 * Draws the left share of a picture and animates that share. The setter keeps the percentage from
 * 0 to 100, so draw uses it unchecked, and each step of progressTo goes through that setter.
 */
#include "engine/draw/ProgressBar.h"

#include "engine/picture/TextureCache.h"
#include "engine/render/Renderer.h"

namespace drel {

ProgressBar* ProgressBar::create(std::string_view picture) {
    Texture* texture = findPicture(picture);
    return texture ? drel::create<ProgressBar>(texture) : nullptr;
}

ProgressBar::ProgressBar(Texture* texture) : texture_(texture) {
    setAnchor(kCenter);
    if (texture) setSize(texture->size());
}

std::string_view ProgressBar::shownPicture() const { return texture_ ? std::string_view(texture_->name()) : ""; }

void ProgressBar::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0; }

void ProgressBar::draw(Renderer& renderer, const Placement& placement) {
    if (!texture_) return;
    const Rect& whole = texture_->contentRect();
    // The share is of the whole width, not of the content. With content from 20 to 80 in a width
    // of 100, 50 percent shows 20 to 50, so 30 / 60 = 0.5 of the bitmap's area is drawn.
    const Rect shown = whole.intersection({{}, {texture_->size().width * percentage_ / 100, texture_->size().height}});
    renderer.draw(texture_->bitmap(), shown, renderer.aligned(placement), {}, {0, 0, shown.width / whole.width, 1});
}

Action progressTo(double seconds, float percentage) {
    return tween(seconds, [percentage](Node& node) -> TweenStep {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        if (!bar) return [](float) {};
        return [bar, start = bar->percentage(), percentage](float fraction) {
            bar->setPercentage(std::lerp(start, percentage, fraction));
        };
    });
}

}  // namespace drel
