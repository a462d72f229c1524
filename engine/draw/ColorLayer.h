// A layer filled with one colour.
#pragma once

#include "engine/scene/Layer.h"

namespace drel {

// The fill is the node's own colour and opacity, so tinting and fading act on it.
class ColorLayer : public Layer {
public:
    // As large as the window, unless a size is given.
    static ColorLayer* create(Color color, int opacity = kOpaque);
    static ColorLayer* create(Color color, int opacity, Size size);

    explicit ColorLayer(Color color = kBlack, int opacity = 0);

    void draw(Renderer& renderer, const Placement& placement) override;
};

}  // namespace drel
