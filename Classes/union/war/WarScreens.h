// How the hub opens the screens of the stronghold war.
#pragma once

namespace drel {

class Screens;

void addUnionWarScreens(Screens& screens);

}  // namespace drel
