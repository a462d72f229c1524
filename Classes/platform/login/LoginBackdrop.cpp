#include "platform/login/LoginBackdrop.h"

#include "engine/time/Action.h"
#include "ui/layout/Layout.h"

namespace drel {

Sprite* addLoginBackdrop(Node& layer) {
    ui::picture("login_bg.png").centered().in(&layer);
    auto* light = ui::picture("login_light.png").atFraction(0.5, 0.45).run(repeatForever(rotateBy(0.5, 10))).in(&layer);
    return ui::picture("game_logo.png").at(light->position()).in(&layer);
}

}  // namespace drel
