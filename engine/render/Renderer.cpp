#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "engine/base/Lasting.h"
#include "engine/scene/Node.h"

namespace drel {
namespace {

constexpr int kQuadsPerCall = 4096;
constexpr int kCornersPerQuad = 4;
constexpr int kQuadIndices[] = {0, 1, 2, 2, 1, 3};
constexpr Pixel kSolidWhite{255, 255, 255, 255};

// A line's cross-section is this many solid pixels between two clear ones, which smooth its edges.
constexpr int kStrokeCore = 3;

Image makeStroke() {
    Image image(1, kStrokeCore + 2);
    for (int y = 1; y <= kStrokeCore; ++y) *image.row(y) = kSolidWhite;
    return image;
}

Pixel vertexColor(const Placement& placement, Blend blend) {
    const float alpha = std::min(placement.alpha, 1.0f);
    const auto faded = [alpha](int channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5f); };
    return {faded(placement.tint.r), faded(placement.tint.g), faded(placement.tint.b),
            faded(blend == Blend::additive ? 0 : kOpaque)};
}

// False for coordinates that are not numbers.
bool overlap(const Rect& one, const Rect& other) {
    return one.x < other.right() && other.x < one.right() && one.y < other.top() && other.y < one.top() &&
           !other.isEmpty();
}

Rect roundedEdges(const Rect& rect) {
    const Point origin(std::round(rect.x), std::round(rect.y));
    return {origin, {std::round(rect.right()) - origin.x, std::round(rect.top()) - origin.y}};
}

// While it lives, drawing goes into a texture of the given size.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    ~OffscreenTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, previous_);
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }

    bool isComplete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

private:
    GLint previous_ = 0;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

}  // namespace

Renderer& renderer() { return lasting<Renderer>(); }

Renderer::Renderer() : solid_(Image(1, 1, kSolidWhite)), stroke_(makeStroke()) {
    // Both frames keep their room, so that a frame like the last allocates nothing.
    for (Frame* frame : {&frame_, &shown_}) frame->vertices.reserve(kQuadsPerCall * kCornersPerQuad);
    for (int quad = 0; quad < kQuadsPerCall; ++quad) {
        for (int index : kQuadIndices) indices_.push_back(static_cast<std::uint16_t>(quad * kCornersPerQuad + index));
    }
}

// Bitwise, so that a coordinate that is not a number doesn't make every frame new.
bool Renderer::Frame::looksLike(const Frame& other) const {
    static_assert(sizeof(Vertex) == 5 * sizeof(float) + sizeof(Pixel), "vertices have no padding to compare");
    return viewport == other.viewport && batches == other.batches && vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0;
}

void Renderer::beginFrame(const Rect& viewport, const Rect& world) { begin(viewport, world, Pass::screen, 1); }

void Renderer::begin(const Rect& viewport, const Rect& world, Pass pass, float clearAlpha) {
    pass_ = pass;
    clearAlpha_ = clearAlpha;
    counters_ = {};
    viewport_ = roundedEdges(viewport);

    // One scale for both directions keeps pixels square where rounding has changed the viewport's shape a little.
    const float scale = viewport.width / world.width;
    toPixels_ = {{scale, 0}, {0, scale}, world.origin() * -scale};
    clips_.assign(1, Rect({}, viewport_.size()));

    frame_.viewport = viewport_;
    frame_.batches.clear();
    frame_.vertices.clear();
    sent_ = 0;
    cleared_ = false;
    changed_ = false;
    if (pass != Pass::probe) textures_.collect();
}

bool Renderer::endFrame() {
    if (pass_ == Pass::probe) return changed_ || !shown_.isValid || !frame_.looksLike(shown_);
    if (pass_ == Pass::screen && !changed_ && shown_.isValid && frame_.looksLike(shown_)) return false;
    sendGathered();
    glDisable(GL_SCISSOR_TEST);
    if (pass_ == Pass::screen) {
        std::swap(frame_, shown_);
        shown_.isValid = true;
    }
    return true;
}

bool Renderer::wouldChange(const Rect& viewport, const Rect& world, const std::function<void()>& paint) {
    const FrameCounters counters = counters_;
    begin(viewport, world, Pass::probe, 1);
    paint();
    const bool changes = endFrame();
    counters_ = counters;
    return changes;
}

std::optional<Image> Renderer::capture(const Rect& world, const std::function<void()>& paint) {
    const auto isSane = [](float side) { return side >= 1 && side <= Image::kLongestSide; };
    if (!isSane(world.width) || !isSane(world.height) || !glGetString(GL_VERSION)) return std::nullopt;
    Image image(static_cast<int>(world.width), static_cast<int>(world.height));
    const OffscreenTarget target(image.width(), image.height());
    if (!target.isComplete()) return std::nullopt;

    const Size size(image.width(), image.height());
    begin({{}, size}, {world.origin(), size}, Pass::offscreen, 0);
    paint();
    endFrame();
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.row(0));
    image.flipVertically();
    return image;
}

void Renderer::contextLost() {
    textures_.forget();
    programs_.forget();
    forgetShownFrame();
}

void Renderer::releaseContext() {
    textures_.release();
    programs_.release();
    forgetShownFrame();
}

void Renderer::draw(const Bitmap& bitmap, const Rect& rect, const Placement& placement, const Style& style,
                    const Rect& part) {
    if (bitmap.isEmpty() || rect.isEmpty() || !(placement.alpha > 0)) return;
    const Transform toPixels = toPixels_ * placement.toWorld;
    if (!overlap(toPixels.bounds(rect), clips_.back()) || !makeResident(bitmap)) return;

    const Pixel color = vertexColor(placement, style.blend);
    const bool opaque = bitmap.residence.opaque && color.a == kOpaque && !style.shader;
    const BatchState state{textures_.textureOf(bitmap), style.shader, opaque, clips_.back()};
    std::vector<Batch>& batches = frame_.batches;
    if (batches.size() == sent_ || batches.back().state != state ||
        batches.back().count == kQuadsPerCall * kCornersPerQuad) {
        batches.push_back({state, frame_.vertices.size(), 0});
    }

    const Rect& texels = bitmap.residence.coordinates;
    for (Point corner : {kBottomLeft, kBottomRight, kTopLeft, kTopRight}) {
        const Point pixel = toPixels.apply(rect.origin() + rect.size().at(corner));
        const Point fraction = part.origin() + part.size().at(corner);
        frame_.vertices.push_back({pixel.x * 2 / viewport_.width - 1, pixel.y * 2 / viewport_.height - 1,
                                   texels.x + texels.width * fraction.x, texels.y + texels.height * (1 - fraction.y),
                                   style.grey ? 1.0f : 0.0f, color});
    }
    batches.back().count += kCornersPerQuad;
    ++counters_.quads;
}

void Renderer::fill(const Rect& rect, const Placement& placement) { draw(solid_, rect, placement); }

void Renderer::drawLine(Point from, Point to, float width, const Placement& placement) {
    const float length = (to - from).length();
    if (!(length > 0)) return;
    const Point along = (to - from) / length;
    Placement turned = placement;
    turned.toWorld = placement.toWorld * Transform{along, {-along.y, along.x}, from};
    const float softWidth = width * stroke_.area.height / kStrokeCore;
    draw(stroke_, {0, -softWidth / 2, length, softWidth}, turned);
}

void Renderer::pushClip(const Rect& rect) {
    clips_.push_back(roundedEdges(clips_.back().intersection(toPixels_.bounds(rect))));
}

void Renderer::popClip() { clips_.pop_back(); }

bool Renderer::canShow(const Rect& rect) const { return overlap(toPixels_.bounds(rect), clips_.back()); }

float Renderer::pixelsPerPoint(const Placement& placement) const {
    return toPixels_.xAxis.x * std::max(placement.toWorld.xAxis.length(), placement.toWorld.yAxis.length());
}

Placement Renderer::aligned(const Placement& placement, float density) const {
    const Transform toPixels = toPixels_ * placement.toWorld;
    const auto matches = [density](float scale) { return std::abs(std::abs(scale) - density) < 0.001f; };
    if (!matches(toPixels.xAxis.x) || !matches(toPixels.yAxis.y)) return placement;
    const Point nearest(std::floor(toPixels.origin.x + 0.5f), std::floor(toPixels.origin.y + 0.5f));
    Placement moved = placement;
    moved.toWorld.origin += (nearest - toPixels.origin) / toPixels_.xAxis.x;
    return moved;
}

// A probe copies nothing: a picture that is not on the GPU will change the frame anyway.
bool Renderer::makeResident(const Bitmap& bitmap) {
    if (textures_.holds(bitmap)) return true;
    changed_ = true;
    if (pass_ == Pass::probe) return false;
    ++counters_.uploads;
    if (textures_.upload(bitmap)) return true;
    sendGathered();  // the quads so far still need what the atlas holds now
    textures_.clearAtlas();
    return textures_.upload(bitmap);
}

void Renderer::sendGathered() {
    if (!cleared_) {
        cleared_ = true;
        glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, clearAlpha_);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    for (; sent_ < frame_.batches.size(); ++sent_) send(frame_.batches[sent_]);
}

void Renderer::send(const Batch& batch) {
    const BatchState& state = batch.state;
    programs_.use(state.shader, frame_.vertices.data() + batch.first);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glScissor(viewport_.x + state.clip.x, viewport_.y + state.clip.y, state.clip.width, state.clip.height);
    if (state.opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    const std::size_t indexCount = batch.count / kCornersPerQuad * std::size(kQuadIndices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, indices_.data());
    ++counters_.drawCalls;
}

}  // namespace drel
