#include "cards/formation/FormationScreens.h"

#include "cards/formation/LLCampLayer.h"
#include "cards/formation/LLTeamRankLayer.h"
#include "hub/Screens.h"

namespace drel {

void addFormationScreens(Screens& screens) {
    screens.add(kLayerCamp, LLCampLayer::create);
    screens.add(kLayerTeamRank, LLTeamRankLayer::create);
}

}  // namespace drel
