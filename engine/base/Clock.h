// The one source of wall-clock time.
#pragma once

#include <functional>

namespace drel {

// Seconds since 1970. It can jump either way, since the player can set it.
double wallClock();

// Tests and scripts supply their own time; null restores the system's.
void setWallClock(std::function<double()> source);

}  // namespace drel
