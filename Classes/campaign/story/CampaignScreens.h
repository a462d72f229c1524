// Gives the hub the campaign's screens: the chapter lists, and the stage lists that a fight returns to.
#pragma once

#include "hub/Screens.h"

namespace drel {

struct BattleLink;

void addCampaignScreens(Screens& screens);

// A won stage updates the model before the home scene reopens its chapter.
void linkCampaignBattles(BattleLink& link);

}  // namespace drel
