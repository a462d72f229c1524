// Plays a piece of the game in a child process, so that a crash, a sanitizer's report or a hang ends only that piece.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace drel {

// How the process ended, when that was not well ("crashed", "hung", or what the piece found), with the line on why:
// the sanitizer's first, or the one that the piece gave to `foundFault`.
struct End {
    std::string how;
    std::string why;
};

// What the process writes to its standard error is passed on afterwards.
End runInOwnProcess(const std::function<void()>& work);

// Ends the child process as failed: `how` reads after "The game", such as "was left behind a waiting layer".
[[noreturn]] void foundFault(const std::string& how, const std::string& why = {});

// A variable such as DREL_DAMAGE_SEED, which says what a replay plays; the default when it isn't set.
std::uint32_t numberInEnvironment(const char* name, std::uint32_t otherwise);

}  // namespace drel
