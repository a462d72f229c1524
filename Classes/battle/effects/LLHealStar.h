// The sparkle on a role that is being healed. It removes itself.
#pragma once

#include "engine/scene/Node.h"

namespace drel {

class LLHealStar : public Node {
public:
    static LLHealStar* createHealStar(double wait);

    explicit LLHealStar(double wait);

private:
    void showStar();
};

}  // namespace drel
