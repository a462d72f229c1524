// The game's window: an OpenGL ES 2 context, with the mouse as a finger and the keyboard as the phone's keys.
#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "desktop/program/WindowCopy.h"
#include "engine/base/Geometry.h"
#include "engine/input/Input.h"

namespace drel::desktop {

class Window {
public:
    // The window gets the shape of `size`, and is made smaller if the display cannot hold it.
    explicit Window(Size size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Why there is no window; empty when there is one.
    const std::string& problem() const { return problem_; }

    // Runs the launched game's frames until the window is closed.
    void run();
    bool isClosed() const { return closed_; }
    void close() { closed_ = true; }

    // Shows the frame if one was drawn, and handles events until the next frame is due. A still screen draws
    // nothing and so shows nothing new: the window keeps its last picture.
    void present(bool drawn);

    // Gives the director the window's size in pixels.
    void reportSize() const;

private:
    using Clock = std::chrono::steady_clock;

    bool open(Size size);
    void swap();
    void handleEventsUntil(Clock::time_point deadline);
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void takeUpNewSize();
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setInBackground(bool inBackground);
    void showKeyboard(const std::optional<KeyboardRequest>& request);
    float pixelsPerUnit() const;
    Point toDesign(int x, int y) const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    void* swapWithDamage_ = nullptr;    // EGL's call that swaps with the changed rectangles, where it has one
    std::unique_ptr<WindowCopy> copy_;  // else, on X11, what puts the changed rectangles in by hand
    std::string problem_;
    Clock::time_point nextFrame_;
    std::span<const Acceleration> shakeToCome_;
    bool closed_ = false;
    bool shownFrame_ = false;  // until the first, the surface holds no picture
    bool inBackground_ = false;
    bool pressed_ = false;
    bool composing_ = false;  // the input method has the keys meanwhile
};

}  // namespace drel::desktop
