/*
 * Looks up the fight's kind in the battle link and picks one of three ways: leave at once, show a
 * result from what the battle already holds, or ask the server and go on from its answer. The
 * result screen is put beside the battle screen before that one is removed.
 */
#include "battle/result/ResultReport.h"

#include "battle/BattleLink.h"
#include "battle/LLBattleManager.h"
#include "battle/result/LLBattleLoseLayer.h"
#include "battle/result/LLBattleWinLayer.h"
#include "battle/result/ResultScreen.h"
#include "core/player/LLPlayerManager.h"

namespace drel {
namespace {

constexpr int kResends = 3;

// Runs when the server can't be reached even after the resends. A player still in the guide is put
// back to its step 1 first, if the link has a hook for that.
void giveUp() {
    if (player().shouldRunGuider() && battleLink().setGuideStep) battleLink().setGuideStep(1);
    leaveBattle(kSceneInitHome);
}

}  // namespace

void ResultReport::send(bool won) {
    const auto& reports = battleLink().reports;
    const auto found = reports.find(battle_.getBattleType());
    if (found == reports.end()) return leaveBattle(kSceneInitHome);
    const FightReport& report = found->second;
    if (report.showsOwnAnswer) return showResult(won, battle_.getReceivedValue());
    if (!report.action) return leaveBattle(report.home);

    if (!report.homeAnswer) ResultScreen::prepareVerdict(won);  // while the result is out, for the screen it shows
    Json::Value request = report.members ? report.members(battle_, won) : jsonObject();
    // Set after the kind's own members, so it wins over an "action" among them.
    request["action"] = report.action;
    server_.send(std::move(request))
        .resends(kResends)
        .withoutFailureToast()
        .withoutRefusalToast()
        .onFailure(giveUp)
        .onRefusal([](LLJson answer) { leaveBattle(kSceneInitHome, answer); })
        .then([this, &report, won](LLJson answer) {
            // This comes before the win screen is made, since that reads the player's state while
            // it is being built.
            if (won && report.onWin) report.onWin(answer, battle_);
            if (report.homeAnswer) return leaveBattle(report.home, report.homeAnswer(answer, battle_, won));
            showResult(won, answer);
        });
    // Doesn't wait for the answer: a win that the server refuses sets these too.
    if (won) {
        player().setShouldReloadRoleCard(true);
        player().setShouldReloadEquipCard(true);
    }
}

void ResultReport::showResult(bool won, const LLJson& answer) {
    Node* scene = battleScreen_.parent();
    // A battle screen that is no longer in a scene gets no result.
    if (!scene) return;
    if (won) {
        scene->addChild(LLBattleWinLayer::create(answer, battle_.getBattleType(), battle_.getGameSceneInitType()));
    } else {
        scene->addChild(LLBattleLoseLayer::create(battle_.getBattleType(), battle_.getGameSceneInitType(), answer));
    }
    battleScreen_.removeFromParent();
}

}  // namespace drel
