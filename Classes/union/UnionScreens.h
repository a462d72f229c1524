// How the hub opens the union's screens.
#pragma once

namespace drel {

class LLGameScene;
class LLJson;
struct BattleLink;
class Screens;

void addUnionScreens(Screens& screens);
void linkUnionBattles(BattleLink& link);

// Back from a union fight: the contribution it brought, if it brought one.
void reportContribution(LLGameScene& scene, const LLJson& answer);

}  // namespace drel
