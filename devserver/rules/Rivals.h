// The invented players who fill the rankings, the arena, the unions and the chat.
#pragma once

#include "devserver/state/Account.h"

namespace drel::server {

class World;

// They depend on the card data alone: not on the server's seed, nor on the time.
std::vector<Account> inventRivals(World& world);

}  // namespace drel::server
