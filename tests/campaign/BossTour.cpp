/*
 * Walks through the three boss events as a player would and takes a picture at each stage that
 * matters. The Hulao Pass is followed from its countdown to the result of the finished run; the
 * other two stop at the fight screen. Time is skipped in the background up to or past an opening.
 */
#include "tests/campaign/BossSteps.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

DREL_TOUR(HulaoPass) {
    logIn();
    openFromCampaignPanel(*this, "nav_alert_hlg_btn.png", "后开战");
    screenshot("boss-hulao-before");
    passTime(*this, kToHulaoPass - 30);
    until("距离战斗结束还有", 90);
    screenshot("boss-hulao-running");
    tap("开 战");
    until("次,总伤害");
    wait(6);
    screenshot("boss-hulao-fight");
    tap("攻 击");
    until("获得物品详情", 240);
    screenshot("boss-hulao-reward");
    tap("common_closebtn.png");
    until("秒后复活");
    wait(1);
    untilFeedRests(*this);
    screenshot("boss-hulao-reviving", InMotion{});
    // One stretch, short enough to keep the login, in which the invented attackers finish the
    // boss.
    passTime(*this, 25 * 60);
    until("title_lastfight.png", 30);
    untilGone("大哥,BOSS已被击杀");
    screenshot("boss-killranking");
    tap(Thing("阵 容").nth(0));
    wait(1);
    screenshot("boss-killranking-formation");
    // The formation lies on top of the ranking, so it closes first.
    tap("common_closebtn.png");
    tap("common_closebtn.png");
    openFromCampaignPanel(*this, "nav_alert_hlg_btn.png", "上次战况");
    screenshot("boss-hulao-result");
}

DREL_TOUR(Immortal) {
    logIn();
    passTime(*this, kToImmortal + 60);
    openFromCampaignPanel(*this, "nav_alert_zxr_btn.png", "距离战斗结束还有");
    screenshot("boss-immortal-running");
    tap("开 战");
    until("次,总伤害");
    wait(6);
    screenshot("boss-immortal-fight");
}

DREL_TOUR(EvilBoss) {
    logIn();
    openFromCampaignPanel(*this, "nav_alert_mlv_btn.png", "后开战");
    screenshot("boss-evil-before");
    passTime(*this, kToEvilBoss - 30);
    until("距离战斗结束还有", 90);
    tap("开 战");
    until("次,总伤害");
    wait(6);
    screenshot("boss-evil-fight");
}

}  // namespace
}  // namespace drel
