// The whole game, launched headless in a fresh home against its own dev server, and the steps that play it.
#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>

#include "desktop/headless/Driver.h"
#include "desktop/headless/Screen.h"
#include "devserver/Options.h"
#include "engine/base/Format.h"
#include "engine/scene/Scene.h"
#include "hub/LayerType.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WarningWatch.h"
#include "tests/support/Wire.h"

namespace drel {

namespace desktop {
class LocalGame;
}
namespace server {
class DevServer;
}
using desktop::Snapshot;
using desktop::Thing;
using server::Profile;

inline constexpr Size kSmallPhone{640, 960};
inline constexpr Size kTallPhone{640, 1136};
inline constexpr Size kTablet{768, 1024};

// A step that goes wrong fails the test at the caller's line, with what was on the screen and a screenshot.
// If the test cannot go on after it, it ends there. All seconds are game time.
class Tester {
public:
    using Here = std::source_location;
    static constexpr double kPatience = 20;

    explicit Tester(Size screen = kSmallPhone);
    virtual ~Tester();

    // Getting somewhere.

    // Enters the game. The profile counts the first time; after that the server knows the account.
    void logIn(Profile profile = Profile::veteran, Here here = Here::current());

    // Has the hub open a screen that takes no argument.
    void open(LLLayerType type);

    // Ends the game and launches it again, with the same saved files and the same server.
    void relaunch();

    // Replaces the running scene by an empty one.
    Scene* emptyScene();

    // Adds a node to the empty scene, which is made if need be.
    template <class T>
    T* show(T* node, int z = 0) {
        addToEmptyScene(node, z);
        return node;
    }

    // Acting. Each step goes on until the answers to what it has set off are in.

    // Waits for the thing to show and to come to rest, and for a banner that takes every touch to go; then touches
    // its centre.
    void tap(const Thing& thing, Here here = Here::current());
    void tap(const Node* node, Here here = Here::current());
    void tap(Point point) {
        act([&] { driver.tap(point); });
    }
    void drag(Point from, Point to) {
        act([&] { driver.drag(from, to); });
    }

    // Drags between the two points, again and again, until the thing shows.
    void scrollTo(const Thing& thing, Point from, Point to, Here here = Here::current());

    // Into the focused field. A "\n" is the return key and a "\b" the backspace.
    void type(std::string_view text, Here here = Here::current());
    void back() {
        act([&] { driver.back(); });
    }
    void shake() {
        act([&] { driver.shake(); });
    }
    void background(double seconds) {
        act([&] { driver.background(seconds); });
    }

    // Waiting.

    void wait(double seconds) { driver.wait(seconds); }
    void until(const Thing& thing, double seconds = kPatience, Here here = Here::current());
    void until(const std::function<bool()>& condition, double seconds = kPatience, Here here = Here::current());
    void untilGone(const Thing& thing, double seconds = kPatience, Here here = Here::current());
    // Until no banner takes every touch, as a player waits before touching a point.
    void untilBannersGone();

    // Between these two, answers stay out while time passes.
    void holdAnswers();
    void releaseAnswers();

    // Looking. `shows` and `absent` check the screen as it is now, and let the test go on.

    void shows(const Thing& thing, Here here = Here::current());
    void absent(const Thing& thing, Here here = Here::current());
    bool isShown(const Thing& thing) const { return thing.find().has_value(); }
    int countOf(const Thing& thing) const { return static_cast<int>(thing.findAll().size()); }
    Rect rectOf(const Thing& thing, Here here = Here::current()) { return find(thing, here).rect; }
    std::string textOf(const Thing& thing, Here here = Here::current()) { return find(thing, here).text; }

    // The topmost node of that class in the running scene.
    template <class T>
    T* nodeOf(Here here = Here::current()) {
        return dynamic_cast<T*>(findNode([](Node* node) { return dynamic_cast<T*>(node) != nullptr; }, here));
    }

    // Once every node has come to rest (what loops forever aside, for a second at most), draws the screen and saves
    // it as build/screens/<size>/<name>.png.
    void screenshot(const std::string& name, Here here = Here::current());
    // The same at once, for a picture of something on its way.
    struct InMotion {};
    virtual void screenshot(const std::string& name, InMotion, Here here = Here::current());
    Snapshot pixels() { return driver.snapshot(); }
    // The draw calls of the frame that a second of rest leaves; -1 when the frame couldn't be drawn.
    int drawCallsAtRest();

    // The file names of the music and the effects that have been played, in order.
    const std::vector<std::string>& sounds() const;

    desktop::LocalGame& game() { return *game_; }

    // For setting up and checking the server's side: `edit`, `account`, `dropNextRequest`.
    server::DevServer& devServer();

    WarningWatch warnings;
    TempFolder home;
    Wire wire;
    desktop::Driver driver;  // for single frames and the halves of a touch

protected:
    // Every touch, key and trip to the background passes through here, which a replay uses to put faults in between.
    virtual void act(const std::function<void()>& step) { step(); }
    void shutDown();
    virtual void reportFailure(const std::string& what, Here here);

private:
    class SoundRecorder;

    [[noreturn]] void giveUp(const std::string& what, Here here);
    desktop::Shown find(const Thing& thing, Here here);
    Node* findNode(const std::function<bool(Node*)>& matches, Here here);
    void addToEmptyScene(Node* node, int z);
    std::string screenshotPath(const std::string& name) const;

    Size screen_;
    std::unique_ptr<SoundRecorder> sounds_;
    std::unique_ptr<desktop::LocalGame> game_;
    WeakRef<Scene> emptyScene_;
};

}  // namespace drel
