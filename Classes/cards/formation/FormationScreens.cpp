/*
 * Registers the formation screen and the battle grid with the hub, together with the return to the
 * formation and the hooks that view one or look one up.
 */
#include "cards/formation/FormationScreens.h"

#include "cards/formation/LLCampLayer.h"
#include "cards/formation/LLCheckCampAlert.h"
#include "cards/formation/LLTeamRankLayer.h"
#include "hub/Screens.h"
#include "hub/navigation/ReturnTable.h"

namespace drel {

void addFormationScreens(Screens& screens) {
    screens.add(kLayerCamp, LLCampLayer::create);
    screens.add(kLayerTeamRank, LLTeamRankLayer::create);
    screens.addReturn(kSceneInitCamp, returnJump(kLayerCamp));
    screens.showFormation = [](LLBaseCamp* formation, int seat) {
        // When no viewer can be made, the call shows nothing.
        if (LLCheckCampAlert* viewer = LLCheckCampAlert::createWithCamp(formation, seat)) viewer->show();
    };
    screens.lookUpFormation = showFormationOf;
}

}  // namespace drel
