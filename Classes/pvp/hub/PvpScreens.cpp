#include "pvp/hub/PvpScreens.h"

#include "hub/Screens.h"
#include "pvp/hub/LLPVPLayer.h"

namespace drel {

void addPvpScreens(Screens& screens) {
    screens.add(kLayerArena, [] { return LLPVPLayer::create(LLPVPLayer::kArena); });
    screens.add(kLayerPkContest, [] { return LLPVPLayer::create(LLPVPLayer::kContest); });
}

}  // namespace drel
