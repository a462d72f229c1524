#include "pvp/hub/PvpScreens.h"

#include "hub/Screens.h"
#include "pvp/hub/LLPVPLayer.h"
#include "pvp/mine/LLGrabMineLayer.h"
#include "pvp/mine/LLMineLayer.h"
#include "pvp/ranking/LLTopRankingLayer.h"

namespace drel {

void addPvpScreens(Screens& screens) {
    screens.add(kLayerArena, [] { return LLPVPLayer::create(LLPVPLayer::kArena); });
    screens.add(kLayerPkContest, [] { return LLPVPLayer::create(LLPVPLayer::kContest); });
    screens.add(kLayerTopRanking, [](const Opening& opening) {
        LLTopRankingLayer* board = LLTopRankingLayer::create();
        board->reload(opening.answer);
        return board;
    });
    screens.add(kLayerMine, [] { return LLMineLayer::create(); });
    screens.add(kLayerGrabMine, [](const Opening& opening) { return LLGrabMineLayer::create(opening.answer); });
}

}  // namespace drel
