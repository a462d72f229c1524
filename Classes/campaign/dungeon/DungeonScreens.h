// How the hub builds the dungeon screen.
#pragma once

namespace drel {

class Screens;

void addDungeonScreens(Screens& screens);

}  // namespace drel
