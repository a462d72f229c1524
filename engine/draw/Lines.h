// A node that draws straight lines.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace drel {

class Lines : public Node {
public:
    static Lines* create();

    // Joins the points, which are in the node's own coordinates. Later paths lie over earlier ones.
    void addPath(std::span<const Point> points, float width, Color color);
    void clear() { segments_.clear(); }

    void draw(Renderer& renderer, const Placement& placement) override;

private:
    struct Segment {
        Point from;
        Point to;
        float width;
        Color color;
    };

    std::vector<Segment> segments_;
};

}  // namespace drel
