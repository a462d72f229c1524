// How the hub's own screens and dialogs are registered: the home screen and the player's services.
#pragma once

namespace drel {

class Screens;

void addHubScreens(Screens& screens);

}  // namespace drel
