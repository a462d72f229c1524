// How many draw calls the tournaments' screens and dialogs take.
#include "engine/render/Renderer.h"
#include "pvp/tournament/LLThroneLayer.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using TournamentDraws = GameTest;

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
    const tournament::BracketGeometry geometry = nodeOf<LLThroneLayer>()->bracket()->geometry();
    const struct {
        Point at;
        const char* shows;
    } dialogs[] = {{geometry.slots[0], "throne_formationcontrast.png"},
                   {geometry.semiButtons[0], "选择晋级的大哥："},
                   {geometry.quarterButtons[0], "查看战斗"}};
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

}  // namespace
}  // namespace drel
