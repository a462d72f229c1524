#include "pvp/tournament/TournamentScreens.h"

#include "battle/BattleLink.h"
#include "hub/Screens.h"
#include "pvp/tournament/HegemonyReports.h"
#include "pvp/tournament/HegemonySeason.h"
#include "pvp/tournament/LLFailWinLayer.h"
#include "pvp/tournament/LLHegemonyLayer.h"
#include "pvp/tournament/LLThroneLayer.h"
#include "pvp/tournament/RulePages.h"
#include "pvp/tournament/ThroneBets.h"

namespace drel {

void addTournamentScreens(Screens& screens) {
    screens.add(kLayerThrone, [](const Opening& opening) { return LLThroneLayer::create(opening.answer); });
    screens.add(kLayerThroneRule, [] { return LLThroneRuleLayer::create(); });
    screens.add(kLayerHegemonyRule, [] { return LLHegemonyRuleLayer::create(); });
    screens.add(kLayerQuizResult, [](const Opening& opening) { return LLQuizResultLayer::create(opening.answer); });

    const Screens::Builder bracket = [](const Opening& opening) { return LLHegemonyLayer::create(opening.answer); };
    screens.add(kLayerHegemonyHeaven, bracket);
    screens.add(kLayerHegemonyEarth, bracket);
    screens.add(kLayerHegemonyRegistration,
                [](const Opening& opening) { return LLHegemonyRegistrationLayer::create(opening.answer); });
    const Screens::Builder lastSeason = [](const Opening& opening) {
        return LLHegemonyListLayer::create(opening.answer);
    };
    screens.add(kLayerHegemonyListHeaven, lastSeason);
    screens.add(kLayerHegemonyListEarth, lastSeason);
    // After a replay the home scene brings the reports back from the answer, with their division.
    screens.add(kLayerHegemonyReport,
                [](const Opening& opening) { return LLHegemonyReportLayer::create(opening.answer, opening.number); });
    screens.add(kLayerQuarterFinalsReport, [](const Opening& opening) {
        return LLHegemonyBaQiangReportLayer::create(opening.answer, opening.number);
    });
}

void linkTournamentBattles(BattleLink& link) {
    link.showReplayResult = [](LLBattleManager& battle) {
        if (LLFailWinLayer* overlay = LLFailWinLayer::create(&battle)) overlay->show();
    };
}

}  // namespace drel
