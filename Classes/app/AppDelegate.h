// The game as its host sees it: director().launch(std::make_unique<AppDelegate>(), frameSize).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Application.h"

namespace drel {

class AppDelegate : public Application {
public:
    // The game server's endpoint for this launch; an empty text means the build's setting.
    explicit AppDelegate(std::string serverUrl = {}) : serverUrl_(std::move(serverUrl)) {}

    // The size in points at which the screens are laid out for a frame of that many pixels.
    static Size designSizeFor(Size frame);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;

private:
    std::string serverUrl_;
    std::vector<std::string> hostSearchPaths_;
    std::optional<double> leftAt_;  // by the wall clock, while in the background
};

}  // namespace drel
