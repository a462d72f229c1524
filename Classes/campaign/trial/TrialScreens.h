// The hub's builder of the eight-formation trial.
#pragma once

namespace drel {

struct BattleLink;
class Screens;

void addTrialScreens(Screens& screens);
void linkTrialBattles(BattleLink& link);

}  // namespace drel
