// The game as it runs on a desktop, with all that it needs around it: a host, its files and a dev server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "desktop/DesktopHost.h"
#include "engine/base/Geometry.h"

namespace drel::desktop {

struct GameSettings {
    std::string home;  // holds all saved state, the dev server's too
    std::string account = "player";
    std::string profile = "new";  // what the dev server gives an account that it has not seen before
    std::string serverUrl;        // empty for a dev server of its own
    std::optional<std::uint32_t> seed;
};

class LocalGame {
public:
    explicit LocalGame(GameSettings settings);
    ~LocalGame();

    // The game can be launched again after a shutdown.
    bool launch(Size frameSize);
    void shutDown();

    DesktopHost& host() { return host_; }

private:
    GameSettings settings_;
    DesktopHost host_;
};

}  // namespace drel::desktop
