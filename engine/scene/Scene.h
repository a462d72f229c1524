// The root of everything that is on the screen at one time.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace drel {

class Scene : public Node {
public:
    static Scene* create() { return drel::create<Scene>(); }

    Scene() { Node::setSize(winSize()); }
};

}  // namespace drel
