// The throne's and the hegemony's screens for the hub, and the overlay with which their replays end.
#pragma once

namespace drel {

class Screens;
struct BattleLink;

void addTournamentScreens(Screens& screens);
void linkTournamentBattles(BattleLink& link);

}  // namespace drel
