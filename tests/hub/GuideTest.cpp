// The new-player guide as a newcomer meets it: through the real login, against the dev server that keeps its task.
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "hub/guide/GuideScript.h"
#include "hub/guide/LLGuiderTalkLayer.h"
#include "hub/newcomer/LLSetRoleNameLayer.h"
#include "model/card/LLCamp.h"
#include "model/card/LLPackage.h"
#include "model/card/LLRoleCardData.h"
#include "tests/hub/GuideSteps.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

constexpr const char* kStart = "game_startbtn.png";

// Sets up a newcomer's account but doesn't log in: a test calls enter() first, and again after
// relaunch(). The walk remembers the last step it saw, so it has to forget it on a relaunch.
class Guide : public GameTest {
protected:
    Guide() { devServer().setProfile(Profile::newcomer); }

    // From the server list into the game.
    void enter() {
        // The server list also comes up after a relaunch, so both kinds of start go through here.
        until(kStart);
        driver.settle();
        tap(kStart);
        until([] { return director().runningScene()->tag() == kSceneTagHome; });
        driver.settle();
    }

    // The task that the server has stored. The client's own counter, guide().getGuideTaskId(), can
    // run one ahead of it.
    int serverGuide() { return devServer().account().guide; }

    GuideWalk walk{*this};
};

TEST_F(Guide, QuittingInAnyTaskResumesAtTheServersTaskAndReachesTheEnd) {
    enter();
    // Each task is left as soon as the server has moved on to it, and the first one after its opening words.
    walk.advance();
    // The lowest server task at which to quit next. After quitting in task 3 it is 4, so the walk
    // goes on until the server reaches 4, and each task is quit at most once.
    int quitIn = 0;
    // The limit ends a guide that makes no progress; quitIn then falls short in the check after
    // the loop. A relaunch uses up one of the steps too.
    for (int steps = 0; guide().isGuiding() && steps < 200; ++steps) {
        if (serverGuide() >= quitIn) {
            const int task = serverGuide();
            relaunch();
            // Without this, nextMask() would take the resumed step for the one already handled and
            // wait until its patience ran out.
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
    // The last quit was in the last task, so the guide resumed there too and still came to its
    // end.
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
        // Notes the task only when it changes. A skipped task would leave a gap in the list and a
        // step back would add an entry, so the exact match below rules out both.
        if (reported.empty() || reported.back() != task) reported.push_back(task);
    }
    EXPECT_THAT(reported, ::testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(guide().getGuideTaskId(), LLGameGuideMgr::kEnded);
    EXPECT_EQ(wire.sent("createrole")["storyid"].toInt(), kCountryShu);
    EXPECT_NE(wire.count("setusername"), 0);
}

TEST_F(Guide, ALostGuidedFightShowsNoMaskAndWinningThatStageMovesTheGuideOn) {
    enter();
    while (!(guide().getGuideTaskId() == 2 && guide().getStepIdx() == 5)) walk.advance();
    // Must be in place before the fight is asked for. It changes one answer only, which leaves the
    // second try at the stage winnable.
    wire.changeNext("fighting", [](Json::Value& answer) {
        for (Json::Value& enemy : answer["enemydata"]) {
            enemy["hp"] = enemy["mhp"] = 1000000;
            enemy["atk"] = 100000;
        }
    });
    walk.advance();     // the stage's fight
    until("dark.png");  // the lesson of the speed button holds the fight
    // fightThrough() won't do here: it returns once the guide shows a mask, and after a defeat
    // none comes.
    tap(nodeOf<LLGuiderMaskLayer>()->getCanTouchRect().center());
    // Wearing troops down against this much health may outlast the 120 seconds that fightThrough()
    // allows.
    until("returngame.png", 400);
    tap("returngame.png");
    until([] { return director().runningScene()->tag() == kSceneTagHome; });
    // Gives a mask time to appear, so that its absence means something.
    wait(2);
    EXPECT_EQ(guide().currentMask(), nullptr);
    absent("dark.png");
    EXPECT_EQ(guide().getGuideTaskId(), 2u);

    // The way back to the stage, without a guide.
    tap("nav_task.png");
    tap("nav_alert_cg_btn.png");
    tap("黄巾之乱");
    tap("开 战");
    // Returns only when a mask is up again, so the win alone must have brought the guide back.
    walk.fightThrough();
    EXPECT_EQ(guide().getGuideTaskId(), 3u);
    EXPECT_EQ(devServer().account().guide, 3);
}

// A missing task or role counts as 0 and starts the guide. The task is unsigned, so -1 becomes
// 4294967295, which is past 9 and starts nothing.
TEST_F(Guide, TheLoginsTaskStartsTheGuideOnlyBelowNine) {
    enter();
    const std::pair<const char*, unsigned> cases[] = {
        {R"({"role":{"guide":4}})", 4},
        {R"({"role":{"guide":9}})", 9},
        {R"({"role":{"guide":12}})", 12},
        {R"({"role":{"guide":-1}})", 4294967295u},
        {R"({"role":{}})", 0},
        {R"({"other":1})", 0},
    };
    for (const auto& [answer, task] : cases) {
        guide().initGameGuiderTaskId(LLJson::parse(answer));
        EXPECT_EQ(guide().getGuideTaskId(), task) << answer;
        EXPECT_EQ(guide().isGuiding(), task < 9) << answer;
        EXPECT_EQ(guide().runGuider(), task < 9) << answer;
        // Takes away what runGuider() may have put up, so that each case starts without a mask.
        guide().clearMaskLayer();
    }
}

// Stage 30001 leads to task 3 and 30005 to task 9, forwards or backwards from where the guide
// stood. Stage 30010 belongs to no task and changes nothing.
TEST_F(Guide, WinningAGuidedStageSetsItsTaskWhereverTheGuideStood) {
    enter();
    struct Case {
        unsigned task;
        int stage;
        unsigned after;
    };
    for (const Case test :
         {Case{2, 30001, 3}, Case{8, 30001, 3}, Case{8, 30005, 9}, Case{3, 30001, 3}, Case{2, 30010, 2}}) {
        guide().setGuideTaskId(test.task);
        // Any step other than 1 would do: it shows the reset to 1, even where the task stays at 3.
        guide().setStepIdx(5);
        guide().finishBattleGuiderStep(test.stage);
        EXPECT_EQ(guide().getGuideTaskId(), test.after) << test.task << " " << test.stage;
        EXPECT_EQ(guide().getStepIdx(), test.stage == 30010 ? 5u : 1u);
    }
}

TEST_F(Guide, TheBubblesWordsKeepToSevenTenthsOfItsFrameTakingASmallerSizeWhenLong) {
    emptyScene();
    for (const int characters : {10, 40, 46, 60}) {
        std::string words;
        for (int at = 0; at < characters; ++at) words += "将";
        show(LLTools::createTalkWordLayer(words, winSize().center()));
        const auto label = Thing(words).find();
        ASSERT_TRUE(label);
        // The limit is 178 * 0.7 = 124.6 points. Ten characters fit at the full size of 26,
        // checked below; longer words may take a smaller one.
        EXPECT_LE(label->rect.height, 178 * 0.7f) << characters;
        EXPECT_LE(label->rect.right(), rectOf(Thing("common_frame3.png").near(words)).right()) << characters;
        if (characters == 10) EXPECT_EQ(static_cast<Label*>(label->node)->fontSize(), 26);
        emptyScene();
    }
}

TEST_F(Guide, ItsEquipmentRequestFillsTheBag) {
    enter();
    walk.startOut();
    walk.nextMask();
    // The card is added on the server after the login, so the client can learn of it only through
    // the request that follows.
    devServer().edit([](server::Player& player) { player.addCard(19002); });
    guide().requestForEquipCards();
    driver.settle();
    EXPECT_EQ(wire.sent("bag")["type"].toInt(), 2);
    EXPECT_EQ(wire.answered("bag")["bag"].size(), 1u);
}

TEST_F(Guide, ANameOrAGeneralThatFailedToGoOutCanBeSentAgain) {
    enter();
    walk.advance();
    until("setname_title.png");
    wire.loseNext("setusername");
    tap("确 定");
    // The name's window must stay open after the lost request, since the same button is tapped
    // again.
    shows("大哥，你的网络不给力啊");
    tap("确 定");
    until("选 他");
    EXPECT_EQ(player().getName(), devServer().account().name);
    // Each general's words: 24 points, inside their box.
    const auto words = Thing("魏延:猛将").find();
    ASSERT_TRUE(words);
    EXPECT_EQ(static_cast<Label*>(words->node)->fontSize(), 24);
    const Rect box = Thing("common_blackframe.png").nth(0).find()->rect;
    EXPECT_GE(words->rect.x, box.x);
    const Rect portrait = rectOf("guide_36C.png");
    EXPECT_NEAR(portrait.x - rectOf(Thing("common_frame3.png").near("guide_36C.png")).right(), 30, 1)
        << "the guide's portrait stands 30 right of her words";
    EXPECT_LE(words->rect.right(), box.right());

    wire.loseNext("createrole");
    tap(Thing("选 他").nth(1));
    shows("将军你的网络不给力啊");
    wire.refuseNext("createrole", 1001, "大哥,只能从这三位武将中挑选");
    tap(Thing("选 他").nth(1));
    shows("大哥,只能从这三位武将中挑选");
    // Neither the lost request nor the refused one may leave a general in the camp.
    EXPECT_EQ(player().getCamp()->roleAtIndex(0), nullptr);

    // With the answers held back, the second tap falls while the first request is still under way,
    // and must send nothing.
    holdAnswers();
    tap(Thing("选 他").nth(1));
    tap(Thing("选 他").nth(2));
    releaseAnswers();
    driver.settle();
    // One lost, one refused and one accepted; a request for the third general would make four.
    EXPECT_EQ(wire.count("createrole"), 3);
    const LLRoleCardData* first = player().getCamp()->roleAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getCardId(), 10103);
    EXPECT_EQ(first->getFightIdx(), 5);
    absent("选 他");
    walk.nextMask();
}

// The mixed name keeps six characters, its two Latin ones included. A space or digit refuses the
// whole text rather than being dropped from it.
TEST_F(Guide, ANameIsCutToSixChineseOrTenLatinCharactersAndOtherCharactersAreRefused) {
    enter();
    walk.advance();
    until("setname_title.png");
    struct Case {
        const char* typed;
        const char* kept;
        const char* message;
    };
    for (const Case test :
         {Case{"abcdefghijklmnop", "abcdefghij", ""}, Case{"关羽张飞赵云马超", "关羽张飞赵云", ""},
          Case{"a关羽b张飞赵云", "a关羽b张飞", ""}, Case{"关羽 1", "", "昵称只支持中文或者英文字符"}}) {
        tap("common_blackframe.png");
        // The backspaces outnumber the longest name the box keeps, so each case starts from an
        // empty box; the newline ends the typing.
        type(std::string(40, '\b') + test.typed + "\n");
        EXPECT_EQ(nodeOf<EditBox>()->text(), test.kept) << test.typed;
        if (*test.message) shows(test.message);
    }
    // The refused case came last and left the box empty, which the next tap relies on: the client
    // itself must turn the empty name down without asking the server.
    const int sent = wire.count("setusername");
    tap("确 定");
    shows("昵称不能为空");
    EXPECT_EQ(wire.count("setusername"), sent);
    tap("setname_sezi.png");
    EXPECT_FALSE(nodeOf<EditBox>()->text().empty());
}

}  // namespace
}  // namespace drel
