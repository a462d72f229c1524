#include "pvp/tournament/TournamentScreens.h"

#include "battle/BattleLink.h"
#include "hub/Screens.h"
#include "pvp/tournament/LLFailWinLayer.h"
#include "pvp/tournament/LLThroneLayer.h"
#include "pvp/tournament/RulePages.h"
#include "pvp/tournament/ThroneBets.h"

namespace drel {

void addTournamentScreens(Screens& screens) {
    screens.add(kLayerThrone, [](const Opening& opening) { return LLThroneLayer::create(opening.answer); });
    screens.add(kLayerThroneRule, [] { return LLThroneRuleLayer::create(); });
    screens.add(kLayerHegemonyRule, [] { return LLHegemonyRuleLayer::create(); });
    screens.add(kLayerQuizResult, [](const Opening& opening) { return LLQuizResultLayer::create(opening.answer); });
}

void linkTournamentBattles(BattleLink& link) {
    link.showReplayResult = [](LLBattleManager& battle) {
        if (LLFailWinLayer* overlay = LLFailWinLayer::create(&battle)) overlay->show();
    };
}

}  // namespace drel
