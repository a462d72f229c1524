// The button that steps the fight's speed through 1, 1.5 and, from VIP 2, 2.
#pragma once

#include "engine/draw/Sprite.h"

namespace drel {

// The battle screen takes the touches and tells the button, which only works while the fight runs.
class SpeedButton : public Sprite {
public:
    // Starts at the account's stored speed. `tip` is shown while a player without the right presses for more.
    explicit SpeedButton(Node* tip);

    float speed() const { return speed_; }
    void press();
    void release();
    void storeSpeed() const;

private:
    void showSpeed();

    WeakRef<Node> tip_;
    float speed_;
};

}  // namespace drel
