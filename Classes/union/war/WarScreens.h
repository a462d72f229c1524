// How the hub opens the screens of the stronghold war.
#pragma once

namespace drel {

struct BattleLink;
class Screens;

void addUnionWarScreens(Screens& screens);
void linkUnionWarBattles(BattleLink& link);

}  // namespace drel
