// How the hub builds the adventure's screens.
#pragma once

namespace drel {

class Screens;

void addAdventureScreens(Screens& screens);

}  // namespace drel
