// The new-player guide as a newcomer meets it: through the real login, against the dev server that keeps its task.
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "engine/scene/Director.h"
#include "hub/guide/GuideScript.h"
#include "hub/newcomer/LLSetRoleNameLayer.h"
#include "model/card/LLCamp.h"
#include "model/card/LLPackage.h"
#include "tests/hub/GuideSteps.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

constexpr const char* kStart = "game_startbtn.png";

class Guide : public GameTest {
protected:
    Guide() { devServer().setProfile(Profile::newcomer); }

    // From the server list into the game.
    void enter() {
        until(kStart);
        driver.settle();
        tap(kStart);
        until([] { return director().runningScene()->tag() == kSceneTagHome; });
        driver.settle();
    }

    int serverGuide() { return devServer().account().guide; }

    GuideWalk walk{*this};
};

TEST_F(Guide, QuittingInAnyTaskResumesAtTheServersTaskAndReachesTheEnd) {
    enter();
    // Each task is left as soon as the server has moved on to it, and the first one after its opening words.
    walk.advance();
    int quitIn = 0;
    for (int steps = 0; guide().isGuiding() && steps < 200; ++steps) {
        if (serverGuide() >= quitIn) {
            const int task = serverGuide();
            relaunch();
            walk.forget();
            enter();
            const int reported = wire.answered("initrole")["roledata"]["role"]["guide"].toInt();
            EXPECT_EQ(reported, task);
            // The first step on show may already have moved the counter to the next task.
            if (task < static_cast<int>(LLGameGuideMgr::kLastTask)) {
                EXPECT_THAT(guide().getGuideTaskId(), ::testing::AnyOf(task, task + 1));
            }
            if (task == 6 || task == 7) shows("common_campbg.png");  // the formation's tasks start there
            quitIn = task + 1;
            continue;
        }
        walk.advance();
    }
    EXPECT_EQ(quitIn, static_cast<int>(LLGameGuideMgr::kLastTask) + 1);
    EXPECT_FALSE(player().shouldRunGuider());
    absent("dark.png");
}

TEST_F(Guide, TheServerDerivesTheTaskFromWhatThePlayerHasDone) {
    enter();
    std::vector<int> reported;
    while (guide().isGuiding()) {
        walk.advance();
        const int task = serverGuide();
        if (reported.empty() || reported.back() != task) reported.push_back(task);
    }
    EXPECT_THAT(reported, ::testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(guide().getGuideTaskId(), LLGameGuideMgr::kEnded);
    EXPECT_EQ(wire.sent("createrole")["storyid"].toInt(), kCountryShu);
    EXPECT_NE(wire.count("setusername"), 0);
}

}  // namespace
}  // namespace drel
