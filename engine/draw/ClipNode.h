// A node that shows its children only inside its own rectangle.
#pragma once

#include "engine/scene/Node.h"

namespace drel {

// Clips nest. A turned node clips to the upright box around it.
class ClipNode : public Node {
public:
    static ClipNode* create(Size size);

    std::optional<Rect> clipRect() const override { return Rect({}, size()); }
};

}  // namespace drel
