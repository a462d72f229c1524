// How the hub opens the activity centre.
#pragma once

namespace drel {

class Screens;

void addActivityScreens(Screens& screens);

}  // namespace drel
