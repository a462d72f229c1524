// How many draw calls the screens of PvP take.
#include "engine/render/Renderer.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using PvpDraws = GameTest;

// Lets the screen settle for a second, draws one frame and reads the counter right after it. The
// result is -1 when draw() reports that it did not draw.
int drawCalls(Tester& tester) {
    tester.wait(1);
    if (!tester.driver.draw()) return -1;
    return renderer().counters().drawCalls;
}

// The screens form one walk: each step starts where the one before it ended, so they can't be
// reordered or run alone. The contest's box, for example, first closes the rules opened by the
// step before.
TEST_F(PvpDraws, EachScreenDrawsInAtMostTwentyCalls) {
    logIn();
    const struct {
        const char* name;
        std::function<void()> reach;
    } screens[] = {
        {"arena", [this] { open(kLayerArena), until("我在这里"); }},
        {"contest", [this] { tap("contest_textpic.png"), until("战斗力"); }},
        {"contest rules", [this] { tap("common_rule_textpic.png"), until("擂台赛30级开启"); }},
        {"contest box",
         [this] {
             tap("common_closebtn.png");
             until("战斗力");
             // The server has no box to give at this point, so the whole answer is supplied, and
             // refreshing fetches it.
             wire.replaceNext("contest", jsonObject({{"code", 1000}, {"rewardType", "1"}}));
             tap("刷 新");
             until("pvp_box1.png");
         }},
        {"leaderboards", [this] { open(kLayerTopRanking), until("排行榜每隔1小时更新"); }},
        {"mines", [this] { open(kLayerMine), until("规则说明"); }},
        {"digging", [this] { tap("采 矿"), until("选择一种矿洞进行开采"); }},
        {"robbery",
         [this] {
             tap("返 回");
             tap("抢 矿");
             until("最多可获");
         }},
        {"robbed record",
         [this] {
             tap("返 回");
             tap("采 矿");
             tap("被抢记录");
             until("begrabbed_record_title.png");
         }},
    };
    for (const auto& [name, reach] : screens) {
        reach();
        const int calls = drawCalls(*this);
        std::printf("%s: %d draw calls\n", name, calls);
        // A screen over the limit does not stop the walk, so the others are still measured.
        EXPECT_LE(calls, 20) << name;
    }
}

}  // namespace
}  // namespace drel
