/*
 * Tells the hub how each screen of the stronghold war is asked for and built, and ties the war's
 * battles to them. Where a row has a route, the server's answer decides which screen opens, so a
 * request for the map can end at the player's own stronghold or a running attack. The route
 * functions read one shared answer shape, in which a null member means the player has no such
 * thing. After a battle, linkUnionWarBattles asks for the map anew, and backFromAttack chooses the
 * screen from that answer.
 */
#include "union/war/WarScreens.h"

#include "battle/BattleLink.h"
#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "hub/Screens.h"
#include "ui/layout/TopBar.h"
#include "union/UnionScreens.h"
#include "union/war/LLUninoWarStronghold.h"
#include "union/war/LLUnionBattleMap.h"
#include "union/war/LLUnionDefCampLayer.h"
#include "union/war/LLUnionWarAttackLayer.h"
#include "union/war/LLUnionWarEnemyFort.h"
#include "union/war/LLUnionWarReforceLayer.h"
#include "union/war/LLUnionWarRulesLayer.h"
#include "union/war/LLUnionWarehouseLayer.h"

namespace drel {
namespace {

// Fits any screen whose create takes the answer alone; rows that need more from the opening have
// their own lambda below.
template <class Screen>
Node* fromAnswer(const Opening& opening) {
    return Screen::create(opening.answer);
}

// The asked type is ignored. An answer without a filled "list" gives no route at all, so an empty
// map is not opened.
std::optional<Route> routeWarMap(LLLayerType, const LLJson& answer) {
    if (answer["list"].empty()) return std::nullopt;
    return Route{kLayerUnionBattleMap, answer};
}

// The order of the tests is the rule: own stronghold, then running attack, then enemy fort. An
// answer without "id", such as one that asked for no particular stronghold, matches the own one.
// With an own id of 7, an answer for id 7 opens it, while one for id 9 goes on to the later tests.
std::optional<Route> routeStronghold(LLLayerType, const LLJson& answer) {
    const LLJson own = answer["mystronghold"];
    if (!own.isNull() && (!answer.has("id") || answer["id"].toInt() == own["id"].toInt())) {
        return Route{kLayerUnionStronghold, own};
    }
    // The attack counts only while "time" is 0; with any other value the test falls through to
    // "strongholdinfo".
    if (const LLJson attack = answer["myattackinfo"]; !attack.isNull() && answer["time"].toInt() == 0) {
        return Route{kLayerUnionWarAttack, attack};
    }
    // The third value tells whether the player holds no stronghold. The enemy fort's row below
    // reads it as the opening's number and compares it with 1.
    if (const LLJson enemy = answer["strongholdinfo"]; !enemy.isNull()) {
        return Route{kLayerUnionEnemyFort, enemy, own.isNull()};
    }
    return std::nullopt;
}

// Either member being there marks the player as engaged, and the list is then not looked at. With
// both null, a list of strongholds leads to the map.
std::optional<Route> routeWar(LLLayerType asked, const LLJson& answer) {
    const bool isEngaged = !answer["mystronghold"].isNull() || !answer["myattackinfo"].isNull();
    return isEngaged ? routeStronghold(asked, answer) : routeWarMap(asked, answer);
}

// Back from an attack: the stronghold taken, the attack going on, or the map.
void backFromAttack(LLGameScene& scene, const LLJson& answer) {
    // Tested in the same order as in routeStronghold, so a stronghold just taken wins over attack
    // data in the same answer.
    if (const LLJson stronghold = answer["mystronghold"]; !stronghold.isNull()) {
        scene.showMsgBarDelay("恭喜大哥,成功占领据点");
        hub().openWithAnswer(kLayerUnionStronghold, stronghold);
    } else if (const LLJson attack = answer["myattackinfo"]; !attack.isNull()) {
        hub().openWithAnswer(kLayerUnionWarAttack, attack);
        reportContribution(scene, answer);
    } else if (answer["list"].empty()) {
        // With no stronghold, no attack and no list there is nothing to show, so the player is
        // told to log in again and no screen is opened.
        scene.showMsgBarDelay("大哥,数据不同步,请重新登录");
    } else {
        scene.showMsgBarDelay("大哥,敌人顽强抵抗,进攻失败");
        hub().openWithAnswer(kLayerUnionBattleMap, answer);
    }
}

}  // namespace

void addUnionWarScreens(Screens& screens) {
    using enum ScreenRow::Way;
    using rows::withId;
    constexpr auto withIdGiven = ScreenRow::Needs::id;
    // Shared by the two map rows, as both end on the same screen.
    const std::vector<std::string> map = {"union_war_bg.png", "common_bg6.png"};
    // Goes through routeWar, so an engaged player who asks for the map lands at the stronghold or
    // the attack instead.
    screens.add(
        {.type = kLayerUnionBattleMap, .way = request, .action = "strongholdmap", .route = routeWar, .pictures = map},
        fromAnswer<LLUnionBattleMap>);
    // Sends the same request but routes by routeWarMap, which shows the map even to an engaged
    // player. It has no builder of its own and names the full map's screen.
    screens.addRow({.type = kLayerUnionBattleMapSimple,
                    .way = request,
                    .action = "strongholdmap",
                    .route = routeWarMap,
                    .screen = kLayerUnionBattleMap,
                    .pictures = map});
    screens.add({.type = kLayerUnionBattleDynamic,
                 .way = request,
                 .action = "strongholdfightlog",
                 .pictures = {"common_bg9.png"}},
                [](const Opening& opening) {
                    // The log is told which layer it was opened from, and only if it could be
                    // created.
                    LLUnionBattleDynamic* log = LLUnionBattleDynamic::create(opening.answer);
                    if (log) log->setPreLayer(opening.from);
                    return log;
                });
    // This row needs an id, which its request carries. routeStronghold then compares the answer's
    // "id" with the own one to tell the own stronghold from an enemy's.
    screens.add({.type = kLayerUnionStronghold,
                 .way = request,
                 .action = "strongholdinfo",
                 .members = withId,
                 .needs = withIdGiven,
                 .route = routeStronghold,
                 .pictures = {"common_bg9.png"}},
                fromAnswer<LLUninoWarStronghold>);
    screens.add({.type = kLayerUnionDefCamp,
                 .way = request,
                 .action = "strongholdgeneraltroop",
                 .members = withId,
                 .needs = withIdGiven,
                 .pictures = {"common_bg7.png", "union_camptree.png"}},
                fromAnswer<LLUnionDefCampLayer>);
    screens.add({.type = kLayerUnionDefReforce,
                 .way = request,
                 .action = "strongholddefendinginfo",
                 .members = withId,
                 .needs = withIdGiven,
                 .pictures = {"common_bg5.png"}},
                fromAnswer<LLUnionWarDefReforceLayer>);
    screens.add({.type = kLayerUnionAttackReforce,
                 .way = request,
                 .action = "strongholdreinforcements",
                 .pictures = {"common_bg5.png"}},
                fromAnswer<LLUnionWarReforceLayer>);
    screens.add(
        {.type = kLayerUnionWarehouse, .way = request, .action = "strongholddepot", .pictures = {ui::kListBackground}},
        fromAnswer<LLUnionWarehouseLayer>);
    // This screen and the next send no request of their own. They are reached by routeStronghold
    // or, for the attack, also by backFromAttack, with the answer already at hand.
    screens.add({kLayerUnionWarAttack, never}, fromAnswer<LLUnionWarAttackLayer>);
    screens.add({kLayerUnionEnemyFort, never}, [](const Opening& opening) {
        return LLUnionWarEnemyFort::create(opening.answer, opening.number == 1);
    });
    // Built from the opening's number, the id it needs, and not from an answer.
    screens.add({.type = kLayerUnionDefRule, .needs = withIdGiven},
                [](const Opening& opening) { return drel::create<LLUnionWarDefenseRuleLayer>(opening.number); });
    screens.add(kLayerUnionWarRule, [](const Opening& opening) {
        return drel::create<LLUnionWarRulesLayer>("争战规则", "union_war_rule", opening.from);
    });
    screens.add(kLayerUnionReforceRule, [](const Opening& opening) {
        return drel::create<LLUnionWarRulesLayer>("援军规则", "union_war_reforce_rule", opening.from);
    });

    // The same key stands as home in linkUnionWarBattles; the two must stay equal for a finished
    // battle to come back here.
    screens.addReturn(kSceneInitUnionWar, backFromAttack);
}

// An attack goes straight back to the map, with the contribution of a won one, or the goods of a lost one.
void linkUnionWarBattles(BattleLink& link) {
    foreseeFights({"strongholdfight"});
    link.reports[kBattleTypeUnionWar] = {.action = "strongholdmap",
                                         .homeAnswer =
                                             [](const LLJson& answer, const LLBattleManager& battle, bool won) {
                                                 // The gains are in what the battle received, not in
                                                 // the map's answer, so they are copied over. A won
                                                 // fight with a "getdevote" of 30 hands on the map's
                                                 // answer with "getdevote" 30 added, and a lost one
                                                 // adds "goods" unchanged.
                                                 const LLJson fight = battle.getReceivedValue();
                                                 return won ? answer.with("getdevote", fight["getdevote"].toInt())
                                                            : answer.with("goods", fight["goods"].value());
                                             },
                                         .home = kSceneInitUnionWar};
}

}  // namespace drel
