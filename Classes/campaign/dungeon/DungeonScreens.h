// How the hub builds the dungeon screen.
#pragma once

namespace drel {

struct BattleLink;
class Screens;

void addDungeonScreens(Screens& screens);
void linkDungeonBattles(BattleLink& link);

}  // namespace drel
