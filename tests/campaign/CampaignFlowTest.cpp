// The campaign as a player meets it: the chapter lists, a stage's fight and its return, sweeps and rewards.
#include "campaign/story/LLSubTaskLayer.h"
#include "campaign/story/LLTaskMainLayer.h"
#include "core/player/LLPlayerManager.h"
#include "tests/campaign/CampaignSteps.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using Campaign = GameTest;

TEST_F(Campaign, AChapterOpensItsStagesWithTheirProgress) {
    logIn(Profile::veteran);
    winStages(*this, 1, 30000, kFirstChapterStages);
    winStages(*this, 1, 30100, {30101, 30105});
    tap("nav_task.png");
    tap("nav_alert_cg_btn.png");
    until("普通关卡");
    wait(0.5);
    tap("讨伐董卓");
    for (auto& a : wire.actions()) printf("ACTION %s\n", a.c_str());
    until("桃园结义");
    EXPECT_EQ(wire.sent("taskdetaillist")["btaskid"].toInt(), 30000);
    shows("大兴山破敌");
    absent("青州解围");
}

}  // namespace
}  // namespace drel
