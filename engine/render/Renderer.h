// Draws what the nodes describe through OpenGL ES 2, gathering their quads into as few calls as it can.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Programs.h"
#include "engine/render/Style.h"
#include "engine/render/TextureStore.h"

namespace drel {

struct Placement;

struct FrameCounters {
    int drawCalls = 0;  // sent to GL: none for a frame that looks like the one on the surface
    int quads = 0;      // in the frame, sent or not
    int uploads = 0;    // bitmaps copied to the GPU
    int blended = 0;    // quads that are drawn over what is under them, rather than in its place
    float redrawn = 0;  // the share of the viewport that was drawn again
};

// GL is touched only between `beginFrame` and `endFrame`, and in `capture`: the game runs without a context as long
// as nothing is drawn. Only a change of clip, a very large picture or a custom shader starts a new draw call.
//
// A frame is gathered whole before any of it is sent, and is sent only if it differs from the one on the surface: in
// its viewport, its quads, their pictures and clips, or a picture copied to the GPU meanwhile. A frame in which
// nothing changed costs no GL at all, whatever the nodes did to arrive at the same quads.
//
// On a surface that keeps its pixels from one frame to the next, only the rectangles in which the two frames differ
// are drawn again: a scrolling line of text costs its strip, not the screen. Large quads that have no transparent
// pixel are drawn without blending, those that a later opaque quad hides wholly are not drawn at all, and a quad joins
// an earlier call of its kind when nothing drawn in between overlaps it, which leaves every pixel as it was.
class Renderer {
public:
    static constexpr Rect kWhole{0, 0, 1, 1};

    // The most rectangles that a frame's changes are drawn in; nearer ones are joined.
    static constexpr int kMostChangedRects = 4;

    Renderer();

    // Shows `world` in `viewport`, which is in pixels from the surface's bottom left, over black.
    void beginFrame(const Rect& viewport, const Rect& world);

    // True when the frame was sent to the surface; false when the surface already shows it.
    bool endFrame();

    // Whether what `paint` draws would differ from the frame on the surface. Touches no GL, so it may be asked
    // without a context; a picture that is not on the GPU yet counts as a difference.
    bool wouldChange(const Rect& viewport, const Rect& world, const std::function<void()>& paint);

    // The surface no longer shows the last frame sent (it was uncovered, resized, or is swapped whatever is drawn):
    // the next frame is sent in any case.
    void forgetShownFrame() { shown_.isValid = false; }

    // Whether the surface keeps its pixels after a swap (a pixel buffer, or a window whose swaps preserve them): then
    // only what changed is drawn again. Otherwise every frame sent is drawn whole.
    void setSurfaceKeepsFrame(bool keeps);
    bool surfaceKeepsFrame() const { return surfaceKeepsFrame_; }

    // What the last frame sent drew again, in pixels from the surface's bottom left: none when nothing was sent, the
    // whole surface when the frame was drawn whole. A host may swap with these as the damage.
    const std::vector<Rect>& changedRects() const { return changedRects_; }

    // Whether the last frame sent was drawn whole, the letterbox's bars with it.
    bool drewWhole() const { return drewWhole_; }

    // What `paint` draws of `world`, over nothing, at a pixel to a point. Call it between frames.
    // Gives nothing without a GL context, or for an absurd size.
    std::optional<Image> capture(const Rect& world, const std::function<void()>& paint);

    // Call when the GL context has been replaced. Everything is made again as it is next drawn.
    void contextLost();

    // Call before letting go of a GL context that lives on, as a relaunch in the same process does: deletes
    // everything that the renderer made in it.
    void releaseContext();

    // What the textures take on the GPU, the one that holds the resting part of the frame included.
    std::size_t gpuBytes() const;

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
        bool exact = false;  // each texel lands on one pixel, so it is read without filtering, which costs less
        Rect clip;

        bool operator==(const BatchState&) const = default;
    };

    // One draw call: its corners are `count` vertices of the frame's from `first` on.
    struct Batch {
        BatchState state;
        std::size_t first = 0;
        std::size_t count = 0;

        bool operator==(const Batch&) const = default;
    };

    struct Frame {
        Rect viewport;
        std::vector<Batch> batches;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> batchOfQuad;
        bool isValid = false;  // for the frame on the surface: it is still there
        // The start of the atlas that its quads' places in it refer to; 0 when the atlas started afresh during it.
        unsigned atlasEpoch = 0;

        bool looksLike(const Frame& other) const;
        bool sameQuad(std::size_t quad, const Frame& other, std::size_t otherQuad) const;

        // The pixels of the viewport that the quad may cover, within its clip.
        Rect quadBounds(std::size_t quad) const;
        // The centres of those pixels.
        Rect pixelCentres(std::size_t quad, Size viewport) const;
        std::size_t quadCount() const { return batchOfQuad.size(); }
    };

    // The pixels from `first` to `last`, both counted, along one side.
    struct PixelSpan {
        float first;
        float last;
    };

    // Pixels that an opaque quad paints over.
    struct Cover {
        PixelSpan across;
        PixelSpan up;
    };

    // How the frame being gathered will end.
    enum class Pass {
        screen,     // sent to the surface if it differs from the one there
        probe,      // compared only
        offscreen,  // sent in any case, into capture's target
    };

    // The edges of a quad along one side, in the node's points or in fractions of the bitmap.
    struct Span {
        float from;
        float to;
    };

    // A quad to draw: its place, and the part of the bitmap that it shows, from the bottom left.
    struct Quad {
        Span across;
        Span up;
        Span textureAcross;
        Span textureUp;
    };

    // The quads of the last frame gathered for the screen, and the texture that holds what the first of them draw
    // once they have rested for a frame: everything drawn before the first quad that changed.
    struct Under {
        Rect viewport;
        std::vector<Vertex> vertices;    // of the last frame gathered, in the order gathered
        std::vector<BatchState> states;  // each quad's
        unsigned texture = 0;
        Size size;  // of the texture
        bool isDrawn = false;
        std::size_t quads = 0;  // how many of the frame's first quads the texture was drawn from
        float screens = 0;      // how many times over they fill the viewport
        // What the texture was drawn from: the quads in the order and the states in which the frame sends them.
        std::vector<Vertex> drawnVertices;
        std::vector<BatchState> drawnStates;
        unsigned drawnEpoch = 0;  // the start of the atlas that they refer to
        unsigned atlasEpoch = 0;  // that the last frame gathered refers to
    };
    // Below this, the texture would save less than it costs to copy; a texture is drawn again for more of the frame
    // once that would spare half as much again.
    static constexpr float kUnderWorthFrom = 1;
    static constexpr float kUnderGrowsFrom = 0.5f;

    void begin(const Rect& viewport, const Rect& world, Pass pass, float clearAlpha);
    bool standInForUnder();
    std::size_t restingQuads() const;
    float screensOf(std::size_t quads) const;
    void keepGathered();
    bool drawnAsUnder() const;
    void makeUnderTexture();
    void sendKeepingUnder();
    std::size_t partition(bool withTexture);
    void deleteUnderTexture();
    bool makeResident(const Bitmap& bitmap);
    bool splitOpaqueCentre(const Bitmap& bitmap, const Quad& quad, const Transform& toPixels, const Style& style,
                           Pixel color);
    static bool landsOnPixels(const Bitmap& bitmap, const Quad& quad, const Transform& toPixels);
    void addQuad(const Bitmap& bitmap, const Quad& quad, const Transform& toPixels, const Style& style, Pixel color,
                 bool opaque);

    // In the viewport's pixels: where the frame being gathered differs from the one on the surface.
    std::vector<Rect> changes() const;
    // Whether the quad of the frame being gathered shows a picture copied to the GPU in this frame.
    bool showsUpload(std::size_t quad) const;
    // Both work on the quads not sent yet, which are all of the frame unless a full atlas forced some out early.
    std::size_t firstUnsentQuad() const;
    void regroup();
    void reorderByGroups(std::size_t firstQuad);
    void hideCovered();
    // The batches from the first not sent yet up to `until`.
    void sendGathered(std::size_t until = ~std::size_t(0));
    // From the frame's vertices, or from those given.
    void send(const Batch& batch, const Rect& scissor, std::size_t indexCount, const std::uint16_t* indices,
              const Vertex* vertices = nullptr);

    TextureStore textures_;
    Programs programs_;
    Bitmap solid_;
    Bitmap stroke_;

    Pass pass_ = Pass::screen;
    float clearAlpha_ = 1;
    Rect viewport_;
    Transform toPixels_;       // from the world to the viewport's pixels
    std::vector<Rect> clips_;  // in those pixels; the first is the whole viewport
    Frame frame_;              // being gathered
    Frame shown_;              // the last one sent to the surface
    std::size_t sent_ = 0;     // batches of this frame already sent, which a full atlas forces
    bool cleared_ = false;     // the target has been cleared for this frame
    bool changed_ = false;     // something outside the quads changed: a picture was copied to the GPU
    // Where pictures were copied to the GPU in this frame: a texture, and the part of it in its coordinates. A quad
    // that shows one of them doesn't rest, even where a quad of the last frame had its place and coordinates.
    std::vector<std::pair<unsigned, Rect>> uploaded_;
    bool surfaceKeepsFrame_ = false;
    bool drewWhole_ = false;
    std::vector<Rect> redrawn_;       // in the viewport's pixels, for the frame being sent
    std::vector<Rect> changedRects_;  // in the surface's pixels, for the last frame sent
    std::vector<std::uint16_t> indices_;
    std::vector<std::uint16_t> partIndices_;
    std::array<Cover, 8> covers_;
    std::vector<std::uint8_t> hidden_;
    std::vector<Batch> spareBatches_;

    // What `regroup` works with: the groups of quads of one state that may be drawn together, for each quad its
    // group, and for each cell of a coarse grid over the viewport the last group drawn into it, all kept between
    // frames so that a frame allocates nothing.
    static constexpr std::size_t kNoQuad = ~std::size_t(0);
    struct Group {
        BatchState state;
        Rect box;  // of the pixels that its quads may cover, as whole indices
        std::size_t count = 0;
        std::size_t first = kNoQuad;  // its quads, each linked to the next
        std::size_t last = kNoQuad;
    };
    std::vector<Group> groups_;
    std::vector<std::uint32_t> groupOfQuad_;
    std::vector<std::size_t> nextInGroup_;
    std::vector<Rect> boxes_;
    std::vector<std::uint32_t> lastGroupIn_;
    std::vector<Vertex> spareVertices_;
    FrameCounters counters_;

    Under under_;
    Frame spareFrame_;  // the frame being sent, with the texture in their place
    // For each quad of the frame being gathered, whether the texture stands in for it, while the frame may be sent
    // with the texture; empty otherwise. The passes over the frame move it with the quads.
    std::vector<std::uint8_t> underOfQuad_;
    std::vector<std::uint8_t> spareUnder_;
    std::pair<std::size_t, float>
        standing_;               // how many quads the texture stands in for in this frame, and their screens
    bool redrawnKnown_ = false;  // what changed was found before the frame was sent
};

Renderer& renderer();

}  // namespace drel
