// Plays a script of one command a line; docs/testing.md lists the commands.
#pragma once

#include <iosfwd>

namespace drel::desktop {

class Driver;

// Stops at the first command that fails or is unknown, and tells `errors` its line and what was on the screen. A run
// that the player ends (`Driver::end`) has passed.
bool runScript(std::istream& script, Driver& driver, std::ostream& output, std::ostream& errors);

}  // namespace drel::desktop
