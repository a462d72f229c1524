// How the hub opens the union's screens.
#pragma once

namespace drel {

class Screens;

void addUnionScreens(Screens& screens);

}  // namespace drel
