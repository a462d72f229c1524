// The invented players who fill the rankings, the arena, the unions and the chat.
#pragma once

#include "devserver/state/Account.h"

namespace drel::server {

class World;

// The invented players' role ids follow each other from this one, which no client's reaches.
inline constexpr int kFirstInventedRid = 500001;
inline constexpr int kInventedCount = 204;

constexpr bool isInvented(int rid) { return rid >= kFirstInventedRid && rid < kFirstInventedRid + kInventedCount; }

// They depend on the card data alone: not on the server's seed, nor on the time.
std::vector<Account> inventRivals(World& world);

}  // namespace drel::server
