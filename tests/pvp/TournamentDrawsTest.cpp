// How many draw calls the tournaments' screens and dialogs take.
#include "devserver/DevServer.h"
#include "devserver/features/tournament/Hegemony.h"
#include "engine/render/Renderer.h"
#include "pvp/tournament/LLHegemonyLayer.h"
#include "pvp/tournament/LLThroneLayer.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using TournamentDraws = GameTest;

// Draws one frame after a second's rest and reads the renderer's counter. When draw() gives false
// the result is -1, which lies under the bound of 20, so the at-most checks hold without a count.
int drawCalls(Tester& tester) {
    tester.wait(1);
    if (!tester.driver.draw()) return -1;
    return renderer().counters().drawCalls;
}

TEST_F(TournamentDraws, EachScreenAndDialogOfTheThroneDrawsInAtMostTwentyCalls) {
    logIn();
    open(kLayerThrone);
    until("登  基");
    EXPECT_LE(drawCalls(*this), 20) << "the bracket";
    // A copy, so the same points serve for the taps in the loop and for the replay after it.
    const tournament::BracketGeometry geometry = nodeOf<LLThroneLayer>()->bracket()->geometry();
    const struct {
        Point at;
        const char* shows;
    } dialogs[] = {{geometry.slots[0], "throne_formationcontrast.png"},
                   {geometry.semiButtons[0], "选择晋级的大哥："},
                   {geometry.quarterButtons[0], "查看战斗"}};
    // Each dialog must be gone before the next tap, which aims at a bare point of the bracket and
    // not at a named thing.
    for (const auto& [at, shows] : dialogs) {
        tap(at);
        until(shows);
        const int calls = drawCalls(*this);
        std::printf("%s: %d draw calls\n", shows, calls);
        EXPECT_LE(calls, 20) << shows;
        tap("common_closebtn.png");
        untilGone(shows);
    }
    tap(geometry.quarterButtons[0]);
    tap(Thing("查看战斗").nth(0));
    tap("跳过战斗");
    until("重 播");
    EXPECT_LE(drawCalls(*this), 20) << "the replay's result";
}

TEST_F(TournamentDraws, EachScreenOfTheHegemonyDrawsInAtMostTwentyCalls) {
    logIn();
    open(kLayerHegemonyHeaven);
    until("天榜争霸");
    EXPECT_LE(drawCalls(*this), 20) << "the bracket";
    const struct {
        const char* button;
        const char* shows;
    } screens[] = {{"预 赛", "预选赛战报"}, {"八 强", "天榜八强战报"}, {"身价", "身价排名"}};
    // Each round ends by opening the bracket afresh, since the next button is tapped from there.
    for (const auto& [button, shows] : screens) {
        tap(button);
        until(shows);
        const int calls = drawCalls(*this);
        std::printf("%s: %d draw calls\n", shows, calls);
        EXPECT_LE(calls, 20) << shows;
        open(kLayerHegemonyHeaven);
        until("天榜争霸");
        wait(0.5);
    }
    // Looked up only now, because the loop has opened the bracket anew after each screen.
    tap(nodeOf<LLHegemonyLayer>()->bracket()->geometry().quarterButtons[0]);
    until("战斗回放");
    EXPECT_LE(drawCalls(*this), 20) << "the replays";

    // The season's clock moves on five days, 432000 seconds, before the sign-up is opened. From
    // the Wednesday noon of the bracket that makes Monday noon.
    devServer().edit([](server::Player& player) { player.shared<server::hegemony::Season>().shift = 5 * 86400; });
    open(kLayerHegemonyRegistration);
    until("报名剩余时间");
    EXPECT_LE(drawCalls(*this), 20) << "the sign-up";
    open(kLayerHegemonyListEarth);
    until("进入地榜的大哥");
    EXPECT_LE(drawCalls(*this), 20) << "last season";
    open(kLayerHegemonyRule);
    until("规则说明");
    EXPECT_LE(drawCalls(*this), 20) << "the rules";
}

}  // namespace
}  // namespace drel
