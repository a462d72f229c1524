// What the renderer does to a gathered frame before it sends it: it finds where the frame differs from the one on the
// surface, draws quads of one state together where nothing between them is in the way, and drops the quads that an
// opaque one paints over.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <tuple>

#include "engine/render/Quads.h"
#include "engine/render/Renderer.h"

namespace drel {
namespace {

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

}  // namespace

// The centres of the pixels that a quad may cover, within its clip.
Rect Renderer::Frame::pixelCentres(std::size_t quad, Size viewport) const {
    const Vertex* corner = &vertices[quad * kCornersPerQuad];
    const auto [left, right] = std::minmax({corner[0].x, corner[1].x, corner[2].x, corner[3].x});
    const auto [bottom, top] = std::minmax({corner[0].y, corner[1].y, corner[2].y, corner[3].y});
    const auto toPixel = [](float position, float side) { return (position + 1) * side / 2; };
    const Rect& clip = batches[batchOfQuad[quad]].state.clip;
    const Point from(std::max(std::floor(toPixel(left, viewport.width)), clip.x) + 0.5f,
                     std::max(std::floor(toPixel(bottom, viewport.height)), clip.y) + 0.5f);
    const Point to(std::min(std::ceil(toPixel(right, viewport.width)), clip.right()) - 0.5f,
                   std::min(std::ceil(toPixel(top, viewport.height)), clip.top()) - 0.5f);
    return Rect(from, {to.x - from.x, to.y - from.y});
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
    const std::size_t firstQuad = firstUnsentQuad();
    groups_.clear();
    groupOfQuad_.resize(count);
    nextInGroup_.resize(count);
    boxes_.resize(count);
    const int columns = std::max(1, static_cast<int>(std::ceil(viewport_.width / kCellSide)));
    const int rows = std::max(1, static_cast<int>(std::ceil(viewport_.height / kCellSide)));
    lastGroupIn_.assign(static_cast<std::size_t>(columns) * rows, 0);  // one more than the group's index; 0 for none

    // The cells that a box of pixels lies in, at least one; all of them for a box that is not a number.
    const auto cellsOf = [&](const Rect& box) {
        const auto cell = [](float pixel, int cells) {
            return std::clamp(static_cast<int>(std::clamp(pixel / kCellSide, 0.0f, 1.0f * cells)), 0, cells - 1);
        };
        // Copies: the minmax of two would give references to the edges' temporaries, gone before they are read.
        const auto [left, right] = std::minmax({box.x, box.right()});
        const auto [bottom, top] = std::minmax({box.y, box.top()});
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
    for (std::size_t quad = firstQuad; quad < count; ++quad) {
        const BatchState& state = frame_.batches[frame_.batchOfQuad[quad]].state;
        const Rect box = boxes_[quad] = frame_.pixelCentres(quad, viewport_.size());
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
    if (moved) reorderByGroups(firstQuad);
}

// The quads from `firstQuad` on again in the order of their groups, each group one batch after those sent.
void Renderer::reorderByGroups(std::size_t firstQuad) {
    const std::size_t count = frame_.quadCount();
    std::vector<Batch>& batches = spareBatches_;
    batches.assign(frame_.batches.begin(), frame_.batches.begin() + std::ptrdiff_t(sent_));
    std::size_t first = firstQuad;
    for (const Group& group : groups_) {
        batches.push_back({group.state, first * kCornersPerQuad, 0});
        first += group.count;
    }
    spareVertices_.resize(frame_.vertices.size());
    std::copy_n(frame_.vertices.begin(), firstQuad * kCornersPerQuad, spareVertices_.begin());
    spareUnder_.resize(underOfQuad_.size());
    for (std::size_t quad = firstQuad; quad < count; ++quad) {
        Batch& batch = batches[sent_ + groupOfQuad_[quad]];
        if (!underOfQuad_.empty()) spareUnder_[(batch.first + batch.count) / kCornersPerQuad] = underOfQuad_[quad];
        std::copy_n(&frame_.vertices[quad * kCornersPerQuad], kCornersPerQuad,
                    &spareVertices_[batch.first + batch.count]);
        batch.count += kCornersPerQuad;
    }
    std::swap(frame_.vertices, spareVertices_);
    std::swap(underOfQuad_, spareUnder_);
    std::swap(frame_.batches, batches);
    for (std::size_t batch = sent_, quad = firstQuad; batch < frame_.batches.size(); ++batch) {
        for (std::size_t corner = 0; corner < frame_.batches[batch].count; corner += kCornersPerQuad) {
            frame_.batchOfQuad[quad++] = static_cast<std::uint32_t>(batch);
        }
    }
}

// A quad that a later opaque, upright quad covers wholly would be painted over pixel for pixel: it isn't drawn. Only
// the largest covers are looked at, and only among the quads not sent yet.
void Renderer::hideCovered() {
    const std::size_t firstQuad = firstUnsentQuad();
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
    for (std::size_t quad = frame_.quadCount(); quad-- > firstQuad;) {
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
    batches.assign(frame.batches.begin(), frame.batches.begin() + std::ptrdiff_t(sent_));
    std::size_t kept = firstQuad;
    for (std::size_t quad = firstQuad; quad < frame.quadCount(); ++quad) {
        if (hidden[quad]) continue;
        const BatchState& state = frame.batches[frame.batchOfQuad[quad]].state;
        if (batches.size() == sent_ || batches.back().state != state ||
            batches.back().count == kQuadsPerCall * kCornersPerQuad) {
            batches.push_back({state, kept * kCornersPerQuad, 0});
        }
        std::copy_n(&frame.vertices[quad * kCornersPerQuad], kCornersPerQuad, &frame.vertices[kept * kCornersPerQuad]);
        if (!underOfQuad_.empty()) underOfQuad_[kept] = underOfQuad_[quad];
        frame.batchOfQuad[kept++] = static_cast<std::uint32_t>(batches.size() - 1);
        batches.back().count += kCornersPerQuad;
    }
    frame.vertices.resize(kept * kCornersPerQuad);
    frame.batchOfQuad.resize(kept);
    if (!underOfQuad_.empty()) underOfQuad_.resize(kept);
    std::swap(frame.batches, batches);
}

}  // namespace drel
