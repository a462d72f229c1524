// The screens of PvP for the navigation: the hub of the arena ladder and the ring contest, and the leaderboards and the
// mines.
#pragma once

namespace drel {

struct BattleLink;
class Screens;

void addPvpScreens(Screens& screens);
void linkPvpBattles(BattleLink& link);

}  // namespace drel
