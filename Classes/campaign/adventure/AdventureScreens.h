// How the hub builds the adventure's screens.
#pragma once

namespace drel {

struct BattleLink;
class Screens;

void addAdventureScreens(Screens& screens);
void linkAdventureBattles(BattleLink& link);

}  // namespace drel
