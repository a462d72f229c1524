// What the director tells the game of its life as a whole.
#pragma once

namespace drel {

class Application {
public:
    virtual ~Application() = default;

    // The frame size is known by now. Choose the design size and run the first scene.
    virtual bool applicationDidFinishLaunching() = 0;

    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The last scene has gone. Let go of everything, so that another launch starts afresh.
    virtual void applicationWillTerminate() {}
};

}  // namespace drel
