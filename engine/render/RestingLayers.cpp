// The layers under the top one, drawn once into a texture while they rest. Software GL spends nearly all of a frame
// filling pixels, and a dialog over a fully drawn screen filled the screen several times over in every frame.
//
// The frame is gathered, regrouped and rid of what is covered as ever, and compared as such with the one on the
// surface. When the quads under the top layer have rested for a frame, the next frame that is sent draws them first,
// whole, and copies what they left on the surface into the texture before it draws the rest; from then on the
// texture, copied a texel to a pixel and unblended, stands in for them. Regrouping only moves a quad past those that
// it doesn't touch, so the two parts may be drawn one after the other, and the pixels stay the same to the last bit.
// The texture is drawn again whenever the quads under the top layer come out of the frame otherwise, even only in
// their filtering, which a quad of the top layer may have changed by joining their call.
#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "engine/render/Quads.h"
#include "engine/render/Renderer.h"

namespace drel {

std::size_t Renderer::gpuBytes() const {
    const std::size_t under = under_.texture ? static_cast<std::size_t>(under_.size.width * under_.size.height) : 0;
    return textures_.bytes() + under * sizeof(Pixel);
}

// Before the frame is regrouped, while its quads are in the order in which they were gathered: whether the frame, if
// it is sent, may be sent with the texture in their place. A frame that copied a picture to the GPU, or already sent
// some of its quads, is sent as it comes, and what it gathered under the top layer waits for the next frame to be
// found resting.
bool Renderer::standInForUnder() {
    const std::size_t quads = std::exchange(topFrom_, 0);
    underOfQuad_.clear();
    if (pass_ != Pass::screen) return false;
    if (quads == 0 || sent_ > 0 || changed_ || !restsUnder(quads)) {
        under_.isDrawn = false;
        keepUnder(sent_ == 0 ? quads : 0);
        return false;
    }
    if (under_.screens < kUnderWorthFrom) return false;
    underOfQuad_.assign(frame_.quadCount(), 0);
    std::fill_n(underOfQuad_.begin(), quads, 1);
    return true;
}

bool Renderer::restsUnder(std::size_t quads) const {
    if (under_.viewport != frame_.viewport || under_.states.size() != quads) return false;
    for (std::size_t quad = 0; quad < quads; ++quad) {
        if (!(under_.states[quad] == frame_.batches[frame_.batchOfQuad[quad]].state)) return false;
    }
    return std::memcmp(under_.vertices.data(), frame_.vertices.data(), quads * kCornersPerQuad * sizeof(Vertex)) == 0;
}

void Renderer::keepUnder(std::size_t quads) {
    under_.viewport = frame_.viewport;
    under_.vertices.assign(frame_.vertices.begin(),
                           frame_.vertices.begin() + static_cast<std::ptrdiff_t>(quads * kCornersPerQuad));
    under_.states.clear();
    under_.screens = 0;
    for (std::size_t quad = 0; quad < quads; ++quad) {
        under_.states.push_back(frame_.batches[frame_.batchOfQuad[quad]].state);
        const Rect bounds = frame_.quadBounds(quad);
        under_.screens += bounds.width * bounds.height / (frame_.viewport.width * frame_.viewport.height);
    }
}

// Whether the texture holds the quads under the top layer as the frame, regrouped, sends them.
bool Renderer::drawnAsUnder() const {
    if (!under_.isDrawn || under_.size != viewport_.size()) return false;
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

// Drawn whole, as the quads under the top layer, then the rest: what the first part leaves on the surface is copied
// into the texture in between, so that the texture holds the very pixels that the surface had.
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

// The frame to send, in `spareFrame_`: the quads under the top layer, or the texture in their place as one opaque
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
