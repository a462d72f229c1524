// Draws what the nodes describe through OpenGL ES 2, gathering their quads into as few calls as it can.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Programs.h"
#include "engine/render/Style.h"
#include "engine/render/TextureStore.h"

namespace drel {

struct Placement;

struct FrameCounters {
    int drawCalls = 0;
    int quads = 0;
    int uploads = 0;  // bitmaps copied to the GPU
};

// GL is touched only between `beginFrame` and `endFrame`, and in `capture`: the game runs without a context as long
// as nothing is drawn. Only a change of clip, a very large picture or a custom shader starts a new draw call.
class Renderer {
public:
    static constexpr Rect kWhole{0, 0, 1, 1};

    Renderer();

    // Clears the surface to black and shows `world` in `viewport`, which is in pixels from the surface's bottom left.
    void beginFrame(const Rect& viewport, const Rect& world);
    void endFrame();

    // What `paint` draws of `world`, over nothing, at a pixel to a point. Call it between frames.
    // Gives nothing without a GL context, or for an absurd size.
    std::optional<Image> capture(const Rect& world, const std::function<void()>& paint);

    // Call when the GL context has been replaced. Everything is made again as it is next drawn.
    void contextLost();

    // Of the frame being drawn, or else the last one.
    const FrameCounters& counters() const { return counters_; }

    // Stretches the bitmap over `rect`, in the node's own points. `part` is in fractions from its bottom left.
    void draw(const Bitmap& bitmap, const Rect& rect, const Placement& placement, const Style& style = {},
              const Rect& part = kWhole);

    // Both in the placement's tint.
    void fill(const Rect& rect, const Placement& placement);
    void drawLine(Point from, Point to, float width, const Placement& placement);

    // Until the matching `popClip`, nothing is drawn outside this rectangle of the world, or outside earlier ones.
    void pushClip(const Rect& rect);
    void popClip();

    // Whether anything inside this rectangle of the world could be seen.
    bool canShow(const Rect& rect) const;

    // How many pixels a point of the placed node covers.
    float pixelsPerPoint(const Placement& placement) const;

    // The placement, moved onto the nearest whole pixel if that lets a bitmap with `density` pixels to a point be
    // copied without blur.
    Placement aligned(const Placement& placement, float density = 1) const;

private:
    // What the quads of one draw call share.
    struct BatchState {
        unsigned texture = 0;
        const FragmentShader* shader = nullptr;
        bool opaque = false;
        Rect clip;

        bool operator==(const BatchState&) const = default;
    };

    void begin(const Rect& viewport, const Rect& world, float clearAlpha);
    bool makeResident(const Bitmap& bitmap);
    void flush();

    TextureStore textures_;
    Programs programs_;
    Bitmap solid_;
    Bitmap stroke_;

    Rect viewport_;
    Transform toPixels_;       // from the world to the viewport's pixels
    std::vector<Rect> clips_;  // in those pixels; the first is the whole viewport
    BatchState batch_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    FrameCounters counters_;
};

Renderer& renderer();

}  // namespace drel
