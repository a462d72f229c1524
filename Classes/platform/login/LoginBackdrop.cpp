/*
 * Adds the background, the turning light and the logo to a layer in that order, so that each is
 * drawn over the one before.
 */
#include "platform/login/LoginBackdrop.h"

#include "ui/effect/AnimationHelper.h"
#include "ui/layout/Layout.h"

namespace drel {

Sprite* addLoginBackdrop(Node& layer) {
    ui::picture("login_bg.png").centered().in(&layer);
    // Its rays lie 10 degrees apart.
    auto* light =
        ui::picture("login_light.png").atFraction(0.5, 0.45).run(AnimationHelper::createStepTurn(10, 0.5)).in(&layer);
    return ui::picture("game_logo.png").at(light->position()).in(&layer);
}

}  // namespace drel
