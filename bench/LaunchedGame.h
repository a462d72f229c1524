// The game as the figures play it: headless, in a home of its own under the temp folder, against its own dev server.
#pragma once

#include <filesystem>
#include <string_view>

#include "desktop/LocalGame.h"
#include "desktop/headless/Driver.h"

namespace drel::bench {

class LaunchedGame {
public:
    static constexpr Size kSmallPhone{640, 960};

    enum class Home { fresh, kept };  // kept: as the last game of that name left it

    // Launches at the small phone's size, with a fixed seed; a failed launch is a miss.
    explicit LaunchedGame(std::string_view name, server::Profile profile = server::Profile::newcomer,
                          Home home = Home::fresh);

    static std::filesystem::path homeOf(std::string_view name);

    desktop::Driver driver;  // before the game, whose clock it is
    desktop::LocalGame game;
};

}  // namespace drel::bench
