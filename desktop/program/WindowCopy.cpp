/*
 * Carries the changed parts of a GL frame into an X11 window through main memory. `forWindow`
 * checks the window's visual once and refuses with null all but one pixel layout, and `put` relies
 * on that when it converts and describes its pixels. `put` reads from GL's current context, so it
 * must run on the thread where the frame's context is current.
 */
#include "desktop/program/WindowCopy.h"

#include <GLES2/gl2.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cmath>

namespace drel::desktop {
namespace {

constexpr int kBytesPerPixel = 4;

// What the window's X visual must be for GL's bytes to go in with only red and blue swapped.
constexpr unsigned long kRedMask = 0xff0000;
constexpr unsigned long kGreenMask = 0xff00;
constexpr unsigned long kBlueMask = 0xff;

}  // namespace

struct WindowCopy::Connection {
    Display* display = nullptr;
    ::Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC context = nullptr;
};

std::unique_ptr<WindowCopy> WindowCopy::forWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    auto connection = std::make_unique<Connection>();
    connection->display = info.info.x11.display;
    connection->window = info.info.x11.window;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection->display, connection->window, &attributes)) return nullptr;
    const Visual* visual = attributes.visual;
    // Depth must be exactly 24, so a 32-bit visual with alpha is refused: GL's fourth byte then
    // falls in padding that no mask covers.
    if (!visual || visual->c_class != TrueColor || attributes.depth != 24 || visual->red_mask != kRedMask ||
        visual->green_mask != kGreenMask || visual->blue_mask != kBlueMask ||
        ImageByteOrder(connection->display) != LSBFirst) {
        return nullptr;
    }
    connection->visual = attributes.visual;
    connection->depth = attributes.depth;
    // Made last, so that the refusals above have nothing to free.
    connection->context = XCreateGC(connection->display, connection->window, 0, nullptr);
    if (!connection->context) return nullptr;
    return std::unique_ptr<WindowCopy>(new WindowCopy(std::move(connection)));
}

WindowCopy::WindowCopy(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

// Only the graphics context is freed: the display and window were borrowed from SDL. The display
// must still be open here, so this object has to go before SDL closes it.
WindowCopy::~WindowCopy() { XFreeGC(connection_->display, connection_->context); }

void WindowCopy::put(const std::vector<Rect>& rects, int frameHeight) {
    for (const Rect& rect : rects) {
        // Edges are rounded outwards so that partly covered pixels are taken too: x from 10.4 to
        // 20.2 gives left 10 and width 11.
        const int left = static_cast<int>(std::floor(rect.x));
        const int bottom = static_cast<int>(std::floor(rect.y));
        const int width = static_cast<int>(std::ceil(rect.right())) - left;
        const int height = static_cast<int>(std::ceil(rect.top())) - bottom;
        if (width <= 0 || height <= 0) continue;
        pixels_.resize(static_cast<std::size_t>(width) * height * kBytesPerPixel);
        // Rows of four-byte pixels always meet GL's default pack alignment of 4, so no padding
        // comes between them.
        glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());

        // GL's rows go up and its bytes are red, green, blue; X's rows go down, in blue, green, red.
        const std::size_t rowBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
        // An odd height leaves the middle row where it is: of 5 rows, 0 changes with 4 and 1 with
        // 3.
        for (int row = 0; row < height / 2; ++row) {
            std::swap_ranges(pixels_.begin() + row * rowBytes, pixels_.begin() + (row + 1) * rowBytes,
                             pixels_.begin() + (height - 1 - row) * rowBytes);
        }
        for (std::size_t pixel = 0; pixel < pixels_.size(); pixel += kBytesPerPixel) {
            std::swap(pixels_[pixel], pixels_[pixel + 2]);
        }

        // The image borrows `pixels_` and lives on the stack, so it must not go to
        // `XDestroyImage`, which would free both.
        XImage image{};
        image.width = width;
        image.height = height;
        image.format = ZPixmap;
        image.data = reinterpret_cast<char*>(pixels_.data());
        image.byte_order = LSBFirst;
        image.bitmap_unit = 32;
        image.bitmap_bit_order = LSBFirst;
        image.bitmap_pad = 32;
        image.depth = connection_->depth;
        image.bytes_per_line = static_cast<int>(rowBytes);
        image.bits_per_pixel = 32;
        image.red_mask = kRedMask;
        image.green_mask = kGreenMask;
        image.blue_mask = kBlueMask;
        // Also fills in the image's function pointers, which Xlib needs; it gives 0 for a layout
        // that it cannot accept.
        if (!XInitImage(&image)) continue;
        // X counts from the top: in a frame 720 high, a rectangle with bottom 100 and height 50
        // lands at y 570.
        XPutImage(connection_->display, connection_->window, connection_->context, &image, 0, 0, left,
                  frameHeight - bottom - height, width, height);
    }
    XFlush(connection_->display);
}

}  // namespace drel::desktop
