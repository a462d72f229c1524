#include "desktop/program/Window.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#include "desktop/Shake.h"
#include "engine/scene/Director.h"

namespace drel::desktop {
namespace {

constexpr int kFinger = 0;
constexpr float kShareOfDisplay = 0.92f;  // leaves room for a title bar
constexpr int kSmallestSide = 160;

// Asks EGL to keep the window's pixels over a swap, so that a frame need only draw what changed. False where the
// window's configuration can't.
bool preserveSwaps() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

// Null where EGL can't be told which part of the window changed.
PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC swapWithDamage() {
    const char* extensions = eglQueryString(eglGetCurrentDisplay(), EGL_EXTENSIONS);
    if (!extensions) return nullptr;
    for (const char* name : {"eglSwapBuffersWithDamageKHR", "eglSwapBuffersWithDamageEXT"}) {
        const std::string_view extension = std::string_view(name).ends_with("KHR") ? "EGL_KHR_swap_buffers_with_damage"
                                                                                   : "EGL_EXT_swap_buffers_with_damage";
        if (std::strstr(extensions, std::string(extension).c_str())) {
            return reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(eglGetProcAddress(name));
        }
    }
    return nullptr;
}

Size fitToDisplay(Size size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    return size * std::min({1.0f, kShareOfDisplay * room.w / size.width, kShareOfDisplay * room.h / size.height});
}

// Without a display server SDL falls back on drivers that show nothing.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

void paste() {
    char* text = SDL_GetClipboardText();
    input().typed(text);
    SDL_free(text);
}

}  // namespace

Window::Window(Size size) {
    if (!open(size)) {
        problem_ = SDL_GetError();
        return;
    }
    SDL_StopTextInput();
    input().setKeyboardHandler([this](const std::optional<KeyboardRequest>& request) { showKeyboard(request); });
}

// In the reverse order of `open`: the copy's graphics context lives on SDL's X display, which SDL_Quit closes.
Window::~Window() {
    input().setKeyboardHandler(nullptr);
    copy_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool Window::open(Size size) {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The game's library calls libGLESv2, whose contexts come from EGL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    if (!hasDisplay()) {
        SDL_SetError("there is no display");
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Size fitted = fitToDisplay(size);
    window_ = SDL_CreateWindow("Drel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(fitted.width),
                               std::lround(fitted.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return false;
    const bool keepsFrame = preserveSwaps();
    director().setSurfaceKeepsFrame(keepsFrame);
    swapWithDamage_ = reinterpret_cast<void*>(swapWithDamage());
    if (!swapWithDamage_ && keepsFrame) copy_ = WindowCopy::forWindow(window_);
    return true;
}

void Window::run() {
    while (!closed_) present(director().runFrame());
}

void Window::present(bool drawn) {
    if (drawn) swap();
    shownFrame_ = shownFrame_ || drawn;
    const std::chrono::duration<double> interval(director().frameInterval());
    nextFrame_ = std::max(nextFrame_ + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    handleEventsUntil(nextFrame_);
    if (shakeToCome_.empty()) return;
    input().accelerated(shakeToCome_.front());
    shakeToCome_ = shakeToCome_.subspan(1);
}

// EGL's rectangles count from the bottom left, as the director's do. Without EGL's swap with damage, a swap sends the
// whole picture to the X server, so a frame that changed only in places puts those into the window itself and leaves
// the surface, which keeps its pixels, unswapped; a whole frame is swapped, which also takes up a new size.
void Window::swap() {
    const std::vector<Rect>& changed = director().changedRects();
    const Size frame = director().frameSize();
    const bool whole = changed.size() == 1 && changed.front() == Rect({}, frame);
    if (copy_ && !changed.empty() && !whole) return copy_->put(changed, static_cast<int>(std::lround(frame.height)));
    if (!swapWithDamage_ || changed.empty()) return SDL_GL_SwapWindow(window_);
    std::vector<EGLint> rects;
    for (const Rect& rect : changed) {
        for (const float side : {rect.x, rect.y, rect.width, rect.height}) rects.push_back(static_cast<EGLint>(side));
    }
    reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(swapWithDamage_)(
        eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), rects.data(), static_cast<EGLint>(changed.size()));
}

void Window::handleEventsUntil(Clock::time_point deadline) {
    SDL_Event event;
    do {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
        while (SDL_PollEvent(&event)) handle(event);
    } while (Clock::now() < deadline);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_MOUSEMOTION:
            if (pressed_) input().touches().moved(kFinger, toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT:
            composing_ = false;
            input().composing("");
            input().typed(event.text.text);
            break;
        case SDL_TEXTEDITING:
            composing_ = event.edit.text[0] != '\0';
            input().composing(event.edit.text);
            break;
        case SDL_TEXTEDITING_EXT:
            composing_ = event.editExt.text[0] != '\0';
            input().composing(event.editExt.text);
            SDL_free(event.editExt.text);
            break;
    }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: takeUpNewSize(); break;
        case SDL_WINDOWEVENT_EXPOSED: director().forgetFrame(); break;  // what covered it took its picture
        case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
    }
}

// GL's surface takes up the window's new size of pixels only at a swap, and a frame that changed in places is put in
// by hand, without one: the next frame would be drawn into the old buffer, and its changes then put into a new one
// that holds nothing else. So the surface, which holds the frame that the window shows, is swapped at once, and the
// next frame is drawn whole and swapped whole.
void Window::takeUpNewSize() {
    if (copy_ && shownFrame_) SDL_GL_SwapWindow(window_);
    director().forgetFrame();
    reportSize();
}

void Window::handleButton(const SDL_MouseButtonEvent& event) {
    const bool pressed = event.state == SDL_PRESSED;
    if (event.button != SDL_BUTTON_LEFT || pressed == pressed_) return;
    pressed_ = pressed;
    if (pressed) {
        input().touches().began(kFinger, toDesign(event.x, event.y));
    } else {
        input().touches().ended(kFinger, toDesign(event.x, event.y));
    }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (composing_ || (event.repeat && key != SDLK_BACKSPACE)) return;
    switch (key) {
        case SDLK_ESCAPE: input().backKey(); break;
        case SDLK_BACKSPACE: input().backspace(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input().returnKey(); break;
        case SDLK_v:
            if (event.keysym.mod & KMOD_CTRL) paste();
            break;
        case SDLK_s:
            if (!input().hasTextFocus()) shakeToCome_ = kShakeSamples;
            break;
    }
}

void Window::setInBackground(bool inBackground) {
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    pressed_ = false;
    inBackground ? director().enterBackground() : director().enterForeground();
}

void Window::showKeyboard(const std::optional<KeyboardRequest>& request) {
    composing_ = false;
    if (!request) return SDL_StopTextInput();

    // The input method puts its list of candidates beside this rectangle.
    const Rect view = director().viewport();
    const float scale = view.width / winSize().width;
    const float top = director().frameSize().height - view.y - request->field.top() * scale;
    const auto units = [this](float pixels) { return static_cast<int>(pixels / pixelsPerUnit()); };
    const SDL_Rect field{units(view.x + request->field.x * scale), units(top), units(request->field.width * scale),
                         units(request->field.height * scale)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&field);
}

void Window::reportSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    director().setFrameSize({width, height});
}

// On a HiDPI display the window's units are larger than its pixels.
float Window::pixelsPerUnit() const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return director().frameSize().width / static_cast<float>(std::max(width, 1));
}

Point Window::toDesign(int x, int y) const { return director().toDesign(Point(x, y) * pixelsPerUnit()); }

}  // namespace drel::desktop
