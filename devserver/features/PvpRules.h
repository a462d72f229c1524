// What the arena, the ring contest, the leaderboards and the mines share: the military ranks that exploit earns, a
// player's combat power, and the arena ladder as the invented players first fill it.
#pragma once

#include "devserver/Feature.h"
#include "devserver/rules/Society.h"

namespace drel::server {

struct MilitaryRank {
    const char* name;
    int exploit;  // needed to hold it
};

// The rank that the exploit holds, and the next one (the same at the top).
struct MilitaryStanding {
    const MilitaryRank& current;
    const MilitaryRank& next;
};
MilitaryStanding militaryStanding(int exploit);

// The sum of the formation's attack, defence and a fifth of its hit points, with the guardian beasts.
int combatPower(const Catalogue& catalogue, const Account& account);

// The ladder, filled with the invented players, the strongest first, when nobody stands on it yet; a player who
// comes for the first time goes in above the first invented player of a lower level.
Ladder& ladderWith(Player& player);

}  // namespace drel::server
