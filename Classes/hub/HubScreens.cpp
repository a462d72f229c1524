/*
 * Registers the hub's own screens, its achievement dialog and the way back to the home screen
 * after a fight. Nothing opens here: the builders are stored in Screens and run when the hub
 * follows a route to their type.
 */
#include "hub/HubScreens.h"

#include "core/net/ServerCodes.h"
#include "hub/HubState.h"
#include "hub/LLGameScene.h"
#include "hub/Screens.h"
#include "hub/achievements/LLAchievementShowLayer.h"
#include "hub/achievements/LLMoraleLayer.h"
#include "hub/home/LLHomeLayer.h"
#include "hub/settings/LLGameSettingLayer.h"
#include "hub/tasks/LLDailyTaskLayer.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

using enum ScreenRow::Way;

void reportRefusal(LLGameScene& scene, const LLJson& answer) {
    // Both members must be there before they are read, and a success code shows nothing.
    if (answer.has("code") && answer.has("errorMsg") && answer["code"].toInt() != kCodeSuccess) {
        scene.showMsgBarDelay(answer["errorMsg"].toText());
    }
}

}  // namespace

void addHubScreens(Screens& screens) {
    readHubState();
    screens.add(kLayerHome, LLHomeLayer::create);
    screens.add({.type = kLayerMorale,
                 .way = request,
                 .action = "achievementlist",
                 .route =
                     [](LLLayerType asked, const LLJson& answer) {
                         // The builder gets only the "list" member of the answer, under the type
                         // that was asked for.
                         return Route{asked, answer["list"]};
                     },
                 .pictures = {ui::kListBackground}},
                [](const Opening& opening) { return LLMoraleLayer::create(opening.answer); });
    screens.showAchievement = [](const LLJson& achievement) { LLAchievementShowLayer::create(achievement)->show(); };
    screens.add(kLayerSetting, LLGameSettingLayer::create);
    // Without a route in the row, the hub hands the builder the whole answer.
    screens.add({.type = kLayerDailyTask, .way = request, .action = "dailyquests", .pictures = {ui::kListBackground}},
                [](const Opening& opening) { return LLDailyTaskLayer::create(opening.answer); });

    // A fight that ends at home says why the server refused its report.
    screens.addReturn(kSceneInitHome, reportRefusal);
}

}  // namespace drel
