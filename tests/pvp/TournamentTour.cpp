#include "tests/support/Tour.h"
#include "pvp/tournament/LLThroneLayer.h"

namespace drel {
namespace {

// At noon the quarter-finals are fought and the semi-finals take bets.
DREL_TOUR(Throne) {
    logIn();
    tap("nav_pvp.png");
    tap("nav_alert_dj_btn.png");
    until("登  基");
    wait(0.5);
    screenshot("throne");
    untilBannersGone();
    tap(nodeOf<LLThroneLayer>()->bracket()->geometry().semiButtons[0]);
    until("选择晋级的大哥：");
    screenshot("throne-bet");
    tap(Thing("选择").exactly().nth(0));
    tap("wash_point_n.png");
    tap("竞 猜");
    until("下注成功");
    untilGone("下注成功");
    screenshot("throne-after-bet");
    tap("竞猜结果");
    until("竞猜场次:");
    screenshot("throne-bet-log");
    tap("common_closebtn.png");
    until("登  基");
    wait(0.5);
    tap(Thing("回 放").nth(0));
    until("查看战斗");
    screenshot("throne-replays");
    tap(Thing("查看战斗").nth(0));
    until("跳过战斗");
    wait(1);
    screenshot("throne-replay-battle");
    tap("跳过战斗");
    until("重 播");
    wait(0.5);
    screenshot("throne-replay-result");
    tap("返 回");
    until("登  基");
}

DREL_TOUR(ThroneCompare) {
    logIn();
    tap("nav_pvp.png");
    tap("nav_alert_dj_btn.png");
    until("登  基");
    untilBannersGone();
    wait(0.5);
    tap(nodeOf<LLThroneLayer>()->bracket()->geometry().slots[0]);
    until("throne_formationcontrast.png");
    screenshot("throne-compare");
    tap(Thing("查 看").nth(0));
    wait(1);
    screenshot("throne-compare-unit");
}

DREL_TOUR(ThroneRules) {
    logIn();
    tap("nav_pvp.png");
    tap("nav_alert_dj_btn.png");
    until("登  基");
    wait(0.5);
    tap("竞猜结果");
    until("大哥,暂无下注记录");
    untilGone("大哥,暂无下注记录");
    tap("规则说明");
    until("登基大典每日一届", 20);
    screenshot("throne-rules");
    tap("common_closebtn.png");
    until("竞猜结果");
}

}  // namespace
}  // namespace drel
