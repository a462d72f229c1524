/*
 * Paints the layer's rectangle in one call, which names no colour because the placement carries it
 * along with the transform and alpha.
 */
#include "engine/draw/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace drel {

ColorLayer* ColorLayer::create(Color color, int opacity) { return drel::create<ColorLayer>(color, opacity); }

// The size is set last, so that it replaces the one the layer began with.
ColorLayer* ColorLayer::create(Color color, int opacity, Size size) {
    ColorLayer* layer = create(color, opacity);
    layer->setSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color, int opacity) {
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Renderer& renderer, const Placement& placement) { renderer.fill({{}, size()}, placement); }

}  // namespace drel
