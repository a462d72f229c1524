/*
 * Plays through the throne and the hegemony by touch and takes a named screenshot at each stop.
 * Each tour logs in, reaches its bracket or sign-up, and waits for a text or picture of the next
 * screen before it touches anything there. Where something has no name to tap, the tour asks the
 * bracket's geometry for the point. The names given to screenshot() are also the keys of the
 * expected meetings at the top, so renaming a picture means changing its entries there. The
 * season's shift must be set before the screen that shows it is opened.
 */
#include "tests/support/Tour.h"
#include "devserver/DevServer.h"
#include "devserver/features/tournament/Hegemony.h"
#include "pvp/tournament/LLHegemonyLayer.h"
#include "pvp/tournament/LLThroneLayer.h"
#include "tests/pvp/HegemonySteps.h"

namespace drel {
namespace {

// A hegemony player's name stands with its top 5 points up in his icon, as the bracket gives it.
const bool kNamesInIcons = expectMeetings({
    {"hegemony", "iconframe_5.", "南阳剑客"},
    {"hegemony", "iconframe_5.", "官渡布衣"},
    {"hegemony", "iconframe_5.", "巴蜀老卒"},
    {"hegemony", "iconframe_5.", "幽燕书生"},
    {"hegemony", "iconframe_5.", "江东小霸王"},
    {"hegemony", "iconframe_5.", "河北小霸王"},
    {"hegemony", "iconframe_5.", "荆楚剑客"},
    {"hegemony", "iconframe_5.", "西凉铁骑"},
    {"hegemony-after-bet", "iconframe_5.", "南阳剑客"},
    {"hegemony-after-bet", "iconframe_5.", "官渡布衣"},
    {"hegemony-after-bet", "iconframe_5.", "巴蜀老卒"},
    {"hegemony-after-bet", "iconframe_5.", "幽燕书生"},
    {"hegemony-after-bet", "iconframe_5.", "江东小霸王"},
    {"hegemony-after-bet", "iconframe_5.", "河北小霸王"},
    {"hegemony-after-bet", "iconframe_5.", "荆楚剑客"},
    {"hegemony-after-bet", "iconframe_5.", "西凉铁骑"},
    {"hegemony-champion", "iconframe_5.", "南阳剑客"},
    {"hegemony-champion", "iconframe_5.", "官渡布衣"},
    {"hegemony-champion", "iconframe_5.", "巴蜀老卒"},
    {"hegemony-champion", "iconframe_5.", "幽燕书生"},
    {"hegemony-champion", "iconframe_5.", "江东小霸王"},
    {"hegemony-champion", "iconframe_5.", "河北小霸王"},
    {"hegemony-champion", "iconframe_5.", "荆楚剑客"},
    {"hegemony-champion", "iconframe_5.", "西凉铁骑"},
    {"hegemony-earth", "iconframe_4.", "襄阳布衣"},
    {"hegemony-earth", "iconframe_5.", "南阳小霸王"},
    {"hegemony-earth", "iconframe_5.", "塞外醉仙"},
    {"hegemony-earth", "iconframe_5.", "洛阳隐士"},
    {"hegemony-earth", "iconframe_5.", "淮南神射手"},
    {"hegemony-earth", "iconframe_5.", "襄阳老卒"},
    {"hegemony-earth", "iconframe_5.", "赤壁铁骑"},
    {"hegemony-earth", "iconframe_5.", "赤壁隐士"},
});

// The bet's server tag starts 15 points right of the middle, where a server of six characters reaches the icons of
// the right column.
const bool kTagOnIcon = expectMeetings({
    {"hegemony-after-bet", "(三区 虎牢争锋)", "iconframe_5."},
});

// At noon the quarter-finals are fought and the semi-finals take bets.
DREL_TOUR(Throne) {
    logIn();
    tap("nav_pvp.png");
    tap("nav_alert_dj_btn.png");
    until("登  基");
    wait(0.5);
    screenshot("throne");
    // A banner could still lie over the bracket, and the next tap goes to a bare point.
    untilBannersGone();
    tap(nodeOf<LLThroneLayer>()->bracket()->geometry().semiButtons[0]);
    until("选择晋级的大哥：");
    screenshot("throne-bet");
    // A bet needs both a player and a stake; with either missing the button only asks for it.
    tap(Thing("选择").exactly().nth(0));
    tap("wash_point_n.png");
    tap("竞 猜");
    until("下注成功");
    // The notice is waited out so that the picture shows the bracket with the bet on it.
    untilGone("下注成功");
    screenshot("throne-after-bet");
    // This opens a log only because a bet was placed above; without one it answers with a notice,
    // as the rules' tour shows.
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
    // Lets the fight run for a second, so that the picture shows it under way.
    wait(1);
    screenshot("throne-replay-battle");
    tap("跳过战斗");
    until("重 播");
    wait(0.5);
    screenshot("throne-replay-result");
    // Leaving the result leads to the bracket, not to the list of replays the fight was started
    // from.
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
    // The first slot's player is compared with the one logged in; the slot is found by its point,
    // as his name may change.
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
    // No bet has been placed in this tour, so the button gives a passing notice and opens no
    // dialog. The notice must go before the next tap.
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

namespace drel {
namespace {

// On Wednesday noon the preliminaries and the quarter-finals are over.
DREL_TOUR(Hegemony) {
    logIn();
    openHegemony(*this);
    screenshot("hegemony");
    tap(Thing("回 放").nth(0));
    until("战斗回放");
    screenshot("hegemony-replays");
    // The first button of the list starts the fight itself, which is skipped at once since only
    // its result is pictured.
    tap(Thing("查看战斗").nth(0));
    until("跳过战斗");
    tap("跳过战斗");
    until("重 播");
    wait(0.5);
    screenshot("hegemony-replay-result");
    tap("返 回");
    until("天榜争霸");
    wait(0.5);
    // Switches from the heaven bracket to the earth one, whose picture has its own entries among
    // the expected meetings.
    tap("zb_db_font.png");
    until("地榜争霸");
    wait(0.5);
    screenshot("hegemony-earth");
}

DREL_TOUR(HegemonyReports) {
    logIn();
    openHegemony(*this);
    openFromBracket(*this, "预 赛", "预选赛战报");
    screenshot("hegemony-preliminaries");
    // Narrows the list to the player's own matches, under the titles of their groups.
    tap("我的战报");
    wait(0.5);
    screenshot("hegemony-own-preliminaries");
    // Back to the full list first, so that the fight played next is the first of all the
    // preliminaries and does not depend on the player having fought.
    tap("预选赛战报");
    tap(Thing("查看战斗").nth(0));
    until("跳过战斗");
    tap("跳过战斗");
    until("重 播");
    tap("返 回");
    // A fight started from the reports returns to the reports, so they still have to be closed to
    // reach the bracket.
    until("预选赛战报");
    closeToBracket(*this);
    openFromBracket(*this, "八 强", "天榜八强战报");
    screenshot("hegemony-eight");
    // Here the button opens a list of replays, while in the preliminaries the same words start the
    // fight directly.
    tap(Thing("查看战斗").nth(0));
    until("战斗回放");
    screenshot("hegemony-eight-replays");
}

DREL_TOUR(HegemonyWorth) {
    logIn();
    openHegemony(*this);
    openFromBracket(*this, "身价", "身价排名");
    screenshot("hegemony-worth");
    // The bet is placed from the ranking by worth, on the first player who can be bet on, and not
    // from the bracket.
    tap(Thing("竞 猜").nth(0));
    until("大哥,恭喜已竞猜");
    untilGone("大哥,恭喜已竞猜");
    screenshot("hegemony-worth-after-bet");
    tap("common_closebtn.png");
    until("天榜争霸");
    wait(0.5);
    // Taken after the ranking is closed: the bracket must now show the bet, with the server tag
    // that the expected meetings name for this picture.
    screenshot("hegemony-after-bet");
    tap(nodeOf<LLHegemonyLayer>()->bracket()->geometry().slots[1]);
    until("throne_formationcontrast.png");
    screenshot("hegemony-compare");
}

DREL_TOUR(HegemonySignUp) {
    logIn();
    openHegemonySignUp(*this);
    screenshot("hegemony-sign-up");
    tap("报 名");
    until("已报名");
    // The button has changed by now, but the notice may still cover it in the picture.
    untilGone("大哥,报名成功");
    screenshot("hegemony-signed-up");
    tap("上届天榜");
    until("进入天榜的大哥");
    wait(0.5);
    screenshot("hegemony-last-heaven");
    // Closing last season's list returns to the sign-up, where the rules are opened next.
    tap("common_closebtn.png");
    until("报名剩余时间");
    wait(0.5);
    tap("规则说明");
    until("争霸赛每届为期一周");
    screenshot("hegemony-rules");
}

}  // namespace
}  // namespace drel

namespace drel {
namespace {

// On Friday night the final is over: the champion stands in the middle.
DREL_TOUR(HegemonyChampion) {
    logIn();
    // Two days and ten hours, 208800 seconds, carry Wednesday noon to Friday at 22:00. The shift
    // is made before the bracket is asked for, so its first answer already has a champion.
    devServer().edit(
        [](server::Player& player) { player.shared<server::hegemony::Season>().shift = 2 * 86400 + 10 * 3600; });
    tap("nav_pvp.png");
    tap("nav_alert_zb_btn.png");
    until("天榜争霸");
    untilBannersGone();
    wait(0.5);
    screenshot("hegemony-champion");
    // With a champion in the middle, the centre answers a tap like a slot and opens the
    // comparison.
    tap(nodeOf<LLHegemonyLayer>()->bracket()->geometry().centre);
    until("throne_formationcontrast.png");
}

}  // namespace
}  // namespace drel
