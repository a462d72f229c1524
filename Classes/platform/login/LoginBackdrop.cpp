#include "platform/login/LoginBackdrop.h"

#include "engine/time/Action.h"
#include "ui/layout/Layout.h"

namespace drel {

Sprite* addLoginBackdrop(Node& layer) {
    ui::picture("login_bg.png").centered().in(&layer);
    // The light turns 10 degrees every half second, at once: its rays lie 10 degrees apart, so each comes to rest where
    // its neighbour stood and only the swells of its light are seen to go round. Between the steps nothing changes,
    // and a still screen draws nothing.
    auto* light = ui::picture("login_light.png")
                      .atFraction(0.5, 0.45)
                      .run(repeatForever(sequence(delay(0.5), rotateBy(0, 10))))
                      .in(&layer);
    return ui::picture("game_logo.png").at(light->position()).in(&layer);
}

}  // namespace drel
