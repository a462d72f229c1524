// The campaign as a player meets it: the chapter lists, a stage's fight and its return, sweeps and rewards.
#include "campaign/story/CampaignProgress.h"
#include "campaign/story/LLSaodangAlert.h"
#include "campaign/story/LLSubTaskLayer.h"
#include "campaign/story/LLTaskMainLayer.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "hub/intro/LLFunctionGuiderLayer.h"
#include "hub/navigation/TabBar.h"
#include "tests/campaign/CampaignSteps.h"
#include "tests/hub/GuideSteps.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "tests/support/TextColours.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

using Campaign = GameTest;

// Log in before calling this, as it starts from the hub's own buttons. Introductions are marked as
// seen first, so that none covers the chapter lists; a test about introductions has to open the
// layer itself with open(kLayerTask). It returns with the normal chapter list on screen, and may
// be called again from there to have the list asked for anew.
void openCampaign(Tester& tester) {
    markIntroductionsSeen();
    tester.tap("nav_task.png");
    tester.tap("nav_alert_cg_btn.png");
    tester.until("普通关卡");
    tester.wait(0.5);  // the panel goes
}

// The sweep of the chapter's first stage, won with three stars.
void openSweep(Tester& tester) {
    // This logs in by itself, so a test starting here must not do so first. The wins are given
    // before the campaign opens, so that the lists already carry them. 30005 is the id that the
    // sweep request carries for 桃园结义.
    tester.logIn();
    winStages(tester, 1, 30000, {30001, 30005});
    openCampaign(tester);
    tester.tap("黄巾之乱");
    tester.until("桃园结义");
    tester.tap(Thing("扫 荡").near("桃园结义"));
    tester.until("选择要扫荡的次数:");
}

TEST_F(Campaign, ANewPlayerWinsTheFirstStageAndComesBackToItsChapterWithTheNextOpen) {
    logIn(Profile::pastGuide);
    openCampaign(*this);
    shows("task_mark_new.png");
    tap("黄巾之乱");
    until("涿郡募兵");
    // Proves that the second stage is still hidden before the fight, so that seeing it later means
    // the win has opened it.
    absent("桃园结义");
    shows("task_battle_sword1.png");

    tap("开 战");
    // The fight runs until the game reports its result, hence a limit of 240 for this wait.
    until([&] { return wire.count("fightresult") == 1; }, 240);
    EXPECT_EQ(wire.sent("fighting")["taskid"].toInt(), 30001);
    EXPECT_EQ(wire.sent("fighting")["btaskid"].toInt(), 30000);
    EXPECT_EQ(wire.sent("fighting")["type"].toInt(), 1);
    EXPECT_EQ(wire.sent("fightresult")["result"].toInt(), 1);
    until("battle_win_bg.png");
    wait(3);
    tap(Thing("cardback.png").nth(2));
    // The result screen takes a varying number of touches, so the loop stops as soon as the newly
    // opened stage shows. The bound of 20 keeps a stuck screen from looping forever; the wait
    // after it then decides.
    for (int touch = 0; touch < 20 && !isShown("桃园结义"); ++touch) {
        tap(winSize().center());  // counts up, turns the cards over, and leaves
        wait(1);
    }
    until("桃园结义");
    EXPECT_NE(nodeOf<LLSubTaskLayer>(), nullptr);
    // The stage allows ten fights and one is used: 10 - 1 = 9, drawn as a label apart from the
    // "/10".
    shows("9");
    shows("/10");
    EXPECT_EQ(campaignProgress().getCurTaskId(), 30001);
    EXPECT_EQ(wire.count("taskdetaillist"), 1) << "the list is rebuilt from the model";
}

// Fights the stage that the sword marks, and taps through the result back to the stage list.
bool fightMarkedStage(Tester& tester) {
    // Reports add up over the whole test, so the wait compares with the count from before the tap.
    // After two earlier fights, for example, reports is 2 and the wait ends at 3; waiting for a
    // fixed 1 would end at once with the old result.
    const int reports = tester.wire.count("fightresult");
    // Stages that are already won have their own fight button, so the sword picks out the next
    // one.
    tester.tap(Thing("开 战").near("task_battle_sword1.png"));
    tester.until([&] { return tester.wire.count("fightresult") > reports; }, 240);
    const bool won = tester.wire.sent("fightresult")["result"].toInt() == 1;
    // A defeat has a button of its own to press before the touches below; a victory goes straight
    // to them.
    if (!won) tester.tap("returngame.png");
    // The close button belongs to the stage list, so its appearance means that the result has been
    // left.
    for (int touch = 0; touch < 20 && !tester.isShown("common_closebtn.png"); ++touch) {
        tester.wait(1.5);
        // The gains count up, a new level shows, a card is turned over, and a touch leaves.
        tester.isShown("cardback.png") ? tester.tap(Thing("cardback.png").nth(0)) : tester.tap(winSize().center());
    }
    // The loop also ends after 20 touches without success, so this wait is what insists on the
    // stage list being back.
    tester.until("common_closebtn.png");
    return won;
}

TEST_F(Campaign, ANewPlayerClearsTheFirstChapterWithTheCardsHeStartsWith) {
    logIn(Profile::pastGuide);
    openCampaign(*this);
    tap("黄巾之乱");
    // Counts fights, not wins, so a lost fight uses up a pass. When the chapter is done, the first
    // condition stops the loop before fights is raised again, leaving the exact number fought. If
    // the limit stops it instead, fights ends at 9.
    int fights = 0;
    while (campaignProgress().getCurTaskId() < 30020 && fights++ < 8) fightMarkedStage(*this);
    EXPECT_EQ(campaignProgress().getCurTaskId(), 30020);
    EXPECT_LE(fights, 7) << "a lost fight or two at most";
    scrollToReward(*this);

    tap("common_closebtn.png");
    tap("讨伐董卓");
    until("酸枣会盟");
    EXPECT_FALSE(fightMarkedStage(*this)) << "the second chapter needs stronger generals";
}

TEST_F(Campaign, EveryChapterRowHasFivePointsAboveIt) {
    logIn();
    openCampaign(*this);
    const std::vector<LLTaskMainCell*> rows = nodesUnder<LLTaskMainCell>(nodeOf<LLTaskMainLayer>());
    ASSERT_GT(rows.size(), 1u);
    // Works out the layout that the list should have. Two rows 100 high in a window of 150 give a
    // content of 105 + 105 = 210 and the places {210, 205, 100}: the content's height, then the
    // top of each row, going down.
    float content = 0;
    for (const LLTaskMainCell* row : rows) content += row->height() + 5;
    // A list shorter than its window takes the window's height, so the rows hang from the top and
    // the spare room is left below them.
    content = std::max(content, scrollViewAbove(rows[0])->height());
    std::vector<float> places{content};
    for (float top = content - 5; const LLTaskMainCell* row : rows) {
        places.push_back(top);
        top -= row->height() + 5;
    }
    EXPECT_EQ(contentAndTops(rows), places);
}

// With every chapter open the list is longer than the window; scrolled to its end, the oldest chapter's row stands
// whole above the hub's bottom bar. A row's mark stands in its top left corner.
class ChaptersAtSize : public GameTest, public testing::WithParamInterface<Size> {
protected:
    // The size goes to GameTest at construction; googletest sets the parameter before it builds
    // the fixture, so GetParam() can be used here.
    ChaptersAtSize() : GameTest(GetParam()) {}
};

TEST_P(ChaptersAtSize, TheOldestChapterEndsTheListAboveTheBottomBarWithItsMarkInItsCorner) {
    logIn();
    // Must come before the campaign opens, so that the list is built from this progress. As 30020
    // completes the first chapter and opens the second, 30620 lies far enough on for the eight
    // rows expected below.
    devServer().edit([](server::Player& player) { player.account.stage = 30620; });
    openCampaign(*this);
    const std::vector<LLTaskMainCell*> rows = nodesUnder<LLTaskMainCell>(nodeOf<LLTaskMainLayer>());
    ASSERT_EQ(rows.size(), 8u);
    const Rect newest = rows.front()->worldBounds();
    const Rect mark = rectOf("task_mark_new.png");
    EXPECT_NEAR(mark.x, newest.x, 0.01);
    EXPECT_NEAR(mark.top(), newest.top(), 0.01);

    // World y grows upwards, so dragging from 300 to 800 pushes the content up and brings the
    // lower rows into view. Six drags are meant to reach the end, and the wait lets the list
    // settle before it is measured.
    for (int drags = 0; drags < 6; ++drags) drag({320, 300}, {320, 800});
    wait(1);
    const Rect oldest = rows.back()->worldBounds();
    EXPECT_GE(oldest.y, nodeOf<TabBar>()->barTop() - 0.01f);
    EXPECT_GE(oldest.y, scrollViewAbove(rows.back())->worldBounds().y - 0.01f) << "the list shows it whole";
}

// Names the runs by size: 640 by 960 would give "640x960". The format drops decimals because
// googletest accepts just letters, digits and underscores in these names, not a point.
INSTANTIATE_TEST_SUITE_P(AtEachSize, ChaptersAtSize, testing::Values(kSmallPhone, kTallPhone, kTablet),
                         [](const auto& info) { return strf("%.0fx%.0f", info.param.width, info.param.height); });

// A long name keeps its size as long as it has room: in its row up to the first star, in the stage list's bar up to
// the close button, about the bar's middle.
TEST_F(Campaign, AChaptersNameShrinksOnlyWhereItWouldReachTheStarsOrTheCloseButton) {
    const std::string longer = "黄巾之乱天下大乱群雄并起诸侯讨伐董卓";  // 18 characters
    const std::string shorter = "桃园三结义群雄并起讨董卓";             // 12
    // Set up before the log-in, so that it is in place whenever the first list is answered.
    // Entries 0 and 1 are the two chapters whose rows are measured.
    wire.changeNext("tasklist", [&](Json::Value& answer) {
        answer["tasklist"][0]["bname"] = longer;
        answer["tasklist"][1]["bname"] = shorter;
    });
    logIn();
    openCampaign(*this);
    for (const std::string& name : {longer, shorter}) {
        SCOPED_TRACE(name);
        const Rect inRow = rectOf(Thing(name).exactly());
        EXPECT_LE(inRow.right(), rectOf(Thing("task_star_n.png").near(name)).x + 0.01f);
    }
    // The flag says whether the title keeps its scale of 1: the 12 characters fit the bar, the 18
    // must shrink. Either way the title has to end left of the close button.
    for (const auto& [name, fullSize] : {std::pair{longer, false}, {shorter, true}}) {
        SCOPED_TRACE(name);
        tap(Thing(name).exactly());
        until("common_closebtn.png");
        const Label* title = nodeOf<ui::TopBar>()->title();
        EXPECT_EQ(title->text(), name);
        EXPECT_EQ(title->scaleX() == 1, fullSize);
        EXPECT_LE(title->worldBounds().right(), rectOf("common_closebtn.png").x + 0.01f);
        tap("common_closebtn.png");
        until("普通关卡");
    }
}

TEST_F(Campaign, EachChapterShowsItsOwnBannerInsideItsRow) {
    logIn();
    openCampaign(*this);
    for (const auto& [banner, name] :
         {std::pair{"task_chapter_30000.png", "黄巾之乱"}, {"task_chapter_30100.png", "讨伐董卓"}}) {
        SCOPED_TRACE(banner);
        const Rect row = rectOf(Thing("common_titlebg_opaque.png").near(name));
        const Rect shown = rectOf(banner);
        // An intersection equal to the smaller rectangle means that it lies wholly inside the
        // larger: the banner inside its row, and on the next line the name inside the banner.
        EXPECT_EQ(row.intersection(shown), shown);
        EXPECT_EQ(shown.intersection(rectOf(name)), rectOf(name));
    }
}

TEST_F(Campaign, AChapterTakesTheRatingOfWinsThatLeaveItShortOfPerfectWhenTheListIsAskedForAgain) {
    logIn(Profile::pastGuide);
    // The first stage was won long ago, with a general lost; the others are fought now, without losses.
    winStages(*this, 1, 30000, {30001}, 1);
    openCampaign(*this);
    // Kept for comparison, since the screen should go on showing this number after the chapter is
    // finished.
    const int ratedAtFirst = countOf("task_star_h.png");
    tap("黄巾之乱");
    for (int fights = 0; campaignProgress().getCurTaskId() < 30020 && fights < 8; ++fights) fightMarkedStage(*this);
    ASSERT_EQ(campaignProgress().getCurTaskId(), 30020);
    tap("common_closebtn.png");
    until("普通关卡");

    // Asks the server directly, past the game's own lists, so the model does not learn of the new
    // rating. The two assertions that follow make sure the server's 2 differs from what was shown
    // at first; otherwise the comparison on screen would prove nothing.
    const LLJson rating = askAsPlayer(*this, jsonObject({{"action", "tasklist"}, {"type", 1}}))["stars"][0]["star"];
    ASSERT_EQ(rating.toInt(), 2);
    ASSERT_NE(ratedAtFirst, 2);
    EXPECT_EQ(countOf("task_star_h.png"), ratedAtFirst) << "the model's rating waits for the next list";
    openCampaign(*this);
    EXPECT_EQ(countOf("task_star_h.png"), 2);
    // Two rows hold 2 * kFullStars stars, of which the first chapter has lit two. With three to a
    // row that leaves 6 - 2 = 4 unlit.
    EXPECT_EQ(countOf("task_star_n.png"), 2 * kFullStars - 2) << "the new chapter has none";
    absent("task_mark_reward.png");
}

TEST_F(Campaign, TheFirstStageListIntroducesWhatTheLevelHasOpenedOnce) {
    logIn();
    // Opened directly, because openCampaign would mark the introductions as seen and there would
    // be nothing to show.
    open(kLayerTask);
    tap("黄巾之乱");
    until("前 往");
    EXPECT_NE(nodeOf<LLFunctionGuiderLayer>(), nullptr);
    tap("common_closebtn.png");  // the topmost: the introduction's
    untilGone("前 往");
    tap("common_closebtn.png");
    tap("黄巾之乱");
    until("涿郡募兵");
    // Gives a late introduction time to appear, as its absence would prove little right after the
    // list comes up.
    wait(1);
    absent("前 往");
}

TEST_F(Campaign, AWonEliteStageComesBackToTheEliteChapter) {
    logIn();
    markIntroductionsSeen();
    // Winning the normal first chapter is what opens the elite chapters, so this has to precede
    // the opening of the list.
    winStages(*this, 1, 30000, kFirstChapterStages);
    open(kLayerTask);
    tap("task_elitebtn.png");
    tap("黄巾余党");
    until("张宝妖术");
    // Asserted because the next elite stage, awaited below, opens after a win.
    ASSERT_TRUE(fightMarkedStage(*this));
    EXPECT_EQ(wire.sent("fighting")["type"].toInt(), 3);
    until("张梁困兽");
    EXPECT_EQ(campaignProgress().getCurEliteTaskid(), 35001);
    EXPECT_NE(nodeOf<LLSubTaskLayer>(), nullptr);
    shows("common_frame4.png");
}

TEST_F(Campaign, WhileTheGuideRunsTheListsStandStillAndTheFightIsTheGuidedKind) {
    logIn(Profile::pastGuide);
    runGuideWithoutMasks();
    open(kLayerTask);
    tap("黄巾之乱");
    until("涿郡募兵");
    // The food cost is part of an opened row, so its absence means that no row is open. The same
    // check after the tap shows that touching a stage does not open it while the guide runs.
    absent("粮草消耗:");
    EXPECT_FALSE(nodeOf<LLSubTaskLayer>()->list()->getCanTouchedCell());
    tap("涿郡募兵");
    absent("粮草消耗:");

    tap("开 战");
    until("battleArea_1.tmx");
    until("b_100000.png");  // the guided kind of fight brings famous allies to the first stage
}

TEST_F(Campaign, AChapterShowsItsStagesUpToTheNextOneAndOpensThatOne) {
    logIn();
    winStages(*this, 1, 30000, kFirstChapterStages);
    // Stops the second chapter partway: 30105 is the last stage won, so the list ends with the one
    // after it and the later 虎牢关 stays hidden.
    winStages(*this, 1, 30100, {30101, 30105});
    openCampaign(*this);
    shows("task_mark_reward.png");
    tap("讨伐董卓");
    until("温酒斩华雄");
    EXPECT_EQ(wire.sent("taskdetaillist")["btaskid"].toInt(), 30100);
    absent("虎牢关");
    shows("粮草消耗:");
    shows("90");  // the open row is the next stage's, with its experience
    shows(Thing("扫 荡"));

    tap("common_closebtn.png");
    until("普通关卡");
    EXPECT_NE(nodeOf<ChapterList>(), nullptr);
}

TEST_F(Campaign, TooLittleFoodOffersFoodAndAFullBagOffersRoom) {
    logIn(Profile::pastGuide);
    openCampaign(*this);
    tap("黄巾之乱");
    until("涿郡募兵");
    // With a single fight button on the list, the taps below need no further direction.
    ASSERT_EQ(countOf(Thing("开 战")), 1);

    player().setFood(1);
    tap("开 战");
    shows("是否要花费");
    // Lack of food is noticed by the game itself, before a request goes out.
    EXPECT_EQ(wire.count("fighting"), 0);
    tap("不 要");

    // Food is restored so that the fight gets past that check. The bag's limit is changed on the
    // server, and this time the request is sent and the refusal comes back in its answer, hence a
    // count of 1 below.
    player().setFood(100);
    devServer().edit([](server::Player& server) { server.account.generalCapacity = 1; });
    tap("开 战");
    until("武将背包已满,先去整理下背包");
    EXPECT_EQ(wire.count("fighting"), 1);
}

TEST_F(Campaign, ASweepRunsOnceAndUpdatesTheStagesCount) {
    openSweep(*this);
    tap("取 消");
    untilGone("选择要扫荡的次数:");
    EXPECT_EQ(wire.count("cleartask"), 0);

    tap(Thing("扫 荡").near("桃园结义"));
    // Going to the minimum first makes the number known whatever the dialog started with: 1, then
    // one more is 2.
    tap("buyitem_minbtn2.png");
    tap("buyitem_addbtn1.png");
    EXPECT_EQ(textOf(Thing("2").near("info_frame.png")), "2");
    tap("确 定");
    until("扫荡结果详情");
    EXPECT_EQ(wire.sent("cleartask")["times"].toInt(), 2);
    EXPECT_EQ(wire.sent("cleartask")["taskid"].toInt(), 30005);
    shows("大哥,共进行2次扫荡");
    shows("第2次扫荡");
    tap("common_closebtn.png");
    untilGone("扫荡结果详情");
    shows("7");  // 10 fights, one won and two swept
    // Both sweeps travel in one request with times set to 2, and closing the result sends no
    // other.
    EXPECT_EQ(wire.count("cleartask"), 1);
}

// A lost chapter is told in the toolkit's words, and the chapter list stays.
TEST_F(Campaign, ALostChapterKeepsTheChapterList) {
    logIn(Profile::pastGuide);
    openCampaign(*this);
    wire.loseNext("taskdetaillist");
    tap("黄巾之乱");
    until(Thing(LLTools::getUItextForKey("request_error_msg")).exactly());
    EXPECT_NE(nodeOf<ChapterList>(), nullptr);
    absent("桃园结义");
}

// So are a lost fight and a lost sweep; the stage list stays, and so does the sweep dialog, to be confirmed again.
TEST_F(Campaign, ALostFightOrSweepKeepsTheStageListAndTheSweepDialog) {
    const std::string lost = LLTools::getUItextForKey("request_error_msg");
    openSweep(*this);
    wire.loseNext("cleartask");
    tap("确 定");
    until(Thing(lost).exactly());
    // The first message has to be gone before the second failure, or the later wait would be met
    // by the old one.
    untilGone(lost);
    shows("选择要扫荡的次数:");
    tap("取 消");
    untilGone("选择要扫荡的次数:");

    wire.loseNext("fighting");
    tap(Thing("开 战").nth(0));
    until(Thing(lost).exactly());
    EXPECT_NE(nodeOf<LLSubTaskLayer>(), nullptr);
    shows("桃园结义");
}

TEST_F(Campaign, TheSweepDialogsCaptionsAreOrangeItsFiguresYellowAndItsQuestionWhite) {
    openSweep(*this);
    // Sets the number of sweeps to 1, so that the figure looked up below is known.
    tap("buyitem_minbtn2.png");
    // 桃园结义 also stands in the stage list behind the dialog, so it is looked up near the dialog's
    // question; the "1" must match exactly, as other labels may contain that digit.
    expectColours({
        {"选择要扫荡的次数:", kWhite},
        {"粮草总消耗:", palette::kCaption},
        {Thing("1").exactly().near("info_frame.png"), palette::kValue},
        {Thing("桃园结义").near("选择要扫荡的次数:"), palette::kValue},
        {"取 消", palette::kValue},
        {"确 定", palette::kValue},
    });
}

TEST_F(Campaign, ASweepNeedsThreeStarsVipThreeAndFood) {
    logIn();
    winStages(*this, 1, 30000, {30001});
    openCampaign(*this);
    tap("黄巾之乱");
    until("桃园结义");

    player().setVipLv(2);
    tap(Thing("扫 荡"));
    shows("大哥,vip3才能进行扫荡");
    // Raises the level past the first refusal so that the food check is reached. The count of 0 at
    // the end covers both refusals: neither sends a request.
    player().setVipLv(6);
    player().setFood(0);
    tap(Thing("扫 荡"));
    shows("大哥,粮草不足");
    shows("是否要花费");
    EXPECT_EQ(wire.count("cleartask"), 0);
}

TEST_F(Campaign, AThreeStarChapterPaysItsRewardOnceAndShowsAsPerfect) {
    logIn();
    winStages(*this, 1, 30000, kFirstChapterStages);
    openCampaign(*this);
    tap("黄巾之乱");
    scrollToReward(*this);
    const int gold = player().getGold();
    tap("领 取");
    // Claiming leads back to the chapter list by itself, without the close button being tapped.
    until("普通关卡");
    shows("成功领取奖励");
    EXPECT_EQ(wire.sent("receivereward")["eid"].toInt(), 3030000);
    EXPECT_EQ(player().getGold(), gold + 50);
    shows("task_mark_perfect.png");
    absent("task_mark_reward.png");

    tap("黄巾之乱");
    // Waits for a stage of the chapter to show first, since the missing reward button would mean
    // nothing while the list is still loading.
    until("广宗破张梁");
    absent("领 取");
}

TEST_F(Campaign, TheTableComesOnceAndIsReadFromTheStoreAfterARestart) {
    logIn();
    open(kLayerTask);
    // Without the table in this first answer, its absence after the restart would prove nothing.
    ASSERT_TRUE(wire.answered("tasklist").has("tasklist"));
    const int version = wire.answered("tasklist")["taskversion"].toInt();

    relaunch();
    logIn();
    open(kLayerTask);
    // The stored version goes out with the request and the answer leaves the table out, so the
    // chapter name shown at the end has to come from the store.
    EXPECT_EQ(wire.sent("tasklist")["taskversion"].toInt(), version);
    EXPECT_FALSE(wire.answered("tasklist").has("tasklist"));
    shows("黄巾之乱");
}

TEST_F(Campaign, TheEliteListOpensWithTheFirstClearedChapter) {
    logIn(Profile::pastGuide);
    openCampaign(*this);
    tap("task_elitebtn.png");
    shows("大哥,尚未开启可打的精英关卡");
    // The elite list is asked for even while it is closed; type 3 marks it, where normal stages
    // use 1.
    EXPECT_EQ(wire.sent("tasklist")["type"].toInt(), 3);

    // Clears the chapter on the server in the middle of the session, and the elite layer is then
    // opened directly, so that it loads with the new progress.
    winStages(*this, 1, 30000, kFirstChapterStages);
    open(kLayerEliteTask);
    until("精英关卡");
    tap("黄巾余党");
    until("张宝妖术");
    EXPECT_EQ(wire.sent("taskdetaillist")["type"].toInt(), 3);
    tap("common_closebtn.png");
    tap("task_normal_font.png");
    until("普通关卡");
}

// The veteran has come through the first chapter, so the elite chapters are open to him.
TEST_F(Campaign, TheVeteranPlaysTheEliteCampaign) {
    logIn();
    openCampaign(*this);
    tap("task_elitebtn.png");
    until("精英关卡");
    absent("尚未开启可打的精英关卡");
    tap("黄巾余党");
    until("张宝妖术");
    // A win is needed here, since the next stage and the elite progress checked below both depend
    // on it.
    ASSERT_TRUE(fightMarkedStage(*this));
    until("张梁困兽");
    EXPECT_EQ(campaignProgress().getCurEliteTaskid(), 35001);
}

}  // namespace
}  // namespace drel
