/*
 * Builds GL programs on first use and points their vertex inputs at the caller's array. Each
 * program joins one shared vertex shader to a fragment source that follows common declarations.
 * Choosing a program looks it up by its shader's address, building it if absent, and then sets the
 * four attributes for the draw call that follows.
 */
#include "engine/render/Programs.h"

#include <GLES2/gl2.h>

#include <initializer_list>

#include "engine/base/Log.h"

namespace drel {
namespace {

// These values are the attribute locations bound in each program, so the same feeding code suits
// them all.
enum Attribute : GLuint { kPosition, kColor, kTexCoord, kGrey };

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute float a_grey;
varying vec4 v_color;
varying vec2 v_texCoord;
varying float v_grey;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_grey = a_grey;
})";

// Medium precision cannot tell the atlas's texels apart.
constexpr const char* kFragmentDeclarations = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
varying float v_grey;
)";

// Without the grey of the other, which software GL would work out for every pixel of every picture.
constexpr FragmentShader kStandardShader{R"(
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})"};

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion; it goes when its program does.
    glDeleteShader(shader);
}

// 0 when it doesn't compile or link.
GLuint buildProgram(const FragmentShader& shader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentDeclarations, shader.source});
    // Locations take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kGrey, "a_grey");
    glLinkProgram(program);

    // A shader that failed to compile also fails the link, so this one check covers both.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    char reason[512] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    logWarning("A shader doesn't build: %s", reason);
    glDeleteProgram(program);
    return 0;
}

void feed(Attribute attribute, int count, GLenum type, const void* first) {
    glEnableVertexAttribArray(attribute);
    // Colour bytes are normalized, so 255 reaches the shader as 1.0; floats pass unchanged.
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
}

}  // namespace

// The weights add up to 1, so white stays white, while pure red turns to 0.299 in each channel. A
// v_grey of 0 leaves the texel as it was.
const FragmentShader kGreyShader{R"(
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(texel.rgb, vec3(grey), v_grey), texel.a) * v_color;
})"};

void Programs::use(const FragmentShader* shader, const Vertex* vertices) {
    const GLuint custom = shader ? programFor(*shader) : 0;
    glUseProgram(custom ? custom : programFor(kStandardShader));
    feed(kPosition, 2, GL_FLOAT, &vertices->x);
    feed(kColor, 4, GL_UNSIGNED_BYTE, &vertices->color);
    feed(kTexCoord, 2, GL_FLOAT, &vertices->u);
    feed(kGrey, 1, GL_FLOAT, &vertices->grey);
}

unsigned Programs::programFor(const FragmentShader& shader) {
    // A new entry starts at 0. A failed build stays 0, so it is neither retried nor logged again
    // until the map is cleared.
    const auto [entry, isNew] = programs_.try_emplace(&shader);
    if (isNew) entry->second = buildProgram(shader);
    return entry->second;
}

// A program in use would live on until another replaced it.
void Programs::release() {
    glUseProgram(0);
    for (const auto& [shader, program] : programs_) {
        if (program != 0) glDeleteProgram(program);
    }
    forget();
}

}  // namespace drel
