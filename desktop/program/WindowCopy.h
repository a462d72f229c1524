// Puts the changed rectangles of the frame into an X11 window by hand, where EGL can swap only the whole picture.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace drel::desktop {

class WindowCopy {
public:
    // Null unless the window is on X11 with a visual of 8 bits a channel, the usual one.
    static std::unique_ptr<WindowCopy> forWindow(SDL_Window* window);
    ~WindowCopy();
    WindowCopy(const WindowCopy&) = delete;
    WindowCopy& operator=(const WindowCopy&) = delete;

    // Reads the rectangles, in pixels from the bottom left of a frame that is `frameHeight` high, from the surface
    // that GL draws on, and puts them into the window. The surface must keep its pixels from one frame to the next.
    void put(const std::vector<Rect>& rects, int frameHeight);

private:
    struct Connection;
    explicit WindowCopy(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> connection_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace drel::desktop
