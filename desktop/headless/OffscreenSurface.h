// An OpenGL ES 2 context with a surface in memory, which needs no display server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace drel::desktop {

// A copy of a surface's pixels.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // the bottom row first

    // From the bottom left.
    Color at(int x, int y) const;

    // Makes the folders on the way.
    bool savePng(const std::string& path) const;
};

// Reads the framebuffer that is bound in the current context.
Snapshot takeSnapshot(int width, int height);

// The context is current from construction to destruction. Making a second one after the first is a lost context.
class OffscreenSurface {
public:
    OffscreenSurface(int width, int height);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    bool isValid() const { return context_ != nullptr; }
    Snapshot snapshot() const { return takeSnapshot(width_, height_); }

private:
    int width_;
    int height_;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace drel::desktop
