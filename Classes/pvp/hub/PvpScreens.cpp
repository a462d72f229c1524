/*
 * Registers PvP with the navigation and with the battles. addPvpScreens says how the screens are
 * opened, gated and returned to after a fight, and linkPvpBattles says what is reported when a
 * fight ends. The two meet in the scene ids, since a fight begun with one of them comes back
 * through the return registered for it. The panel counts live in the login state, written by the
 * role readers and read when a panel asks.
 */
#include "pvp/hub/PvpScreens.h"

#include "battle/BattleLink.h"
#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "core/player/FeatureState.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Clock.h"
#include "hub/LLNavigationLayer.h"
#include "hub/Screens.h"
#include "hub/navigation/ReturnTable.h"
#include "pvp/hub/LLPVPLayer.h"
#include "pvp/mine/LLGrabMineLayer.h"
#include "pvp/mine/LLMineLayer.h"
#include "pvp/ranking/KeptRankings.h"
#include "pvp/ranking/LLTopRankingLayer.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

// The counts shown on the navigation's panels, zero until the role data brings them.
struct Tries {
    int challenges = 0;
    int robberies = 0;
};

// The filter decides by level and VIP level. The level 15 in the text is fixed, so the two have to
// be changed together.
bool arenaUnlocked() {
    const LLFunctionFilter& gating = *LLFunctionFilter::instance();
    return rows::openOrToast(
        gating.isFunctionOpen(LLFunctionFilter::kFunctionFormationBattle, player().getLevel(), player().getVipLv()),
        "大哥现在斗阵太危险了，请15级后再来");
}

// Gives the kept ranking only while it is fresh by the wall clock; nullopt leaves the screen to
// its request.
std::optional<LLJson> cachedRanking() {
    const LLJson ranking = keptRankings().get(0);
    if (!LLTopRankingLayer::isFresh(ranking, wallClock())) return std::nullopt;
    return ranking;
}

}  // namespace

void addPvpScreens(Screens& screens) {
    readRoleMember("arenatimes", [](const LLJson& value) { loginState<Tries>().challenges = roleCount(value); });
    readRoleMember("minerobtimes", [](const LLJson& value) { loginState<Tries>().robberies = roleCount(value); });
    screens.setPanelStatus(kLayerArena, [] {
        return Screens::PanelStatus{"剩余挑战", loginState<Tries>().challenges};
    });
    screens.setPanelStatus(kLayerMine, [] { return Screens::PanelStatus{"抢矿次数", loginState<Tries>().robberies}; });
    screens.add({.type = kLayerArena, .gate = {arenaUnlocked}}, [] { return LLPVPLayer::create(LLPVPLayer::kArena); });
    screens.add(kLayerPkContest, [] { return LLPVPLayer::create(LLPVPLayer::kContest); });
    screens.add({.type = kLayerTopRanking,
                 .way = ScreenRow::Way::request,
                 .action = "top",
                 .cached = cachedRanking,
                 .pictures = {ui::kListBackground}},
                [](const Opening& opening) {
                    LLTopRankingLayer* board = LLTopRankingLayer::create();
                    board->reload(opening.answer);
                    return board;
                });
    screens.add({.type = kLayerMine, .gate = rows::unlocked(LLFunctionFilter::kFunctionMine)},
                [] { return LLMineLayer::create(); });
    // LLGrabMineLayer::create gives null for a null answer, so the row demands one, and the return
    // below hands on the one it gets.
    screens.add({.type = kLayerGrabMine, .needs = ScreenRow::Needs::answer},
                [](const Opening& opening) { return LLGrabMineLayer::create(opening.answer); });

    screens.addReturn(kSceneInitArena, returnJump(kLayerArena));
    screens.addReturn(kSceneInitPkContest, returnJump(kLayerPkContest));
    screens.addReturn(kSceneInitGrabMine,
                      [](LLGameScene&, const LLJson& answer) { hub().jumpToLayer(kLayerGrabMine, answer); });
}

// The server wants the robbery's result as a text. The ring contest was decided by the server, whose answer the
// fight already holds.
void linkPvpBattles(BattleLink& link) {
    foreseeFights({"fightuser", "contestfight", "minerob"});
    // The prid comes from the battle's context, the pkid from the answer that began the fight. A
    // win is sent as 1 here, but as a word for a robbery.
    link.reports[kBattleTypePk] = {.action = "fightuserresult", .members = [](const LLBattleManager& battle, bool won) {
                                       return jsonObject({{"prid", battle.context()["prid"].toInt()},
                                                          {"pkid", battle.getReceivedValue()["pkid"].toInt()},
                                                          {"result", won ? 1 : 0}});
                                   }};
    // homeAnswer passes the report's answer on unchanged, because the rob screen is built again
    // from it, reward included.
    link.reports[kBattleTypeRob] = {
        .action = "minerobresult",
        .members =
            [](const LLBattleManager& battle, bool won) {
                return jsonObject(
                    {{"robid", battle.getReceivedValue()["robid"].toInt()}, {"result", won ? "win" : "lose"}});
            },
        .homeAnswer = [](const LLJson& answer, const LLBattleManager&, bool) { return answer; },
        .home = kSceneInitGrabMine};
    link.reports[kBattleTypePkContest] = {.showsOwnAnswer = true};
    link.lossReturns[kSceneInitArena] = {};
    link.lossReturns[kSceneInitPkContest] = {};
    // Of the three only the rob screen is built from an answer, so it needs one after a loss too.
    link.lossReturns[kSceneInitGrabMine] = {.withAnswer = true};
}

}  // namespace drel
