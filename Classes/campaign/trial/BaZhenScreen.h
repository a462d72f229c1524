// What the trial's four full screens share: the background, the bar with the title, the hub's top bar hidden while
// one shows, and the step to the screen that the trial's state calls for next.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"

namespace drel {

class Sprite;

class BaZhenScreen : public Layer {
protected:
    // The failure text differs from screen to screen.
    explicit BaZhenScreen(const char* failureText);

    void onEnter() override;
    void onExit() override;

    // The bar's lower edge, in window points.
    float barBottom() const;

    // Puts the manager's next screen in this one's place.
    void showNextScreen();

    Server server_;

private:
    Sprite* bar_ = nullptr;
};

}  // namespace drel
