// The game as it runs on a desktop, with all that it needs around it: a host, its files and a dev server.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "desktop/DesktopHost.h"
#include "devserver/Options.h"
#include "devserver/state/HomeLock.h"
#include "engine/base/Geometry.h"

namespace drel::server {
class DevServer;
}

namespace drel::desktop {

struct GameSettings {
    std::string home;  // holds all saved state, the dev server's too
    std::string account = "player";
    server::Profile profile =
        server::Profile::newcomer;  // what the dev server gives an account that it has not seen before
    std::string serverUrl;          // empty for a dev server of its own
    std::optional<std::uint32_t> seed;
};

class LocalGame {
public:
    // The home is this game's alone while it lives. Throws, changing nothing there, when another game or server has
    // it or it can't be written, and when the dev server cannot start.
    explicit LocalGame(GameSettings settings);
    ~LocalGame();

    // The game can be launched again after a shutdown.
    bool launch(Size frameSize);
    void shutDown();

    DesktopHost& host() { return host_; }

    // Null when the game plays against another server.
    server::DevServer* devServer() { return devServer_.get(); }

private:
    GameSettings settings_;
    server::HomeLock home_;
    DesktopHost host_;
    std::unique_ptr<server::DevServer> devServer_;
};

}  // namespace drel::desktop
