// The hub's builders of the three boss events.
#pragma once

namespace drel {

class Screens;

void addBossScreens(Screens& screens);

}  // namespace drel
