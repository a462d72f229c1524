#include "campaign/boss/BossScreens.h"

#include "campaign/boss/LLBossBeginLayer.h"
#include "campaign/boss/LLBossFightLayer.h"
#include "hub/Screens.h"

namespace drel {

void addBossScreens(Screens& screens) {
    screens.add(kLayerHuLaoGuan,
                [](const Opening& opening) -> Node* { return LLXuezhanBeginLayer::create(opening.answer); });
    screens.add(kLayerZhanXianRen,
                [](const Opening& opening) -> Node* { return LLDefeatGodBeginLayer::create(opening.answer); });
    screens.add(kLayerWorldBoss,
                [](const Opening& opening) -> Node* { return LLWorldBossBeginLayer::create(opening.answer); });
    screens.add(kLayerHuLaoGuanFight,
                [](const Opening& opening) -> Node* { return LLXuezhanFightLayer::create(opening.answer); });
    screens.add(kLayerZhanXianRenFight,
                [](const Opening& opening) -> Node* { return LLDefeatGodFightLayer::create(opening.answer); });
    screens.add(kLayerWorldBossFight,
                [](const Opening& opening) -> Node* { return LLWorldBossFightLayer::create(opening.answer); });
}

}  // namespace drel
