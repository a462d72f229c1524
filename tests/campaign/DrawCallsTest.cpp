// How many draw calls the screens of the dungeons and the adventure take.
#include "core/store/LLAccount.h"
#include "engine/render/Renderer.h"
#include "tests/campaign/AdventureSteps.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using CampaignDraws = GameTest;

// Lets the screen settle for a second, then draws one frame and reads the renderer's count for it.
int drawCalls(Tester& tester) {
    tester.wait(1);
    if (!tester.driver.draw()) return -1;
    return renderer().counters().drawCalls;
}

TEST_F(CampaignDraws, EachScreenOfTheDungeonsAndTheAdventureDrawsInAtMostTwentyCalls) {
    logIn();
    // The first visit's guide would lie over the dungeons and be counted with them.
    LLAccount::Instance()->saveShouldGuideTimeTask(false);
    // The last part taps an event's picture, so events have to be found before the adventure
    // opens.
    findEvents(*this, 2);
    const struct {
        LLLayerType type;
        const char* shows;
    } screens[] = {{kLayerDungeons, "塞外马场"},
                   {kLayerAdventure, "探索次数:"},
                   {kLayerAdventureJxz, "可以消耗1个刷新令或10元宝刷新"},
                   {kLayerAdventureHeroMound, "我的军衔:"}};
    for (const auto& [type, text] : screens) {
        open(type);
        until(text);
        const int calls = drawCalls(*this);
        std::printf("layer %d: %d draw calls\n", type, calls);
        EXPECT_LE(calls, 20) << type;
    }
    // The loop ended on another screen, so the adventure is opened again to reach an event from
    // it.
    open(kLayerAdventure);
    until("探索次数:");
    tap(Thing("adventure_event_h.png").nth(0));
    until("奇遇关卡");
    const int calls = drawCalls(*this);
    std::printf("event: %d draw calls\n", calls);
    EXPECT_LE(calls, 20);
}

}  // namespace
}  // namespace drel
