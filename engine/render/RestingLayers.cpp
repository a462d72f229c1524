// The layers under the top one, drawn once into a texture while they rest. Software GL spends nearly all of a frame
// filling pixels, and a dialog over a fully drawn screen filled the screen several times over in every frame.
//
// Drawing the quads in the order gathered, into a texture of the viewport's size cleared as the surface is, leaves
// each of its texels as the quads would leave that pixel of the surface; the quads that come after see the same
// pixels when the texture is copied under them, a texel to a pixel, unblended. So the frame looks the same to the
// last bit, whichever way it is drawn.
#include <GLES2/gl2.h>

#include <cstring>
#include <utility>

#include "engine/base/Color.h"
#include "engine/render/Quads.h"
#include "engine/render/Renderer.h"

namespace drel {

std::size_t Renderer::gpuBytes() const {
    const std::size_t under = under_.texture ? static_cast<std::size_t>(under_.size.width * under_.size.height) : 0;
    return textures_.bytes() + under * sizeof(Pixel);
}

// Before the frame is regrouped, while its quads are in the order in which they were gathered: whether the frame, if
// it is sent, is to be sent with the texture in their place, which is then ready in `spareFrame_`. A frame that
// copied a picture to the GPU, or already sent some of its quads, is sent as it comes, and what it gathered under
// the top layer waits for the next frame to be found resting.
bool Renderer::standInForUnder() {
    const std::size_t quads = std::exchange(topFrom_, 0);
    if (pass_ != Pass::screen) return false;
    if (quads == 0 || sent_ > 0 || changed_ || !restsUnder(quads)) {
        under_.isDrawn = false;
        keepUnder(sent_ == 0 ? quads : 0);
        return false;
    }
    if (under_.screens < kUnderWorthFrom) return false;
    replaceUnder(quads);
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

// Into the texture, in the viewport's own pixels from its bottom left, from the quads kept, which are the frame's.
// False without a framebuffer to draw into.
bool Renderer::drawUnder() {
    const Size size = under_.size;
    GLint surface = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &surface);
    if (!under_.framebuffer) glGenFramebuffers(1, &under_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, under_.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, under_.texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        const Rect viewport = std::exchange(viewport_, Rect({}, size));
        glViewport(0, 0, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height));
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, clearAlpha_);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const int drawCalls = counters_.drawCalls;
        const std::size_t quads = under_.states.size();
        for (std::size_t first = 0, next = 0; first < quads; first = next) {
            const BatchState& state = under_.states[first];
            while (next < quads && next - first < kQuadsPerCall && under_.states[next] == state) ++next;
            const Rect scissor = state.clip.intersection(viewport_);
            if (scissor.isEmpty()) continue;
            send({state, first * kCornersPerQuad, (next - first) * kCornersPerQuad}, scissor,
                 (next - first) * std::size(kQuadIndices), indices_.data(), under_.vertices.data());
        }
        counters_.drawCalls = drawCalls;  // of the surface's frame only
        viewport_ = viewport;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface));
    return complete;
}

// The texture, made if need be, takes the place of the quads under the top layer, as one opaque quad over the
// viewport; the top layer's quads follow in their order, in as few calls as their states allow.
void Renderer::replaceUnder(std::size_t quads) {
    if (!under_.texture || under_.size != viewport_.size()) {
        deleteUnderTexture();
        under_.size = viewport_.size();
        glGenTextures(1, &under_.texture);
        glBindTexture(GL_TEXTURE_2D, under_.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(under_.size.width),
                     static_cast<GLsizei>(under_.size.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    Frame& replaced = spareFrame_;
    replaced.viewport = frame_.viewport;
    replaced.batches.clear();
    replaced.vertices.clear();
    replaced.batchOfQuad.clear();
    constexpr Pixel kWhite{255, 255, 255, 255};
    for (const float v : {0.0f, 1.0f}) {
        for (const float u : {0.0f, 1.0f}) replaced.vertices.push_back({u * 2 - 1, v * 2 - 1, u, v, 0, kWhite});
    }
    replaced.batches.push_back({{under_.texture, nullptr, true, true, Rect({}, viewport_.size())}, 0, kCornersPerQuad});
    replaced.batchOfQuad.push_back(0);
    for (std::size_t quad = quads; quad < frame_.quadCount(); ++quad) {
        const BatchState& state = frame_.batches[frame_.batchOfQuad[quad]].state;
        if (!(replaced.batches.back().state == state) ||
            replaced.batches.back().count == kQuadsPerCall * kCornersPerQuad) {
            replaced.batches.push_back({state, replaced.vertices.size(), 0});
        }
        const auto corners = frame_.vertices.begin() + static_cast<std::ptrdiff_t>(quad * kCornersPerQuad);
        replaced.vertices.insert(replaced.vertices.end(), corners, corners + kCornersPerQuad);
        replaced.batches.back().count += kCornersPerQuad;
        replaced.batchOfQuad.push_back(static_cast<std::uint32_t>(replaced.batches.size() - 1));
    }
}

void Renderer::deleteUnderTexture() {
    if (under_.texture) glDeleteTextures(1, &under_.texture);
    if (under_.framebuffer) glDeleteFramebuffers(1, &under_.framebuffer);
    under_.texture = 0;
    under_.framebuffer = 0;
    under_.isDrawn = false;
}

}  // namespace drel
