// The screens of the PvP hub for the navigation: the arena ladder and the ring contest.
#pragma once

namespace drel {

class Screens;

void addPvpScreens(Screens& screens);

}  // namespace drel
