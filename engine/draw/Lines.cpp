/*
 * Stores paths as separate segments and draws them in the order they were added, each in its own
 * colour but with the node's transform and alpha.
 */
#include "engine/draw/Lines.h"

#include "engine/render/Renderer.h"

namespace drel {

Lines* Lines::create() { return drel::create<Lines>(); }

void Lines::addPath(std::span<const Point> points, float width, Color color) {
    // Three points give two segments; a single point or none gives nothing.
    for (std::size_t i = 1; i < points.size(); ++i) segments_.push_back({points[i - 1], points[i], width, color});
}

void Lines::draw(Renderer& renderer, const Placement& placement) {
    for (const Segment& segment : segments_) {
        renderer.drawLine(segment.from, segment.to, segment.width, {placement.toWorld, segment.color, placement.alpha});
    }
}

}  // namespace drel
