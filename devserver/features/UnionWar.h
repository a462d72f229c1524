// The stronghold war of the unions, as far as tests set it up directly.
#pragma once

#include "devserver/rules/Player.h"

namespace drel::server::war {

// The towns of the map, in its drawing order.
inline constexpr int kTowns = 10;

// Gives the player's union the town of that index, with its protection running, as a won attack would.
void holdTown(Player& player, int index);

// The id of the town at that index of the map.
int townId(int index);

}  // namespace drel::server::war
