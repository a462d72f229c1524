#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstring>

#include "engine/base/Lasting.h"
#include "engine/render/Quads.h"
#include "engine/scene/Node.h"

namespace drel {
namespace {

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
    solid_.opaque = solid_.area;
    // Both frames keep their room, so that a frame like the last allocates nothing.
    for (Frame* frame : {&frame_, &shown_}) {
        frame->vertices.reserve(kQuadsPerCall * kCornersPerQuad);
        frame->batchOfQuad.reserve(kQuadsPerCall);
    }
    for (int quad = 0; quad < kQuadsPerCall; ++quad) {
        for (int index : kQuadIndices) indices_.push_back(static_cast<std::uint16_t>(quad * kCornersPerQuad + index));
    }
}

// Bitwise, so that a coordinate that is not a number doesn't make every frame new.
bool Renderer::Frame::looksLike(const Frame& other) const {
    static_assert(sizeof(Vertex) == 5 * sizeof(float) + sizeof(Pixel), "vertices have no padding to compare");
    return viewport == other.viewport && atlasEpoch != 0 && atlasEpoch == other.atlasEpoch &&
           batches == other.batches && vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0;
}

bool Renderer::Frame::sameQuad(std::size_t quad, const Frame& other, std::size_t otherQuad) const {
    return batches[batchOfQuad[quad]].state == other.batches[other.batchOfQuad[otherQuad]].state &&
           std::memcmp(&vertices[quad * kCornersPerQuad], &other.vertices[otherQuad * kCornersPerQuad],
                       kCornersPerQuad * sizeof(Vertex)) == 0;
}

std::size_t Renderer::firstUnsentQuad() const {
    return sent_ < frame_.batches.size() ? frame_.batches[sent_].first / kCornersPerQuad : frame_.quadCount();
}

// A pixel more on each side than the corners reach, which keeps rounding on the safe side.
Rect Renderer::Frame::quadBounds(std::size_t quad) const {
    const Vertex* corner = &vertices[quad * kCornersPerQuad];
    float left = corner->x, right = corner->x, bottom = corner->y, top = corner->y;
    for (int index = 1; index < kCornersPerQuad; ++index) {
        left = std::min(left, corner[index].x);
        right = std::max(right, corner[index].x);
        bottom = std::min(bottom, corner[index].y);
        top = std::max(top, corner[index].y);
    }
    const auto toPixel = [](float position, float side) { return (position + 1) * side / 2; };
    const Point from(std::floor(toPixel(left, viewport.width)) - 1, std::floor(toPixel(bottom, viewport.height)) - 1);
    const Point to(std::ceil(toPixel(right, viewport.width)) + 1, std::ceil(toPixel(top, viewport.height)) + 1);
    return Rect(from, {to.x - from.x, to.y - from.y}).intersection(batches[batchOfQuad[quad]].state.clip);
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
    frame_.batchOfQuad.clear();
    sent_ = 0;
    cleared_ = false;
    redrawnKnown_ = false;
    changed_ = false;
    uploaded_.clear();
    if (pass != Pass::probe) textures_.collect();
    frame_.atlasEpoch = textures_.atlasEpoch();
}

// The frame is compared with the one on the surface as gathered; what is sent may have its resting part in a texture
// instead, which draws the same pixels.
bool Renderer::endFrame() {
    const bool standsIn = standInForUnder();
    regroup();
    hideCovered();
    if (pass_ == Pass::probe) return changed_ || !shown_.isValid || !frame_.looksLike(shown_);
    if (pass_ == Pass::screen && !changed_ && shown_.isValid && frame_.looksLike(shown_)) {
        changedRects_.clear();
        drewWhole_ = false;
        return false;
    }
    if (standsIn && drawnAsUnder()) {
        redrawn_ = changes();
        redrawnKnown_ = true;
        partition(true);
        std::swap(frame_, spareFrame_);
        sendGathered();
        std::swap(frame_, spareFrame_);
    } else if (standsIn) {
        sendKeepingUnder();
    } else {
        sendGathered();
    }
    glDisable(GL_SCISSOR_TEST);
    if (pass_ != Pass::screen) return true;
    changedRects_.clear();
    for (const Rect& rect : redrawn_) changedRects_.push_back({viewport_.origin() + rect.origin(), rect.size()});
    std::swap(frame_, shown_);
    shown_.isValid = true;
    return !redrawn_.empty();
}

void Renderer::setSurfaceKeepsFrame(bool keeps) {
    if (keeps != surfaceKeepsFrame_) forgetShownFrame();
    surfaceKeepsFrame_ = keeps;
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
    under_ = {};  // its texture went with the context
    forgetShownFrame();
}

void Renderer::releaseContext() {
    textures_.release();
    programs_.release();
    deleteUnderTexture();
    forgetShownFrame();
}

void Renderer::draw(const Bitmap& bitmap, const Rect& rect, const Placement& placement, const Style& style,
                    const Rect& part) {
    if (bitmap.isEmpty() || rect.isEmpty() || !(placement.alpha > 0)) return;
    const Transform toPixels = toPixels_ * placement.toWorld;
    if (!overlap(toPixels.bounds(rect), clips_.back()) || !makeResident(bitmap)) return;

    // A small opaque quad among blended ones is blended too: its own draw call would cost more than blending saves.
    const Pixel color = vertexColor(placement, style.blend);
    const Rect pixels = toPixels.bounds(rect);
    const bool canBeOpaque = color.a == kOpaque && !style.shader;
    const Quad whole{{rect.x, rect.right()}, {rect.y, rect.top()}, {part.x, part.right()}, {part.y, part.top()}};
    if (canBeOpaque && pixels.width * pixels.height >= kSmallestUnblended &&
        (bitmap.residence.opaque || bitmap.hasNoTransparentPixelIn(part))) {
        return addQuad(bitmap, whole, toPixels, style, color, true);
    }
    if (!canBeOpaque || !splitOpaqueCentre(bitmap, whole, toPixels, style, color)) {
        addQuad(bitmap, whole, toPixels, style, color, false);
    }
}

// A picture with an opaque centre is drawn as that centre, unblended, and the strips around it, blended. The five
// quads don't overlap, and an upright quad's cuts are the same lines in all of them, so every pixel is drawn once.
bool Renderer::splitOpaqueCentre(const Bitmap& bitmap, const Quad& quad, const Transform& toPixels, const Style& style,
                                 Pixel color) {
    if (toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0) return false;
    const Rect inside = bitmap.sampledOpaquely();
    const Span& shownAcross = quad.textureAcross;
    const Span& shownUp = quad.textureUp;
    if (inside.isEmpty() || !(shownAcross.from < shownAcross.to && shownUp.from < shownUp.to)) return false;
    // The cuts, as fractions of the quad.
    const auto cuts = [](Span texture, float from, float to) {
        const float side = texture.to - texture.from;
        return std::pair(std::max(0.0f, (from - texture.from) / side), std::min(1.0f, (to - texture.from) / side));
    };
    const auto [left, right] = cuts(shownAcross, inside.x, inside.right());
    const auto [bottom, top] = cuts(shownUp, inside.y, inside.top());
    if (!(left < right && bottom < top)) return false;
    const float centrePixels = std::abs(toPixels.xAxis.x * (quad.across.to - quad.across.from) * (right - left) *
                                        toPixels.yAxis.y * (quad.up.to - quad.up.from) * (top - bottom));
    if (!(centrePixels >= kSmallestSplit)) return false;

    const auto at = [](Span span, float fraction) {
        return fraction <= 0 ? span.from : fraction >= 1 ? span.to : span.from + (span.to - span.from) * fraction;
    };
    const auto piece = [&](Span place, Span texture, float from, float to) {
        return std::pair(Span{at(place, from), at(place, to)}, Span{at(texture, from), at(texture, to)});
    };
    // The centre first, which then waits only for what came before the picture, not for its own edges; the strips
    // below and above span the whole width, and the centre's row has one at each side.
    const struct {
        Span across;
        Span up;
        bool opaque;
    } kPieces[] = {
        {{left, right}, {bottom, top}, true}, {{0, 1}, {0, bottom}, false}, {{0, left}, {bottom, top}, false},
        {{right, 1}, {bottom, top}, false},   {{0, 1}, {top, 1}, false},
    };
    for (const auto& [across, up, opaque] : kPieces) {
        if (!(across.from < across.to) || !(up.from < up.to)) continue;
        const auto [placeAcross, textureAcross] = piece(quad.across, quad.textureAcross, across.from, across.to);
        const auto [placeUp, textureUp] = piece(quad.up, quad.textureUp, up.from, up.to);
        addQuad(bitmap, {placeAcross, placeUp, textureAcross, textureUp}, toPixels, style, color, opaque);
    }
    return true;
}

// Whether the quad copies its texels one to a pixel, each texel's centre on a pixel's: then filtering would read each
// texel alone, and reading the nearest gives the same picture for less. An upright quad of a texel to a pixel, moved
// by whole pixels (or flipped), is; within a thousandth of a pixel, filtering's weights are too small to show.
bool Renderer::landsOnPixels(const Bitmap& bitmap, const Quad& quad, const Transform& toPixels) {
    if (toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0) return false;
    const auto lands = [](float pixelFrom, float pixelTo, float texelFrom, float texelTo) {
        constexpr float kNearly = 1e-3f;
        const float pixels = pixelTo - pixelFrom;
        const float texels = texelTo - texelFrom;
        if (!(std::abs(std::abs(pixels) - std::abs(texels)) < kNearly) || !(std::abs(texels) >= 1)) return false;
        // A pixel's centre c lands on the texel at ±c + offset, whose centre that is when the offset is whole.
        const float offset = pixels * texels > 0 ? texelFrom - pixelFrom : texelFrom + pixelFrom;
        return std::abs(offset - std::round(offset)) < kNearly;
    };
    const float width = static_cast<float>(bitmap.area.width);
    const float height = static_cast<float>(bitmap.area.height);
    const Point from = toPixels.apply({quad.across.from, quad.up.from});
    const Point to = toPixels.apply({quad.across.to, quad.up.to});
    return lands(from.x, to.x, quad.textureAcross.from * width, quad.textureAcross.to * width) &&
           lands(from.y, to.y, quad.textureUp.from * height, quad.textureUp.to * height);
}

void Renderer::addQuad(const Bitmap& bitmap, const Quad& quad, const Transform& toPixels, const Style& style,
                       Pixel color, bool opaque) {
    std::array<Vertex, kCornersPerQuad> corners;
    const Rect& texels = bitmap.residence.coordinates;
    auto vertex = corners.begin();
    for (const bool isTop : {false, true}) {
        for (const bool isRight : {false, true}) {
            const Point pixel =
                toPixels.apply({isRight ? quad.across.to : quad.across.from, isTop ? quad.up.to : quad.up.from});
            const Point fraction(isRight ? quad.textureAcross.to : quad.textureAcross.from,
                                 isTop ? quad.textureUp.to : quad.textureUp.from);
            *vertex++ = {pixel.x * 2 / viewport_.width - 1,
                         pixel.y * 2 / viewport_.height - 1,
                         texels.x + texels.width * fraction.x,
                         texels.y + texels.height * (1 - fraction.y),
                         style.grey ? 1.0f : 0.0f,
                         color};
        }
    }

    const FragmentShader* shader = style.shader ? style.shader : style.grey ? &kGreyShader : nullptr;
    const BatchState state{textures_.textureOf(bitmap), shader, opaque, landsOnPixels(bitmap, quad, toPixels),
                           clips_.back()};
    std::vector<Batch>& batches = frame_.batches;
    const bool continues = batches.size() > sent_ && batches.back().state == state;

    // A plain fill laid over the same fill is one fill of both colours: a dim over a dim.
    if (continues && &bitmap == &solid_ && !style.shader && !style.grey && color.a < kOpaque && batches.back().count) {
        Vertex* last = &frame_.vertices[frame_.vertices.size() - kCornersPerQuad];
        const auto samePlace = [&] {
            for (int index = 0; index < kCornersPerQuad; ++index) {
                const Vertex& old = last[index];
                const Vertex& now = corners[index];
                if (old.x != now.x || old.y != now.y || old.u != now.u || old.v != now.v || old.grey != now.grey) {
                    return false;
                }
            }
            return true;
        };
        if (last->color.a < kOpaque && samePlace()) {
            const auto over = [&](std::uint8_t top, std::uint8_t under) {
                return static_cast<std::uint8_t>(top + (under * (kOpaque - color.a) + kOpaque / 2) / kOpaque);
            };
            const Pixel under = last->color;
            const Pixel both{over(color.r, under.r), over(color.g, under.g), over(color.b, under.b),
                             over(color.a, under.a)};
            for (int index = 0; index < kCornersPerQuad; ++index) last[index].color = both;
            ++counters_.quads;
            return;
        }
    }

    if (!continues || batches.back().count == kQuadsPerCall * kCornersPerQuad) {
        batches.push_back({state, frame_.vertices.size(), 0});
    }
    frame_.vertices.insert(frame_.vertices.end(), corners.begin(), corners.end());
    frame_.batchOfQuad.push_back(static_cast<std::uint32_t>(batches.size() - 1));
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
    if (!textures_.upload(bitmap)) {
        // The quads so far still need what the atlas holds now; they are sent as few calls as if they were the frame,
        // which is drawn whole, and so is the next.
        frame_.atlasEpoch = 0;
        regroup();
        hideCovered();
        sendGathered();
        textures_.clearAtlas();
        if (!textures_.upload(bitmap)) return false;
    }
    uploaded_.emplace_back(textures_.textureOf(bitmap), bitmap.residence.coordinates);
    return true;
}

// Texture coordinates run down, as the residence's do; their edges may touch a neighbour's border but not its place.
bool Renderer::showsUpload(std::size_t quad) const {
    const unsigned texture = frame_.batches[frame_.batchOfQuad[quad]].state.texture;
    const Vertex* corner = &frame_.vertices[quad * kCornersPerQuad];
    const auto [left, right] = std::minmax({corner[0].u, corner[1].u, corner[2].u, corner[3].u});
    const auto [upper, lower] = std::minmax({corner[0].v, corner[1].v, corner[2].v, corner[3].v});
    return std::ranges::any_of(uploaded_, [&](const std::pair<unsigned, Rect>& upload) {
        const auto& [uploadTexture, part] = upload;
        return uploadTexture == texture && left <= part.right() && part.x <= right && upper <= part.top() &&
               part.y <= lower;
    });
}

void Renderer::sendGathered(std::size_t until) {
    if (!cleared_) {
        cleared_ = true;
        if (!redrawnKnown_)
            redrawn_ = pass_ == Pass::screen ? changes() : std::vector<Rect>{Rect({}, viewport_.size())};
        const bool whole = redrawn_.size() == 1 && redrawn_.front() == Rect({}, viewport_.size());
        drewWhole_ = whole;
        glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
        glClearColor(0, 0, 0, clearAlpha_);
        if (whole) {
            glDisable(GL_SCISSOR_TEST);  // the letterbox's bars too
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glEnable(GL_SCISSOR_TEST);
        for (const Rect& rect : redrawn_) {
            if (whole) break;
            glScissor(viewport_.x + rect.x, viewport_.y + rect.y, rect.width, rect.height);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (pass_ == Pass::screen && !under_.texture) makeUnderTexture();
        float area = 0;
        for (const Rect& rect : redrawn_) area += rect.width * rect.height;
        counters_.redrawn = area / (viewport_.width * viewport_.height);
    }
    const bool whole = drewWhole_;
    for (; sent_ < std::min(until, frame_.batches.size()); ++sent_) {
        const Batch& batch = frame_.batches[sent_];
        if (!batch.state.opaque) counters_.blended += static_cast<int>(batch.count / kCornersPerQuad);
        for (const Rect& rect : redrawn_) {
            const Rect scissor = rect.intersection(batch.state.clip);
            if (scissor.isEmpty()) continue;
            if (whole) {
                send(batch, scissor, batch.count / kCornersPerQuad * std::size(kQuadIndices), indices_.data());
                continue;
            }
            // Only the quads that reach into the rectangle, which spares software GL the setting up of the rest.
            partIndices_.clear();
            const std::size_t firstQuad = batch.first / kCornersPerQuad;
            for (std::size_t quad = 0; quad < batch.count / kCornersPerQuad; ++quad) {
                if (frame_.quadBounds(firstQuad + quad).intersection(scissor).isEmpty()) continue;
                const std::uint16_t* pattern = &indices_[quad * std::size(kQuadIndices)];
                partIndices_.insert(partIndices_.end(), pattern, pattern + std::size(kQuadIndices));
            }
            if (!partIndices_.empty()) send(batch, scissor, partIndices_.size(), partIndices_.data());
        }
    }
}

void Renderer::send(const Batch& batch, const Rect& scissor, std::size_t indexCount, const std::uint16_t* indices,
                    const Vertex* vertices) {
    const BatchState& state = batch.state;
    programs_.use(state.shader, (vertices ? vertices : frame_.vertices.data()) + batch.first);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    const GLint filter = state.exact ? GL_NEAREST : GL_LINEAR;  // a texture keeps the last given; GL skips the same
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glScissor(viewport_.x + scissor.x, viewport_.y + scissor.y, scissor.width, scissor.height);
    if (state.opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, indices);
    ++counters_.drawCalls;
}

}  // namespace drel
