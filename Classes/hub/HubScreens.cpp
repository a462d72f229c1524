#include "hub/HubScreens.h"

#include "hub/Screens.h"
#include "hub/achievements/LLAchievementShowLayer.h"
#include "hub/achievements/LLMoraleLayer.h"
#include "hub/home/LLHomeLayer.h"
#include "hub/settings/LLGameSettingLayer.h"
#include "hub/tasks/LLDailyTaskLayer.h"

namespace drel {

void addHubScreens(Screens& screens) {
    screens.add(kLayerHome, LLHomeLayer::create);
    screens.add(kLayerMorale, [](const Opening& opening) { return LLMoraleLayer::create(opening.answer); });
    screens.showAchievement = [](const LLJson& achievement) { LLAchievementShowLayer::create(achievement)->show(); };
    screens.add(kLayerSetting, LLGameSettingLayer::create);
    screens.add(kLayerDailyTask, [](const Opening& opening) { return LLDailyTaskLayer::create(opening.answer); });
}

}  // namespace drel
