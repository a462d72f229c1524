/*
 * Walks through the campaign's screens and saves screenshots on the way. A tour logs in first,
 * since winStages acts for the player named in the login, and then wins stages on the dev server
 * before the campaign opens. After that it taps texts and pictures, and waits for the next screen
 * before it takes the shot.
 */
#include "campaign/story/LLSaodangAlert.h"
#include "hub/LLNavigationLayer.h"
#include "tests/campaign/CampaignSteps.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

DREL_TOUR(Campaign) {
    logIn();
    markIntroductionsSeen();
    // Won without losses, these stages have three stars, which both the sweep and the reward
    // further down need.
    winStages(*this, 1, 30000, kFirstChapterStages);
    winStages(*this, 1, 30100, {30101, 30105});
    tap("nav_task.png");
    tap("nav_alert_cg_btn.png");
    until("普通关卡");
    wait(0.5);
    screenshot("campaign-chapters");

    tap("讨伐董卓");
    until("温酒斩华雄");
    wait(1);
    screenshot("campaign-stages");
    tap("common_closebtn.png");
    tap("黄巾之乱");
    scrollToReward(*this);
    wait(1);
    screenshot("campaign-stages-reward");

    tap(Thing("扫 荡").nth(0));
    until("选择要扫荡的次数:");
    screenshot("campaign-sweep");
    tap("确 定");
    until("扫荡结果详情");
    screenshot("campaign-sweep-result");
    tap("common_closebtn.png");
    untilGone("扫荡结果详情");
    tap("领 取");
    until("普通关卡");
    wait(1);
    screenshot("campaign-chapters-claimed");
}

DREL_TOUR(NewCampaign) {
    logIn(Profile::pastGuide);
    open(kLayerTask);
    wait(0.5);
    screenshot("campaign-first-chapter");
    tap("黄巾之乱");
    until("涿郡募兵");
    wait(1);
    screenshot("campaign-first-stage");
}

DREL_TOUR(EliteCampaign) {
    logIn();
    markIntroductionsSeen();
    winStages(*this, 1, 30000, kFirstChapterStages);
    // Follows the normal chapter's wins, because the elite chapter is closed without them.
    winStages(*this, 3, 35000, {35001, 35005});
    open(kLayerTask);
    tap("task_elitebtn.png");
    until("精英关卡");
    screenshot("campaign-elite-chapters");
    tap("黄巾余党");
    until("张梁困兽");
    wait(1);
    screenshot("campaign-elite-stages");
}

}  // namespace
}  // namespace drel
