/*
 * Drives the running game through its player-against-player screens and takes a named screenshot
 * at each stop. Each tour logs in first, then opens its screen from the home page, through a
 * shared helper where several tours start alike. A step goes on once a text or picture shows, and
 * a short wait then lets the screen settle before the shot. Where a tour needs a certain answer
 * from the server, it changes or reads that answer through the wire before the tap that depends on
 * it.
 */
#include "engine/base/Format.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

void openArena(Tester& tour) {
    tour.tap("nav_pvp.png");
    tour.tap("nav_alert_dz_btn.png");
    tour.until("我在这里");
    tour.wait(0.5);
}

// The win or lose screen once its gains have counted up.
void untilResult(Tester& tour) {
    // The fight plays in full before either picture shows, hence the far longer limit here than
    // for the gains.
    tour.until([&] { return tour.isShown("winlight.png") || tour.isShown("loselight.png"); }, 400);
    tour.until([&] { return tour.isShown("点击屏幕任意位置继续") || tour.isShown("returngame.png"); }, 60);
    tour.wait(0.5);
}

DREL_TOUR(Arena) {
    logIn();
    openArena(*this);
    screenshot("arena");
    scrollTo("查看阵容", {320, 540}, {320, 150});
    wait(0.5);
    screenshot("arena-best-ten");
    tap(Thing("查看阵容").nth(0));
    until("common_closebtn.png");
    wait(0.5);
    screenshot("arena-formation");
}

DREL_TOUR(ArenaFight) {
    logIn();
    openArena(*this);
    tap(Thing("挑 战").nth(0));
    untilResult(*this);
    screenshot("arena-fight-result");
    // The result screen ends in one of two ways, so the tour taps whichever shows; tapping a fixed
    // one would stall on the other.
    tap(isShown("returngame.png") ? Thing("returngame.png") : Thing("点击屏幕任意位置继续"));
    until("我在这里");
    screenshot("arena-after-fight");
}

DREL_TOUR(Contest) {
    logIn();
    openArena(*this);
    tap("contest_textpic.png");
    until("战斗力");
    wait(0.5);
    screenshot("contest");
    tap("common_rule_textpic.png");
    until("擂台赛30级开启");
    screenshot("contest-rules");
    tap("common_closebtn.png");
    until("战斗力");
    // The change applies to the next "contest" answer, so it is set before the refresh tap that
    // asks for it. The whole answer is replaced, so the reward shows whatever the contest's real
    // state.
    wire.changeNext("contest", [](Json::Value& answer) { answer = jsonObject({{"code", 1000}, {"rewardType", "2"}}); });
    tap("刷 新");
    until("pvp_box2.png");
    wait(0.5);
    screenshot("contest-reward");
}

DREL_TOUR(ContestFight) {
    logIn();
    openArena(*this);
    tap("contest_textpic.png");
    until("战斗力");
    // Challengers differ between runs, so the picture to tap comes from the answer: a tid of 12
    // gives b_120.png.
    const int tid = wire.answered("contest")["info"]["challengers"][0]["tid"].toInt();
    tap(strf("b_%d.png", std::int64_t{tid} * 10));
    untilResult(*this);
    screenshot("contest-fight-result");
}

DREL_TOUR(Rankings) {
    logIn();
    tap("home_rankbtn.png");
    until("排行榜每隔1小时更新");
    wait(0.5);
    screenshot("rankings-power");
    tap("ranktop_lvfont.png");
    until("我的等级:");
    wait(0.5);
    screenshot("rankings-level");
    tap("ranktop_junxianfont.png");
    until("我的军衔:");
    drag({320, 400}, {70, 400});
    wait(0.5);
    screenshot("rankings-exploit-page-2");
    tap(Thing("阵 容").nth(0));
    until("common_closebtn.png");
    wait(0.5);
    screenshot("rankings-formation");
}

// Away from the game in parts shorter than the long absence that asks for a new login, each followed by a chat poll,
// whose request lets the server play the invented players' turns of that part.
void awayFor(Tester& tour, int parts) {
    for (int part = 0; part < parts; ++part) {
        tour.background(1300);
        tour.wait(11);
    }
}

void openMines(Tester& tour) {
    tour.tap("nav_pvp.png");
    tour.tap("nav_alert_jk_btn.png");
    tour.until("规则说明");
    tour.wait(0.5);
}

DREL_TOUR(Mines) {
    logIn();
    openMines(*this);
    screenshot("mines");
    tap("采 矿");
    until("选择一种矿洞进行开采");
    wait(0.5);
    screenshot("mines-dig");
    tap(Thing("开 采").nth(0));
    until("开采剩余:");
    tap("免 战");
    until("确 定");
    wait(0.5);
    screenshot("mines-protect");
    tap("确 定");
    until("免战:");
    wait(0.5);
    screenshot("mines-digging");
    // Three parts of 1300 seconds come to 3900, enough to finish this dig; the prize button must
    // then show within five seconds.
    awayFor(*this, 3);
    until("领 取", 5);
    tap("领 取");
    until("mining_result_title.png");
    wait(0.5);
    screenshot("mines-result");
    tap("common_closebtn.png");

    // An unprotected dig of four hours, which the invented players rob meanwhile.
    tap(Thing("开 采").near("金晶矿洞"));
    until("开采剩余:");
    // Twelve parts of 1300 seconds make 15600, past the 14400 of four hours.
    awayFor(*this, 12);
    until("领 取", 5);
    tap("领 取");
    until("mining_result_title.png");
    wait(0.5);
    screenshot("mines-result-robbed");
    tap("common_closebtn.png");
    tap("被抢记录");
    until("begrabbed_record_title.png");
    wait(0.5);
    screenshot("mines-robbed-record");
}

DREL_TOUR(MineRobbery) {
    logIn();
    openMines(*this);
    tap("抢 矿");
    until("最多可获");
    wait(0.5);
    screenshot("mines-rob");
    tap(Thing("抢").exactly());
    until("speed_up_btn_1.png");
    wait(2);
    screenshot("mines-rob-fight");
    // The list's text already showed before the robbery, so it can't tell alone that the fight is
    // over; the count of result answers does.
    until([this] { return wire.count("minerobresult") == 1 && isShown("最多可获"); }, 400);
    wait(0.5);
    screenshot("mines-rob-after-fight");
    tap("仇家矿洞");
    wait(0.5);
    screenshot("mines-rob-foes");
}

}  // namespace
}  // namespace drel
