// The options of ./play.
#pragma once

#include <string>
#include <variant>

#include "desktop/LocalGame.h"

namespace drel::desktop {

struct Options {
    GameSettings game;  // its home is empty unless one was given
    Size size{640, 960};
    bool headless = false;
    std::string script;
};

// The options, or the exit code when there is nothing to run: after the help, or a complaint.
std::variant<Options, int> parseCommandLine(int count, char** arguments);

}  // namespace drel::desktop
