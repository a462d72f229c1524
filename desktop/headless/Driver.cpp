/*
 * Runs the game frame by frame on a clock of its own and feeds it touches, keys and acceleration.
 * All frames go through one method, which first lets requests and workers finish, then moves the
 * clock, updates the game and, if asked, draws. Gestures are built from touch events with a frame
 * after each, and end by settling.
 */
#include "desktop/headless/Driver.h"

#include <chrono>

#include "desktop/Shake.h"
#include "engine/base/Clock.h"
#include "engine/base/Utf8.h"
#include "engine/base/Workers.h"
#include "engine/input/Input.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/time/Scheduler.h"

namespace drel::desktop {
namespace {

constexpr int kFinger = 0;
constexpr std::size_t kMostStepsKept = 100000;  // for a driver that nobody asks
constexpr int kDragFrames = 10;
constexpr int kRestFrames = 6;
constexpr float kCreep = 1.0f / 64;  // exact in binary, so that the offsets it leaves add up exactly
constexpr int kLongestChainOfRequests = 30;

}  // namespace

Driver::Driver(double startTime) : now_(startTime) {
    setWallClock([this] { return now_.load(); });
}

// The clock function holds a pointer to this object, so it must be taken back.
Driver::~Driver() { setWallClock(nullptr); }

void Driver::step() { advance(director().frameInterval()); }

void Driver::advance(double seconds) {
    if (ended_) return;
    // Waiting comes before the timer starts, so a slow answer doesn't count towards the step's
    // milliseconds.
    if (waitsForAnswers_) {
        HttpClient::shared().waitForAnswers();
        workers::waitForAll();
    }
    now_ += seconds;
    // Asked before the update, which may deliver the answers and so end the busy state.
    const bool answers = HttpClient::shared().isBusy();
    const auto start = std::chrono::steady_clock::now();
    director().update(seconds);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    if (steps_.size() < kMostStepsKept) steps_.push_back({spent.count(), answers});
    if (present_) present_(director().draw());
}

// The last frame is cut to fit: at an interval of 0.02, a wait of 0.05 plays 0.02, 0.02 and 0.01.
// The margin keeps a rounding remainder from adding another frame.
void Driver::wait(double seconds) {
    for (; seconds > kTimeMargin && !ended_; seconds -= director().frameInterval()) {
        advance(std::min(seconds, director().frameInterval()));
    }
}

// The condition is tried first, so one that already holds plays no frame.
bool Driver::until(const std::function<bool()>& condition, double seconds) {
    for (; !condition(); seconds -= director().frameInterval()) {
        if (seconds <= kTimeMargin || ended_) return false;
        step();
    }
    return true;
}

// The limit keeps a game that goes on asking from holding this forever: at most 31 frames are
// played.
void Driver::settle() {
    step();
    for (int link = 0; link < kLongestChainOfRequests && waitsForAnswers_ && HttpClient::shared().isBusy(); ++link) {
        step();
    }
}

void Driver::press(Point point) {
    finger_ = point;
    input().touches().began(kFinger, point);
    step();
}

void Driver::moveTo(Point point, int frames) {
    for (; frames > 0; --frames) {
        // Dividing by the frames still left gives even steps that end on the point: from 0 to 10
        // in 4 frames goes 2.5, 5, 7.5, 10.
        finger_ += (point - finger_) / static_cast<float>(frames);
        input().touches().moved(kFinger, finger_);
        step();
    }
}

void Driver::release() {
    input().touches().ended(kFinger, finger_);
    settle();
}

void Driver::tap(Point point) {
    press(point);
    release();
}

// A list glides on by the finger's last move, however long the finger rests, so the drag creeps its last 1/64
// point: the list it drags ends that far past where the finger took it.
void Driver::drag(Point from, Point to) {
    const float length = (to - from).length();
    // A drag of no length has no direction, and dividing by its length would spoil the point.
    const Point creep = length > 0 ? (to - from) * (kCreep / length) : Point();
    press(from);
    moveTo(to - creep, kDragFrames);
    moveTo(to);
    moveTo(to, kRestFrames);
    release();
}

bool Driver::type(std::string_view text) {
    if (!input().hasTextFocus()) return false;
    while (!text.empty()) {
        // Takes a whole character at a time, so the bytes of a longer one are never typed apart.
        const std::string_view key = utf8::firstCharacters(text, 1);
        text.remove_prefix(key.size());
        if (key == "\n") {
            input().returnKey();
        } else if (key == "\b") {
            input().backspace();
        } else {
            input().typed(key);
        }
    }
    settle();
    return true;
}

void Driver::back() {
    input().backKey();
    settle();
}

void Driver::shake() {
    for (const Acceleration& sample : kShakeSamples) {
        input().accelerated(sample);
        step();
    }
    settle();
}

void Driver::background(double seconds) {
    if (waitsForAnswers_) HttpClient::shared().waitForAnswers();
    director().enterBackground();
    // The clock jumps without an update, so the game sees the gap only on its return.
    now_ += seconds;
    director().enterForeground();
    settle();
}

bool Driver::makeSurface() {
    // When frames are being shown, the caller's context is the one to draw in.
    if (present_) return true;
    // Made once: a surface that failed is kept, and later calls return false without another try.
    if (!surface_) {
        const Size size = director().frameSize();
        surface_ = std::make_unique<OffscreenSurface>(size.width, size.height);
        director().setSurfaceKeepsFrame(true);  // a pixel buffer is never swapped
    }
    return surface_->isValid();
}

bool Driver::draw() {
    if (!makeSurface()) return false;
    director().draw();
    return true;
}

Snapshot Driver::snapshot() {
    const Size size = director().frameSize();
    return draw() ? takeSnapshot(static_cast<int>(size.width), static_cast<int>(size.height)) : Snapshot();
}

}  // namespace drel::desktop
