// The resting part of a frame, drawn once into a texture. Software GL spends nearly all of a frame filling pixels, and
// a dialog over a fully drawn screen filled the screen several times over in every frame.
//
// The frame is gathered, regrouped and rid of what is covered as ever, and compared as such with the one on the
// surface. Its resting part is everything gathered before the first quad that differs from the last frame gathered:
// the layers under a dialog that opens, a screen under its scrolling tip strip, or all of a frame that doesn't change
// but must be drawn whole again. Once that part fills a screen, the next frame that is sent draws it first, whole, and
// copies what it left on the surface into the texture before it draws the rest; from then on the texture, copied a
// texel to a pixel and unblended, stands in for it while it rests, and the frame draws only what comes after it. A
// quad that is gathered after another is drawn after it wherever they overlap, and regrouping only moves a quad past
// those that it doesn't touch, so the two parts may be drawn one after the other, and the pixels stay the same to the
// last bit. The texture is drawn again whenever its quads come out of the frame otherwise, even only in their
// filtering, which a later quad may have changed by joining their call.
#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>
#include <utility>

#include "engine/render/Quads.h"
#include "engine/render/Renderer.h"

namespace drel {

std::size_t Renderer::gpuBytes() const {
    const std::size_t under = under_.texture ? static_cast<std::size_t>(under_.size.width * under_.size.height) : 0;
    return textures_.bytes() + under * sizeof(Pixel);
}

// Before the frame is regrouped, while its quads are in the order in which they were gathered: whether the frame, if
// it is sent, may be sent with the texture in place of its first quads. A frame that copied a picture to the GPU, or
// already sent some of its quads for a full atlas, is sent as it comes; what the latter gathered refers to an atlas
// that has gone.
bool Renderer::standInForUnder() {
    underOfQuad_.clear();
    if (pass_ != Pass::screen) return false;
    const std::size_t resting = restingQuads();
    keepGathered();
    // What a frame that copies a picture to the GPU draws is left as it was: drawn whole, in full. A picture may take
    // the texture name of one that went, so the texture no longer holds what the quads show where one of them does.
    if (sent_ > 0 || (changed_ && resting < under_.quads)) under_.isDrawn = false;
    if (sent_ > 0 || changed_) return false;
    // The texture stands in for as much as it holds while that rests, until drawing it again would spare half a
    // screen more.
    std::size_t quads = resting;
    float screens = screensOf(resting);
    if (under_.isDrawn && under_.quads <= resting && screens < under_.screens + kUnderGrowsFrom) {
        quads = under_.quads;
        screens = under_.screens;
    }
    if (quads == 0 || screens < kUnderWorthFrom) return false;
    standing_ = {quads, screens};
    underOfQuad_.assign(frame_.quadCount(), 0);
    std::fill_n(underOfQuad_.begin(), quads, 1);
    return true;
}

// How many of the frame's first quads are as the last frame gathered them, none showing a picture copied to the GPU
// in this frame.
std::size_t Renderer::restingQuads() const {
    if (under_.viewport != frame_.viewport || frame_.atlasEpoch == 0 || under_.atlasEpoch != frame_.atlasEpoch) {
        return 0;
    }
    const std::size_t most = std::min(under_.states.size(), frame_.quadCount());
    std::size_t quad = 0;
    while (quad < most && under_.states[quad] == frame_.batches[frame_.batchOfQuad[quad]].state &&
           std::memcmp(&under_.vertices[quad * kCornersPerQuad], &frame_.vertices[quad * kCornersPerQuad],
                       kCornersPerQuad * sizeof(Vertex)) == 0 &&
           (uploaded_.empty() || !showsUpload(quad))) {
        ++quad;
    }
    return quad;
}

float Renderer::screensOf(std::size_t quads) const {
    float screens = 0;
    for (std::size_t quad = 0; quad < quads; ++quad) {
        const Rect bounds = frame_.quadBounds(quad);
        screens += bounds.width * bounds.height / (frame_.viewport.width * frame_.viewport.height);
    }
    return screens;
}

// A frame like the last is not copied again.
void Renderer::keepGathered() {
    const std::size_t quads = frame_.quadCount();
    if (under_.states.size() == quads && restingQuads() == quads) return;
    under_.viewport = frame_.viewport;
    under_.atlasEpoch = frame_.atlasEpoch;
    under_.vertices.assign(frame_.vertices.begin(), frame_.vertices.end());
    under_.states.clear();
    for (std::size_t quad = 0; quad < quads; ++quad)
        under_.states.push_back(frame_.batches[frame_.batchOfQuad[quad]].state);
}

// Whether the texture holds the quads that it stands in for as the frame, regrouped, sends them.
bool Renderer::drawnAsUnder() const {
    if (!under_.isDrawn || under_.size != viewport_.size() || under_.drawnEpoch != frame_.atlasEpoch) return false;
    std::size_t drawn = 0;
    for (std::size_t quad = 0; quad < frame_.quadCount(); ++quad) {
        if (!underOfQuad_[quad]) continue;
        if (drawn == under_.drawnStates.size() ||
            !(under_.drawnStates[drawn] == frame_.batches[frame_.batchOfQuad[quad]].state) ||
            std::memcmp(&under_.drawnVertices[drawn * kCornersPerQuad], &frame_.vertices[quad * kCornersPerQuad],
                        kCornersPerQuad * sizeof(Vertex)) != 0) {
            return false;
        }
        ++drawn;
    }
    return drawn == under_.drawnStates.size();
}

// At the viewport's size. Software GL prepares its first copy from the surface into a texture for tens of
// milliseconds: the first frame of a context, which prepares its programs too, makes the texture and copies a pixel.
void Renderer::makeUnderTexture() {
    const Size size = viewport_.size();
    if (under_.texture && under_.size == size) return;
    deleteUnderTexture();
    under_.size = size;
    glGenTextures(1, &under_.texture);
    glBindTexture(GL_TEXTURE_2D, under_.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLint>(viewport_.x), static_cast<GLint>(viewport_.y), 1, 1);
}

// Drawn whole, as the resting quads, then the rest: what the first part leaves on the surface is copied into the
// texture in between, so that the texture holds the very pixels that the surface had.
void Renderer::sendKeepingUnder() {
    const Size size = viewport_.size();
    makeUnderTexture();
    under_.drawnVertices.clear();
    under_.drawnStates.clear();
    for (std::size_t quad = 0; quad < frame_.quadCount(); ++quad) {
        if (!underOfQuad_[quad]) continue;
        const auto corners = frame_.vertices.begin() + static_cast<std::ptrdiff_t>(quad * kCornersPerQuad);
        under_.drawnVertices.insert(under_.drawnVertices.end(), corners, corners + kCornersPerQuad);
        under_.drawnStates.push_back(frame_.batches[frame_.batchOfQuad[quad]].state);
    }
    std::tie(under_.quads, under_.screens) = standing_;
    under_.drawnEpoch = frame_.atlasEpoch;

    redrawn_ = {Rect({}, size)};
    redrawnKnown_ = true;
    const std::size_t underBatches = partition(false);
    std::swap(frame_, spareFrame_);
    sendGathered(underBatches);
    glBindTexture(GL_TEXTURE_2D, under_.texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLint>(viewport_.x), static_cast<GLint>(viewport_.y),
                        static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height));
    under_.isDrawn = glGetError() == GL_NO_ERROR;
    sendGathered();
    std::swap(frame_, spareFrame_);
}

// The frame to send, in `spareFrame_`: the resting quads, or the texture in their place as one opaque
// quad over the viewport, then the frame's other quads; each in the frame's order, with its states, in as few calls
// as they allow. Gives how many batches the first part takes.
std::size_t Renderer::partition(bool withTexture) {
    Frame& parted = spareFrame_;
    parted.viewport = frame_.viewport;
    parted.batches.clear();
    parted.vertices.clear();
    parted.batchOfQuad.clear();
    std::size_t partFrom = 0;  // the first batch of the part being added, which shares none with the first part
    const auto add = [&](const BatchState& state, const Vertex* corners) {
        if (parted.batches.size() == partFrom || !(parted.batches.back().state == state) ||
            parted.batches.back().count == kQuadsPerCall * kCornersPerQuad) {
            parted.batches.push_back({state, parted.vertices.size(), 0});
        }
        parted.vertices.insert(parted.vertices.end(), corners, corners + kCornersPerQuad);
        parted.batches.back().count += kCornersPerQuad;
        parted.batchOfQuad.push_back(static_cast<std::uint32_t>(parted.batches.size() - 1));
    };
    const auto addPart = [&](bool under) {
        for (std::size_t quad = 0; quad < frame_.quadCount(); ++quad) {
            if (static_cast<bool>(underOfQuad_[quad]) != under) continue;
            add(frame_.batches[frame_.batchOfQuad[quad]].state, &frame_.vertices[quad * kCornersPerQuad]);
        }
    };
    if (withTexture) {
        constexpr Pixel kWhite{255, 255, 255, 255};
        std::array<Vertex, kCornersPerQuad> corners;
        auto corner = corners.begin();
        for (const float v : {0.0f, 1.0f}) {
            for (const float u : {0.0f, 1.0f}) *corner++ = {u * 2 - 1, v * 2 - 1, u, v, 0, kWhite};
        }
        add({under_.texture, nullptr, true, true, Rect({}, viewport_.size())}, corners.data());
    } else {
        addPart(true);
    }
    const std::size_t underBatches = partFrom = parted.batches.size();
    addPart(false);
    return underBatches;
}

void Renderer::deleteUnderTexture() {
    if (under_.texture) glDeleteTextures(1, &under_.texture);
    under_.texture = 0;
    under_.isDrawn = false;
}

}  // namespace drel
