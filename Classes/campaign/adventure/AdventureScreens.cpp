/*
 * Registers the adventure's screens with the hub and hooks adventure fights into the battle's
 * reporting. For each screen the hub gets the request to send and a builder that turns the answer
 * into a layer. After a fight the outcome goes to the server, and askForTheMission fetches the
 * mission that the reply names; its answer travels with the return registered for
 * kSceneInitAdventureEvent. The tries left live in login state rather than in a layer, so the
 * panel status needs no open screen.
 */
#include "campaign/adventure/AdventureScreens.h"

#include <vector>

#include "battle/BattleLink.h"
#include "battle/LLBattleManager.h"
#include "battle/LLBattleRole.h"
#include "battle/LLBattleScene.h"
#include "campaign/adventure/LLAdventureEventLayer.h"
#include "campaign/adventure/LLAdventureLayer.h"
#include "campaign/adventure/LLMeritShopLayer.h"
#include "core/player/FeatureState.h"
#include "hub/Screens.h"
#include "hub/navigation/ReturnTable.h"

namespace drel {
namespace {

struct AdventureTries {
    int left = 0;
};

// After either verdict the player goes on to the mission that the report names, or home without one.
void askForTheMission(Server& server, const LLJson& answer, eGameSceneInitType home, const FightReport::Leave& leave) {
    const LLJson mission = answer["missions"];
    // A reply that names no mission leaves no event to go back to, so the player lands on the home
    // scene with an empty answer.
    if (!mission.has("missionid")) return leave(kSceneInitHome, {});
    // Both handlers hold copies of leave, because they run after this function has returned. A
    // refusal also leads to the home scene and is passed along as the answer.
    server.call("adventuremission", {{"missionid", mission["missionid"].toInt()}})
        .withoutRefusalToast()
        .onRefusal([leave](LLJson refusal) { leave(kSceneInitHome, refusal); })
        .then([leave, home](LLJson next) { leave(home, next); });
}

}  // namespace

void addAdventureScreens(Screens& screens) {
    readRoleMember("adventuretimes", [](const LLJson& value) { loginState<AdventureTries>().left = roleCount(value); });
    screens.setPanelStatus(kLayerAdventure, [] {
        return Screens::PanelStatus{"剩余次数", loginState<AdventureTries>().left};
    });
    using enum ScreenRow::Way;
    const auto withMission = [](int id) { return jsonObject({{"missionid", id}}); };
    screens.add({kLayerAdventure, request, "adventure"}, [](const Opening& opening) -> Node* {
        LLAdventureLayer* screen = LLAdventureLayer::create();
        // create() alone gives placeholder counts; reload fills in the answer's figures and slots.
        screen->reload(opening.answer);
        return screen;
    });
    screens.add({.type = kLayerAdventureEvent,
                 .way = request,
                 .action = "adventuremission",
                 .members = withMission,
                 .needs = ScreenRow::Needs::id,
                 .pictures = {"common_bg2.png"}},
                [](const Opening& opening) -> Node* { return LLAdventureEventLayer::create(opening.answer); });
    screens.add({.type = kLayerAdventureJxz,
                 .way = request,
                 .action = "recruitwarrior",
                 .members = rows::withType<0>,
                 .pictures = {"common_bg5.png"}},
                [](const Opening& opening) -> Node* { return LLAdventureJxzLayer::create(opening.answer); });
    screens.add({kLayerAdventureHeroMound, request, "heromound", rows::withType<3>},
                [](const Opening& opening) -> Node* { return LLAdventureHeroMoundLayer::create(opening.answer); });
    screens.addReturn(kSceneInitAdventureEvent, returnShowing(kLayerAdventureEvent));
}

// A lost fight tells what is left of each enemy, who stay hurt for the next try.
void linkAdventureBattles(BattleLink& link) {
    foreseeFights({"adventurefight"});
    link.reports[kBattleTypeAdventure] = {
        .action = "adventurefightresult",
        .members =
            [](const LLBattleManager& battle, bool won) {
                const int missionId = battle.getReceivedValue()["missionid"].toInt();
                // The result is the text "1" for a win but the number 0 for a loss, and only a
                // loss carries enemyLife.
                if (won) return jsonObject({{"missionid", missionId}, {"result", "1"}});
                std::vector<Json::Value> enemyLife;
                // The array is sent as it stands, with no filter on hit points.
                for (const LLBattleRole* enemy : battle.getEnemyArray()) {
                    enemyLife.push_back(jsonObject({{"loc", enemy->getLocation()}, {"hp", enemy->getHp()}}));
                }
                return jsonObject({{"missionid", missionId}, {"result", 0}, {"enemyLife", enemyLife}});
            },
        .goOn = askForTheMission};
    link.lossReturns[kSceneInitAdventureEvent] = {.goOn = askForTheMission};
}

}  // namespace drel
