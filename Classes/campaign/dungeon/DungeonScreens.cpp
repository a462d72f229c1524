#include "campaign/dungeon/DungeonScreens.h"

#include "battle/BattleLink.h"
#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "campaign/dungeon/DungeonState.h"
#include "campaign/dungeon/LLDungeonsCtrLayer.h"
#include "hub/Screens.h"
#include "hub/navigation/ReturnTable.h"
#include "ui/layout/TopBar.h"

namespace drel {

// The list of dungeons is asked for once a login; after that the state store's copy serves, its times counted down
// and a won fight taken off. The screen reads it from there.
void addDungeonScreens(Screens& screens) {
    const auto cached = []() -> std::optional<LLJson> {
        if (dungeonState().getShouldRequestDungone()) return std::nullopt;
        return dungeonState().getDungeonsValue();
    };
    const auto keep = [](LLLayerType asked, const LLJson& answer) -> std::optional<Route> {
        dungeonState().setDungeonsValue(answer);
        dungeonState().setShouldRequestDungone(false);
        return Route{asked, answer};
    };
    screens.add({.type = kLayerDungeons,
                 .way = ScreenRow::Way::request,
                 .action = "specialtask",
                 .cached = cached,
                 .route = keep,
                 .pictures = {ui::kListBackground}},
                [] { return LLDungeonsCtrLayer::create(); });
    screens.addReturn(kSceneInitDungeons, returnJump(kLayerDungeons));
}

// A won fight counts against the dungeon's tries of the day.
void linkDungeonBattles(BattleLink& link) {
    foreseeFights({"fighting"});
    link.reports[kBattleTypeDungeons] = {
        .action = "fightresult",
        .members =
            [](const LLBattleManager& battle, bool won) {
                return jsonObject(
                    {{"taskid", battle.getReceivedValue()["taskid"].toInt()}, {"result", won ? 1 : 0}, {"type", 2}});
            },
        .onWin =
            [](const LLJson&, const LLBattleManager& battle) {
                dungeonState().updateDungeonsFightCount(battle.getReceivedValue()["taskid"].toInt());
            }};
    link.lossReturns[kSceneInitDungeons] = {};
}

}  // namespace drel
