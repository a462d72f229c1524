/*
 * Opens an EGL display without a window system, makes a pixel buffer with an OpenGL ES 2 context,
 * and reads its pixels back for inspection or a PNG. The display is opened on first use and shared
 * by all surfaces. Pixels stay in GL's order, bottom row first, until the PNG is written.
 */
#include "desktop/headless/OffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <png.h>

#include <filesystem>

#include "engine/base/Log.h"

namespace drel::desktop {
namespace {

constexpr int kChannels = 4;

// Never terminated: unloading the driver would only hide its symbols from the leak checker.
EGLDisplay display() {
    // A static local runs this once, and a failure is kept as well.
    static const EGLDisplay opened = [] {
        EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        return eglInitialize(display, nullptr, nullptr) ? display : EGL_NO_DISPLAY;
    }();
    return opened;
}

EGLConfig chooseConfig() {
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display(), wanted, &config, 1, &count);
    // Still null when no config matches.
    return config;
}

}  // namespace

Color Snapshot::at(int x, int y) const {
    // At a width of 10, the pixel (2, 3) starts at byte (3 * 10 + 2) * 4 = 128. x has to be below
    // the width, or the index runs on into the next row.
    const std::size_t start = (static_cast<std::size_t>(y) * width + x) * kChannels;
    return {rgba.at(start), rgba.at(start + 1), rgba.at(start + 2)};
}

bool Snapshot::savePng(const std::string& path) const {
    // An error is dropped here because a folder that is really missing makes the write below fail.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    // A screen is opaque, whatever blending has left in the alpha channel.
    std::vector<std::uint8_t> opaque = rgba;
    std::uint8_t* const end = opaque.data() + opaque.size();
    for (std::uint8_t* pixel = opaque.data(); pixel != end; pixel += kChannels) pixel[3] = kOpaque;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A negative stride tells libpng that the rows lie bottom up, so the picture comes out upright
    // while the pointer stays at the buffer's start.
    const int bottomUpStride = -width * kChannels;
    return png_image_write_to_file(&image, path.c_str(), 0, opaque.data(), bottomUpStride, nullptr) != 0;
}

Snapshot takeSnapshot(int width, int height) {
    Snapshot snapshot{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
    // Four bytes a pixel make every row a multiple of 4, so GL's default row alignment adds no
    // padding.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, snapshot.rgba.data());
    return snapshot;
}

OffscreenSurface::OffscreenSurface(int width, int height) : width_(width), height_(height) {
    const EGLConfig config = chooseConfig();
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display(), config, size);
    // Without a surface the context stays null too, which is what marks the object as invalid.
    if (surface_) context_ = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
    if (!context_) {
        logInfo("Cannot make an OpenGL ES 2 context through EGL (error 0x%x)", eglGetError());
        return;
    }
    eglMakeCurrent(display(), surface_, surface_, context_);
}

OffscreenSurface::~OffscreenSurface() {
    // Lets go only of its own context; another one that has become current is left alone.
    if (eglGetCurrentContext() == context_) eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display(), context_);
    if (surface_) eglDestroySurface(display(), surface_);
}

}  // namespace drel::desktop
