// Tells the hub how to build the formation screen and the battle grid.
#pragma once

namespace drel {

class Screens;

void addFormationScreens(Screens& screens);

}  // namespace drel
