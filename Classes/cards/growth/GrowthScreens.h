// How the hub opens the screens that level, advance and temper cards, and those of the guardian beasts.
#pragma once

namespace drel {

class Screens;

void addGrowthScreens(Screens& screens);

}  // namespace drel
