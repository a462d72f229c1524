#include "app/AppDelegate.h"

#include "core/Notices.h"
#include "core/net/Server.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/io/Files.h"
#include "engine/scene/NotificationCenter.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

class AppLife : public GameTest {};

TEST(AppDesign, FollowsTheFramesExactRatio) {
    const std::pair<Size, Size> cases[] = {{{1536, 2048}, {768, 1024}}, {{1280, 2272}, {640, 1136}},
                                           {{750, 1334}, {750, 1334}},  {{720, 1280}, {640, 1280 / 1.125f}},
                                           {{640, 960}, {640, 960}},    {{0, 0}, {640, 960}}};
    for (const auto& [frame, design] : cases) EXPECT_EQ(AppDelegate::designSizeFor(frame), design) << frame.width;
}

TEST_F(AppLife, TellsTheSecondsSpentInTheBackground) {
    const Owner observer;
    std::vector<std::string> absences;
    notices().observe(observer, kNoticeDidBecomeActive, [&](const Notice& away) { absences.push_back(away.text); });
    background(12.5);
    director().enterForeground();
    background(-60);
    background(0.0125);
    EXPECT_THAT(absences, testing::ElementsAre("12.500000", "0.000000", "0.012000"));
}

TEST_F(AppLife, HalfAnHourAwayAsksForANewLoginExceptOnTheLoginScene) {
    for (const auto& [tag, seconds, alerts] :
         {std::tuple{kSceneTagLogin, 1800, 0}, {kSceneTagHome, 1799, 0}, {kSceneTagBattle, 1800, 1}}) {
        emptyScene()->setTag(tag);
        background(seconds);
        wait(2.5);
        EXPECT_EQ(countOf("大哥,你已长时间未登录游戏,请重新登录"), alerts) << seconds;
    }
}

TEST_F(AppLife, ADatabaseErrorPinsTheSceneAndThePlayer) {
    const Scene* scene = emptyScene();
    player().setGold(5);
    for (int times = 0; times < 2; ++times) notices().post(kNoticeDatabaseError, {.text = "卡牌损坏"});
    EXPECT_FALSE(LLGameManager::replaceScene(Scene::create()));
    EXPECT_FALSE(LLGameManager::Instance()->restartGameNotLoginOut());
    wait(0.1);
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_EQ(player().getGold(), 5);
    EXPECT_EQ(countOf("卡牌损坏"), 1);
}

TEST_F(AppLife, ShutsDownCompletelyAndLaunchesAgain) {
    const std::vector<std::string> searchPaths = files::searchPaths();
    Server server;
    player().setGold(5);
    server.call("bag").connectTimeout(5).then([] { ADD_FAILURE() << "answered after the shutdown"; });
    relaunch();
    wait(0.1);
    EXPECT_EQ(player().getGold(), 0);
    EXPECT_EQ(LLRequest::shareRequest()->getTimeoutForConnect(), 10);
    EXPECT_EQ(files::searchPaths(), searchPaths);
    shutDown();
    EXPECT_EQ(Ref::liveCount(), 0);
}

}  // namespace
}  // namespace drel
