// The hub's builder of the eight-formation trial.
#pragma once

namespace drel {

class Screens;

void addTrialScreens(Screens& screens);

}  // namespace drel
