// How a dev server is set up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Clock.h"

namespace drel::server {

// What a new account starts as: at the very beginning, before the new-player guide; just past the guide, named and
// with one general; or at level 80 with everything open.
enum class Profile { newcomer, pastGuide, veteran };

// By its name on a command line: "new", "past-guide" or "veteran".
inline std::optional<Profile> profileNamed(std::string_view name) {
    if (name == "new") return Profile::newcomer;
    if (name == "past-guide") return Profile::pastGuide;
    return name == "veteran" ? std::optional(Profile::veteran) : std::nullopt;
}

struct Options {
    std::string homeFolder;  // where the accounts are saved
    std::string packFolder;  // where the card data is
    Profile profile = Profile::newcomer;
    std::optional<std::uint32_t> seed;          // none: different luck in every run
    std::function<double()> clock = wallClock;  // called on the server's threads
    int port = 0;                               // 0: any free one
};

}  // namespace drel::server
