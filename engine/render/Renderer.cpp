#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstring>
#include <span>
#include <tuple>

#include "engine/base/Lasting.h"
#include "engine/scene/Node.h"

namespace drel {
namespace {

constexpr int kQuadsPerCall = 4096;
constexpr float kSmallestUnblended = 64 * 64;  // pixels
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

Rect joined(const Rect& one, const Rect& other) {
    const Point origin(std::min(one.x, other.x), std::min(one.y, other.y));
    return {origin, {std::max(one.right(), other.right()) - origin.x, std::max(one.top(), other.top()) - origin.y}};
}

// Joins rectangles until no two overlap, since a pixel drawn in two would be blended twice, and no more than `most`
// are left: first those that overlap, then the two that grow least by it.
void joinNearest(std::vector<Rect>& rects, std::size_t most) {
    const auto growth = [](const Rect& one, const Rect& other) {
        const Rect both = joined(one, other);
        return both.width * both.height - one.width * one.height - other.width * other.height;
    };
    while (rects.size() > 1) {
        std::size_t first = 0;
        std::size_t second = 1;
        float least = growth(rects[0], rects[1]);
        bool overlapping = false;
        for (std::size_t i = 0; i < rects.size() && !overlapping; ++i) {
            for (std::size_t j = i + 1; j < rects.size() && !overlapping; ++j) {
                overlapping = !rects[i].intersection(rects[j]).isEmpty();
                const float grows = growth(rects[i], rects[j]);
                if (overlapping || grows < least) std::tie(least, first, second) = std::tuple(grows, i, j);
            }
        }
        if (rects.size() <= most && !overlapping) return;
        rects[first] = joined(rects[first], rects[second]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
    }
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
    return viewport == other.viewport && batches == other.batches && vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0;
}

bool Renderer::Frame::sameQuad(std::size_t quad, const Frame& other, std::size_t otherQuad) const {
    return batches[batchOfQuad[quad]].state == other.batches[other.batchOfQuad[otherQuad]].state &&
           std::memcmp(&vertices[quad * kCornersPerQuad], &other.vertices[otherQuad * kCornersPerQuad],
                       kCornersPerQuad * sizeof(Vertex)) == 0;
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
    changed_ = false;
    if (pass != Pass::probe) textures_.collect();
}

bool Renderer::endFrame() {
    if (sent_ == 0) {
        regroup();
        hideCovered();
    }
    if (pass_ == Pass::probe) return changed_ || !shown_.isValid || !frame_.looksLike(shown_);
    if (pass_ == Pass::screen && !changed_ && shown_.isValid && frame_.looksLike(shown_)) {
        changedRects_.clear();
        drewWhole_ = false;
        return false;
    }
    sendGathered();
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
    if (!(centrePixels >= kSmallestUnblended)) return false;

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
    if (textures_.upload(bitmap)) return true;
    sendGathered();  // the quads so far still need what the atlas holds now
    textures_.clearAtlas();
    return textures_.upload(bitmap);
}

// Quads are matched in order, each with the first like it within a short look ahead; those left over on either side
// are what changed. Any matching in order will do, since a pixel outside the leftovers is covered by the same quads,
// in the same order, in both frames; a closer matching only makes the rectangles smaller.
std::vector<Rect> Renderer::changes() const {
    const Rect whole({}, viewport_.size());
    if (!surfaceKeepsFrame_ || !shown_.isValid || changed_ || shown_.viewport != frame_.viewport) return {whole};

    constexpr std::size_t kLookAhead = 48;
    std::vector<Rect> rects;
    const auto add = [&rects](const Rect& bounds) {
        if (bounds.isEmpty()) return;
        for (Rect& rect : rects) {
            if (!rect.intersection(bounds).isEmpty()) {
                rect = joined(rect, bounds);
                return;
            }
        }
        rects.push_back(bounds);
        if (rects.size() > 2 * kMostChangedRects) joinNearest(rects, kMostChangedRects);
    };
    const std::size_t oldCount = shown_.quadCount();
    const std::size_t newCount = frame_.quadCount();
    std::size_t old = 0;
    std::size_t now = 0;
    while (old < oldCount && now < newCount) {
        if (shown_.sameQuad(old, frame_, now)) {
            ++old;
            ++now;
            continue;
        }
        std::size_t skip = 1;
        for (; skip <= kLookAhead; ++skip) {
            if (now + skip < newCount && shown_.sameQuad(old, frame_, now + skip)) {
                for (std::size_t added = now; added < now + skip; ++added) add(frame_.quadBounds(added));
                now += skip;
                break;
            }
            if (old + skip < oldCount && shown_.sameQuad(old + skip, frame_, now)) {
                for (std::size_t gone = old; gone < old + skip; ++gone) add(shown_.quadBounds(gone));
                old += skip;
                break;
            }
        }
        if (skip > kLookAhead) {
            add(shown_.quadBounds(old++));
            add(frame_.quadBounds(now++));
        }
    }
    for (; old < oldCount; ++old) add(shown_.quadBounds(old));
    for (; now < newCount; ++now) add(frame_.quadBounds(now));
    joinNearest(rects, kMostChangedRects);
    for (Rect& rect : rects) rect = rect.intersection(whole);
    std::erase_if(rects, [](const Rect& rect) { return rect.isEmpty(); });

    // Each rectangle costs a draw call for every batch: where they are much of the screen anyway, or their union
    // little more, they are drawn as one.
    constexpr float kLargeShare = 0.4f;
    constexpr float kLittleMore = 1.5f;
    const auto area = [](const Rect& rect) { return rect.width * rect.height; };
    float sum = 0;
    Rect all = rects.empty() ? Rect() : rects.front();
    for (const Rect& rect : rects) {
        sum += area(rect);
        all = joined(all, rect);
    }
    if (rects.size() > 1 && (sum > kLargeShare * area(whole) || area(all) <= kLittleMore * sum)) rects.assign(1, all);
    return rects;
}

// A quad joins an earlier group of quads of its state when nothing drawn between that group and it reaches into its
// box: drawing it sooner then changes no pixel. So an opaque picture among blended ones, or a label among pictures of
// another shader, costs no draw call of its own as long as it doesn't overlap what lies between. A coarse grid over
// the viewport holds for each cell the last group that drew into it; where that is in the way, the boxes of the quads
// of the few small groups between are looked at one by one. Whether texels land on pixels doesn't part a group: a
// group is drawn so only when all its quads are.
void Renderer::regroup() {
    constexpr int kCellSide = 16;  // pixels
    constexpr std::size_t kLookBack = 8;
    constexpr std::size_t kQuadsLookedAt = 32;  // in a group whose box overlaps, before it counts as in the way
    const std::size_t count = frame_.quadCount();
    groups_.clear();
    groupOfQuad_.resize(count);
    nextInGroup_.resize(count);
    boxes_.resize(count);
    const int columns = std::max(1, static_cast<int>(std::ceil(viewport_.width / kCellSide)));
    const int rows = std::max(1, static_cast<int>(std::ceil(viewport_.height / kCellSide)));
    lastGroupIn_.assign(static_cast<std::size_t>(columns) * rows, 0);  // one more than the group's index; 0 for none

    // The centres of the pixels that a quad may cover, within its clip.
    const auto pixelsOf = [this](std::size_t quad) {
        const Vertex* corner = &frame_.vertices[quad * kCornersPerQuad];
        const auto [left, right] = std::minmax({corner[0].x, corner[1].x, corner[2].x, corner[3].x});
        const auto [bottom, top] = std::minmax({corner[0].y, corner[1].y, corner[2].y, corner[3].y});
        const auto toPixel = [](float position, float side) { return (position + 1) * side / 2; };
        const Rect& clip = frame_.batches[frame_.batchOfQuad[quad]].state.clip;
        const Point from(std::max(std::floor(toPixel(left, viewport_.width)), clip.x) + 0.5f,
                         std::max(std::floor(toPixel(bottom, viewport_.height)), clip.y) + 0.5f);
        const Point to(std::min(std::ceil(toPixel(right, viewport_.width)), clip.right()) - 0.5f,
                       std::min(std::ceil(toPixel(top, viewport_.height)), clip.top()) - 0.5f);
        return Rect(from, {to.x - from.x, to.y - from.y});
    };
    // The cells that those pixels lie in, at least one; all of them for a box that is not a number.
    const auto cellsOf = [&](const Rect& box) {
        const auto cell = [](float pixel, int cells) {
            return std::clamp(static_cast<int>(std::clamp(pixel / kCellSide, 0.0f, 1.0f * cells)), 0, cells - 1);
        };
        const auto [left, right] = std::minmax(box.x, box.right());
        const auto [bottom, top] = std::minmax(box.y, box.top());
        const bool isNumber = left == left && right == right && bottom == bottom && top == top;
        if (!isNumber) return std::array{0, columns - 1, 0, rows - 1};
        return std::array{cell(left, columns), cell(right, columns), cell(bottom, rows), cell(top, rows)};
    };
    const auto meet = [](const Rect& one, const Rect& other) {
        return one.x <= other.right() && other.x <= one.right() && one.y <= other.top() && other.y <= one.top() &&
               one.width >= 0 && one.height >= 0 && other.width >= 0 && other.height >= 0;
    };
    const auto inTheWay = [&](const Group& group, const Rect& box) {
        if (!meet(group.box, box)) return false;
        if (group.count > kQuadsLookedAt) return true;
        for (std::size_t quad = group.first; quad != kNoQuad; quad = nextInGroup_[quad]) {
            if (meet(boxes_[quad], box)) return true;
        }
        return false;
    };
    const auto alike = [](const BatchState& one, const BatchState& other) {
        return one.texture == other.texture && one.shader == other.shader && one.opaque == other.opaque &&
               one.clip == other.clip;
    };

    bool moved = false;
    for (std::size_t quad = 0; quad < count; ++quad) {
        const BatchState& state = frame_.batches[frame_.batchOfQuad[quad]].state;
        const Rect box = boxes_[quad] = pixelsOf(quad);
        nextInGroup_[quad] = kNoQuad;
        const auto [fromColumn, toColumn, fromRow, toRow] = cellsOf(box);
        std::size_t after = 0;  // one more than the last group that drew into those cells
        for (int row = fromRow; row <= toRow; ++row) {
            const std::uint32_t* cells = &lastGroupIn_[static_cast<std::size_t>(row) * columns];
            after = std::max<std::size_t>(after, *std::max_element(cells + fromColumn, cells + toColumn + 1));
        }
        std::size_t chosen = groups_.size();
        for (std::size_t group = groups_.size(); group-- > 0;) {
            if (!alike(groups_[group].state, state) || groups_[group].count >= kQuadsPerCall) continue;
            const bool clear =
                group + 1 >= after || (groups_.size() - group <= kLookBack &&
                                       std::none_of(groups_.begin() + std::ptrdiff_t(group) + 1, groups_.end(),
                                                    [&](const Group& between) { return inTheWay(between, box); }));
            if (clear) chosen = group;
            break;
        }
        if (chosen == groups_.size()) {
            groups_.push_back({state, box, 0, quad, quad});
        } else {
            Group& group = groups_[chosen];
            moved = moved || chosen + 1 != groups_.size() || group.state.exact != state.exact;
            group.state.exact = group.state.exact && state.exact;
            group.box = joined(group.box, box);
            nextInGroup_[group.last] = quad;
            group.last = quad;
        }
        ++groups_[chosen].count;
        groupOfQuad_[quad] = static_cast<std::uint32_t>(chosen);
        const auto mark = static_cast<std::uint32_t>(chosen + 1);
        for (int row = fromRow; row <= toRow; ++row) {
            std::uint32_t* cells = &lastGroupIn_[static_cast<std::size_t>(row) * columns];
            for (int column = fromColumn; column <= toColumn; ++column) cells[column] = std::max(cells[column], mark);
        }
    }
    if (!moved) return;

    // The quads again in the order of their groups, each group one batch.
    std::vector<Batch>& batches = spareBatches_;
    batches.clear();
    std::size_t first = 0;
    for (const Group& group : groups_) {
        batches.push_back({group.state, first * kCornersPerQuad, 0});
        first += group.count;
    }
    spareVertices_.resize(frame_.vertices.size());
    for (std::size_t quad = 0; quad < count; ++quad) {
        Batch& batch = batches[groupOfQuad_[quad]];
        std::copy_n(&frame_.vertices[quad * kCornersPerQuad], kCornersPerQuad,
                    &spareVertices_[batch.first + batch.count]);
        batch.count += kCornersPerQuad;
    }
    std::swap(frame_.vertices, spareVertices_);
    std::swap(frame_.batches, batches);
    for (std::size_t batch = 0, quad = 0; batch < frame_.batches.size(); ++batch) {
        for (std::size_t corner = 0; corner < frame_.batches[batch].count; corner += kCornersPerQuad) {
            frame_.batchOfQuad[quad++] = static_cast<std::uint32_t>(batch);
        }
    }
}

// A quad that a later opaque, upright quad covers wholly would be painted over pixel for pixel: it isn't drawn. Only
// the largest covers are looked at, and only before anything of the frame has been sent.
void Renderer::hideCovered() {
    constexpr float kSmallestCover = kSmallestUnblended;
    // The pixels whose centres lie on or inside the edges, and those whose centres lie inside them by some margin.
    const auto touched = [](float from, float to) { return PixelSpan{std::ceil(from - 0.5f), std::floor(to - 0.5f)}; };
    const auto filled = [](float from, float to) {
        return PixelSpan{std::floor(from - 0.5f) + 1, std::ceil(to - 0.5f) - 1};
    };
    std::size_t coverCount = 0;
    const auto covers = [&] { return std::span(covers_.data(), coverCount); };
    std::vector<std::uint8_t>& hidden = hidden_;
    hidden.assign(frame_.quadCount(), false);
    bool anyHidden = false;
    const auto toPixel = [](float position, float side) { return (position + 1) * side / 2; };
    for (std::size_t quad = frame_.quadCount(); quad-- > 0;) {
        const Vertex* corner = &frame_.vertices[quad * kCornersPerQuad];
        const Rect& clip = frame_.batches[frame_.batchOfQuad[quad]].state.clip;
        const auto [left, right] = std::minmax({corner[0].x, corner[1].x, corner[2].x, corner[3].x});
        const auto [bottom, top] = std::minmax({corner[0].y, corner[1].y, corner[2].y, corner[3].y});
        const Rect box = Rect(Point(toPixel(left, viewport_.width), toPixel(bottom, viewport_.height)),
                              Size(toPixel(right, viewport_.width) - toPixel(left, viewport_.width),
                                   toPixel(top, viewport_.height) - toPixel(bottom, viewport_.height)));
        const PixelSpan across = touched(std::max(box.x, clip.x), std::min(box.right(), clip.right()));
        const PixelSpan up = touched(std::max(box.y, clip.y), std::min(box.top(), clip.top()));
        const bool isCovered = std::ranges::any_of(covers(), [&](const Cover& cover) {
            return across.first >= cover.across.first && across.last <= cover.across.last &&
                   up.first >= cover.up.first && up.last <= cover.up.last;
        });
        if (isCovered) {
            hidden[quad] = anyHidden = true;
            continue;
        }
        const bool upright = corner[0].y == corner[1].y && corner[2].y == corner[3].y && corner[0].x == corner[2].x &&
                             corner[1].x == corner[3].x && corner[0].x < corner[1].x && corner[0].y < corner[2].y;
        if (!frame_.batches[frame_.batchOfQuad[quad]].state.opaque || !upright) continue;
        const Cover cover{filled(std::max(box.x, clip.x), std::min(box.right(), clip.right())),
                          filled(std::max(box.y, clip.y), std::min(box.top(), clip.top()))};
        const float area = (cover.across.last - cover.across.first + 1) * (cover.up.last - cover.up.first + 1);
        if (area < kSmallestCover || cover.across.last < cover.across.first || cover.up.last < cover.up.first) continue;
        if (coverCount < covers_.size()) covers_[coverCount++] = cover;
    }
    if (!anyHidden) return;

    // The frame again without them, its batches joined where nothing is left between them.
    Frame& frame = frame_;
    std::vector<Batch>& batches = spareBatches_;
    batches.clear();
    std::size_t kept = 0;
    for (std::size_t quad = 0; quad < frame.quadCount(); ++quad) {
        if (hidden[quad]) continue;
        const BatchState& state = frame.batches[frame.batchOfQuad[quad]].state;
        if (batches.empty() || batches.back().state != state ||
            batches.back().count == kQuadsPerCall * kCornersPerQuad) {
            batches.push_back({state, kept * kCornersPerQuad, 0});
        }
        std::copy_n(&frame.vertices[quad * kCornersPerQuad], kCornersPerQuad, &frame.vertices[kept * kCornersPerQuad]);
        frame.batchOfQuad[kept++] = static_cast<std::uint32_t>(batches.size() - 1);
        batches.back().count += kCornersPerQuad;
    }
    frame.vertices.resize(kept * kCornersPerQuad);
    frame.batchOfQuad.resize(kept);
    std::swap(frame.batches, batches);
}

void Renderer::sendGathered() {
    if (!cleared_) {
        cleared_ = true;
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
        float area = 0;
        for (const Rect& rect : redrawn_) area += rect.width * rect.height;
        counters_.redrawn = area / (viewport_.width * viewport_.height);
    }
    const bool whole = drewWhole_;
    for (; sent_ < frame_.batches.size(); ++sent_) {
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

void Renderer::send(const Batch& batch, const Rect& scissor, std::size_t indexCount, const std::uint16_t* indices) {
    const BatchState& state = batch.state;
    programs_.use(state.shader, frame_.vertices.data() + batch.first);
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
