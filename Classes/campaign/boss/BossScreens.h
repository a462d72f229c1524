// The hub's builders of the three boss events.
#pragma once

namespace drel {

struct BattleLink;
class Screens;

void addBossScreens(Screens& screens);
void linkBossBattles(BattleLink& link);

}  // namespace drel
