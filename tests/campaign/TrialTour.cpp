/*
 * Takes screenshots of the trial's screens in two tours, each starting from its own login. After
 * opening a screen a tour mostly waits for a text or picture found there before the shot. The
 * second first calls climbTrial, then plays on to the bonus and reward choices.
 */
#include "campaign/trial/LLBazhenFinfoLayer.h"
#include "tests/campaign/TrialSteps.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

DREL_TOUR(Trial) {
    logIn();
    openTrial(*this);
    until("昨日累计");
    screenshot("trial-advance");
    tap(Thing("选 择").nth(0));
    until("挑战次数:");
    wait(0.3);
    screenshot("trial-main");

    tap("规 则");
    until("rule_title.png");
    screenshot("trial-rules");
    tap("common_closebtn.png");
    tap("排 行");
    until("您的排名:");
    wait(0.3);
    screenshot("trial-ranking");
    tap(Thing("阵 容").nth(0));
    wait(1);
    screenshot("trial-formation");
    // One tap closes the formation, the next the ranking from which it was opened.
    tap("common_closebtn.png");
    tap("common_closebtn.png");

    // No button opens the reset dialog.
    if (auto* screen = nodeOf<LLBazhenFinfoLayer>()) screen->rebornBtnOnTouched();
    until("bazhen_rebornbtn.png");
    screenshot("trial-reset");
    tap("notice_close_btn.png");
}

DREL_TOUR(TrialClimb) {
    logIn();
    climbTrial(*this, 4);
    openTrial(*this);
    until("挑战次数:");
    tap(Thing("闯").exactly().nth(0));
    until("-属性加成-", 240);
    wait(0.3);
    screenshot("trial-bonus");
    tap(Thing("选 择").nth(0));
    until("每过5关，就有奖励");
    wait(0.3);
    screenshot("trial-reward");
    tap("领取奖励");
    until("挑战次数:");
}

}  // namespace
}  // namespace drel
