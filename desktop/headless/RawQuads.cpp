/*
 * Draws textured quads with plain GL: the constructor builds a small shader program and a
 * one-colour texture, `add` gathers corners in memory, and `draw` sends the whole batch. A GL
 * context must be current from construction to destruction. The batch is kept after a draw, so it
 * can be drawn again.
 */
#include "desktop/headless/RawQuads.h"

#include <GLES2/gl2.h>

#include "engine/picture/Image.h"

namespace drel::desktop {

RawQuads::RawQuads(int textureSide) : program_(glCreateProgram()) {
    addShader(GL_VERTEX_SHADER, R"(attribute vec4 corner; varying vec2 texel;
        void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); texel = corner.zw; })");
    addShader(GL_FRAGMENT_SHADER, R"(precision highp float; uniform sampler2D picture; varying vec2 texel;
        void main() { gl_FragColor = texture2D(picture, texel); })");
    // A binding takes effect at the next link, so it has to come first; `draw` feeds attribute 0.
    glBindAttribLocation(program_, 0, "corner");
    glLinkProgram(program_);

    const Image picture(textureSide, textureSide, {100, 50, 20, 200});
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // GL's default filter wants mipmaps, and with level 0 alone the texture would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureSide, textureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.row(0));
}

RawQuads::~RawQuads() {
    glDeleteTextures(1, &texture_);
    glDeleteProgram(program_);
}

void RawQuads::add(const Rect& place, const Rect& texels) {
    // Two triangles that share a diagonal; `count` relies on six corners a quad.
    for (Point corner : {kBottomLeft, kBottomRight, kTopLeft, kTopLeft, kBottomRight, kTopRight}) {
        corners_.push_back({place.origin() + place.size().at(corner), texels.origin() + texels.size().at(corner)});
    }
}

void RawQuads::draw() const {
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnableVertexAttribArray(0);
    // This points into our own memory, so no array buffer may be bound, and a `Corner` must be
    // four packed floats.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), corners_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
    glFinish();
}

void RawQuads::addShader(unsigned kind, const char* source) const {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
    glDeleteShader(shader);
}

}  // namespace drel::desktop
