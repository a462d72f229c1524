// A projectile of particles that flies to a point, bursts there and removes itself.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace drel {

class LLArrow : public Node {
public:
    static LLArrow* createFrostArrow(Point target, double seconds);
    static LLArrow* createLightningArrow(Point target, double seconds);
    static LLArrow* createFlameArrow(Point target, double seconds);
    static LLArrow* createArrow(Point target, double seconds);

    // Without particles of its own for the burst, the trail flares up.
    LLArrow(Point target, double seconds, std::string_view trail, std::string_view burst = {});
};

}  // namespace drel
