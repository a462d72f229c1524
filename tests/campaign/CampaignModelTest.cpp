// The campaign model's rules: the stored tables, merging progress, which stage is next, and the sweep's counts.
#include "campaign/story/LLSaodangAlert.h"
#include "campaign/story/LLTaskManager.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LocalStore.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

// Two chapters of three stages, the first with its reward.
constexpr const char* kTable = R"({"code": 1000, "taskversion": 7, "tasklist": [
    {"btid": 30000, "bname": "一", "event": {"eid": 5, "state": 0, "rewards": [{"tid": 21001, "num": 9}]},
     "info": [{"stid": 30001, "times": 10}, {"stid": 30005, "times": 10}, {"stid": 30010, "times": 10}]},
    {"btid": 30100, "bname": "二", "info": [{"stid": 30101}, {"stid": 30105}, {"stid": 30110}]}]})";

// The elite chapters stand at the same places as the two normal ones, which is how they are
// paired. They have fewer stages and no reward: the first ends at 35005, the second is the single
// stage 35101.
constexpr const char* kEliteTable = R"({"taskversion": 3, "tasklist": [
    {"btid": 35000, "info": [{"stid": 35001}, {"stid": 35005}]},
    {"btid": 35100, "info": [{"stid": 35101}]}]})";

// Gives a test one model and feeds it server answers written as JSON. How far the player has won
// is kept outside the model, in the game manager, so a test that moves the player on calls wonUpTo
// and then loads again with the same stage id.
class CampaignModel : public GameTest {
protected:
    // Sets the last stage won of both campaigns. The elite default, 35000, is a chapter's id and
    // lies below its first stage 35001, so it means that nothing is won there.
    static void wonUpTo(int normal, int elite = 35000) {
        LLGameManager::Instance()->refreshPlayerInfo(
            jsonObject({{"role", jsonObject({{"taskid", normal}, {"heroictaskid", elite}})}}));
    }

    // Sets the player's progress before it loads the table. The default 30000 lies below the first
    // stage 30001, so nothing is won yet. The reference is to the fixture's own model, which the
    // test may also use as campaign.
    LLTaskManager& loaded(int normalWon = 30000) {
        wonUpTo(normalWon);
        EXPECT_TRUE(campaign->loadNormalTaskInfo(LLJson::parse(kTable), normalWon));
        return *campaign;
    }

    // Pairs of fights used and stars, in stage order. Only visible stages are in it, so a test
    // that expects all three must have won far enough. A chapter that isn't visible gives an empty
    // list.
    std::vector<std::pair<int, int>> progressOf(int chapterId) const {
        std::vector<std::pair<int, int>> progress;
        for (const Chapter& chapter : campaign->readVisableBigNormalTasks()) {
            if (chapter.id != chapterId) continue;
            for (const Stage& stage : campaign->readVisableSubNormalTasks(chapterId).stages) {
                progress.emplace_back(stage.fightsUsed, stage.stars);
            }
        }
        return progress;
    }

    RefPtr<LLTaskManager> campaign = create<LLTaskManager>();
};

TEST_F(CampaignModel, ATableIsStoredWithItsVersionAndReadAgainAfterARestart) {
    EXPECT_EQ(campaign->readTaskInfoVersion(), -1);
    // An answer without a list means the stored table is still good. With none stored there is
    // nothing to load, so the call fails.
    EXPECT_FALSE(campaign->loadNormalTaskInfo(LLJson::parse(R"({"code": 1000, "taskversion": 7})"), 30000))
        << "nothing stored yet";
    loaded();
    EXPECT_EQ(campaign->readTaskInfoVersion(), 7);

    // A second model plays the restarted game. The test hands it no table, so its version and
    // stages must come from what the first one saved.
    RefPtr<LLTaskManager> next = create<LLTaskManager>();
    EXPECT_EQ(next->readTaskInfoVersion(), 7);
    ASSERT_TRUE(next->loadNormalTaskInfo(LLJson::parse(R"({"code": 1000, "taskversion": 7})"), 30000));
    // Nothing is won, so of the three stages in the table only 30001 shows, and it is also the
    // next one.
    EXPECT_EQ(next->readVisableSubNormalTasks(30000).stages.size(), 1u);
    EXPECT_EQ(next->getNextNormalTaskid(), 30001);
}

TEST_F(CampaignModel, AStoredTableThatCannotBeLoadedHasNoVersion) {
    // In turn: a list that is missing, a list that is a number, an array where an object belongs,
    // and text that breaks off. A version taken from such a table would tell the server that the
    // client is up to date.
    for (const char* stored : {R"({"taskversion": 9})", R"({"taskversion": 9, "tasklist": 4})", "[1]", "{", ""}) {
        saveStringForKey(kKeyNormalTaskInfo, stored);
        // Made after the text is saved, so it can't hold a version it read before.
        RefPtr<LLTaskManager> fresh = create<LLTaskManager>();
        EXPECT_EQ(fresh->readTaskInfoVersion(), -1) << stored << ": the server would never send it again";
        EXPECT_FALSE(fresh->loadNormalTaskInfo(LLJson::parse(R"({"code": 1000})"), 30000)) << stored;
    }
}

TEST_F(CampaignModel, StageProgressIsMergedByPositionAndASurplusIsIgnored) {
    // With 30010 won all three stages show, so progressOf gives three pairs.
    loaded(30010);
    // The merges add up: each starts from what the one before left, so the order of the checks
    // below matters.
    const auto merge = [&](const char* info) {
        campaign->loadUserInfoInNormalSubTasks(LLJson::parse(strf(R"({"type": 1, "btid": 30000, "info": %s})", info)));
        return progressOf(30000);
    };
    using Progress = std::vector<std::pair<int, int>>;
    // The list has one element for three stages, and the other two keep their zeros.
    EXPECT_EQ(merge(R"([{"num": 2, "star": 3}])"), (Progress{{2, 3}, {0, 0}, {0, 0}}));
    // Three elements find their stage by position. The fourth, with 9 fights, has none and is
    // dropped.
    EXPECT_EQ(merge(R"([{"num": 1, "star": 1}, {"num": 4, "star": 2}, {"num": 5, "star": 3}, {"num": 9, "star": 3}])"),
              (Progress{{1, 1}, {4, 2}, {5, 3}}))
        << "a table older than the server's keeps its stages";
    // A count that is no number reads as 0, and 99 stars are cut to 3. The second and third stage
    // keep the values of the merge before.
    EXPECT_EQ(merge(R"([{"num": "x", "star": 99}])"), (Progress{{0, 3}, {4, 2}, {5, 3}}));
}

TEST_F(CampaignModel, ChapterProgressIsMergedByPositionOnly) {
    // 30110 is the last stage of the table, so both chapters are visible and the indexes 0 and 1
    // exist.
    LLTaskManager& model = loaded(30110);
    model.loadNormalTaskInfo(
        LLJson::parse(R"({"stars": [{"btid": 30000, "star": 2, "reward": {"eid": 5, "state": 1}}]})"), 30110);
    EXPECT_EQ(model.readVisableBigNormalTasks()[0].stars, 2);
    EXPECT_EQ(model.readVisableBigNormalTasks()[0].reward.state, ChapterReward::kClaimable);
    EXPECT_EQ(model.readVisableBigNormalTasks()[1].stars, 0) << "beyond the list";

    // Position and id must both fit. The first element names 30100 at the place of 30000 and is
    // skipped; the second names it at its own place and sets 3 stars.
    model.loadNormalTaskInfo(LLJson::parse(R"({"stars": [{"btid": 30100, "star": 3}, {"btid": 30100, "star": 3}]})"),
                             30110);
    EXPECT_EQ(model.readVisableBigNormalTasks()[0].stars, 2) << "another chapter's id changes nothing";
    EXPECT_EQ(model.readVisableBigNormalTasks()[1].stars, 3);

    model.loadNormalTaskInfo(LLJson::parse(R"({"stars": [null, {"btid": 30100, "star": 1}]})"), 30110);
    EXPECT_EQ(model.readVisableBigNormalTasks()[0].stars, 2) << "an element with no chapter id changes nothing";
}

TEST_F(CampaignModel, TheNextStageFollowsTheLastOneWon) {
    // The function takes the table as an argument, so the chapters are parsed here without a model
    // or a player.
    const Chapters table = [] {
        Chapters chapters;
        for (LLJson record : LLJson::parse(kTable)["tasklist"]) chapters.push_back(Chapter::read(record));
        return chapters;
    }();
    // The argument is the last stage won plus one, and the answer is the first stage id that isn't
    // below it. 30002 gives 30005, and 30011 is past the first chapter's end and gives 30101.
    // Nothing follows 30111, so the last stage, 30110, is given again.
    const std::pair<int, int> cases[] = {
        {30000 + 1, 30001}, {30001 + 1, 30005}, {30010 + 1, 30101},  // the next chapter's first
        {30110 + 1, 30110},                                          // the last of all stays
        {30006, 30010},     {30050, 30101},
    };
    for (const auto& [after, next] : cases) EXPECT_EQ(adjustSmallTaskId(after, table), next) << after;
    // Without chapters there is no stage to fall back on, and the answer is 0.
    EXPECT_EQ(adjustSmallTaskId(30001, {}), 0);
}

TEST_F(CampaignModel, AnEliteChapterOpensWithTheNormalChapterOfItsPlace) {
    // The first normal chapter ends at 30010. With 30005 won it isn't complete, so the elite
    // chapter beside it stays shut, although its table loads well.
    loaded(30005);
    ASSERT_TRUE(campaign->loadEliteTaskInfo(LLJson::parse(kEliteTable), 35000));
    EXPECT_EQ(campaign->getNextEliteTaskid(), 0);
    EXPECT_TRUE(campaign->readVisableBigEliteTasks().empty());

    wonUpTo(30010, 35001);
    // An answer without a list works on the table that is there already. The load is repeated
    // because the player's progress has changed since.
    campaign->loadEliteTaskInfo(LLJson::parse(R"({"code": 1000})"), 35001);
    EXPECT_EQ(campaign->getNextEliteTaskid(), 35005);
    EXPECT_EQ(campaign->readVisableBigEliteTasks().size(), 1u);

    // 35005 ends the first elite chapter, so 35101 would follow. The second normal chapter isn't
    // won, and the next stage therefore stays at 35005.
    wonUpTo(30010, 35005);
    campaign->loadEliteTaskInfo(LLJson::parse(R"({"code": 1000})"), 35005);
    EXPECT_EQ(campaign->getNextEliteTaskid(), 35005) << "the second waits for the second normal chapter";
}

TEST_F(CampaignModel, AWinThatCompletesAChapterMakesItsRewardClaimableOnce) {
    loaded(30010);
    campaign->loadNormalTaskInfo(LLJson::parse(R"({"stars": [{"btid": 30000, "star": 1}]})"), 30010);
    // Stars of 3, 3 and 2 leave the chapter one star short of its reward, so the fights below can
    // show the moment it is earned.
    campaign->loadUserInfoInNormalSubTasks(LLJson::parse(
        R"({"btid": 30000, "info": [{"num": 1, "star": 3}, {"num": 1, "star": 3}, {"num": 1, "star": 2}]})"));
    // The rating of 2 in this answer isn't taken over either: the chapter stays at 1 until a merge
    // brings the 2.
    campaign->updateTaskInfoAfterFight(LLJson::parse(R"({"btaskstar": 2})"), 30000, 30010, kTaskTypeNormal);
    EXPECT_EQ(progressOf(30000)[2], std::pair(1, 2)) << "without a state the stage stays as it was";
    EXPECT_EQ(campaign->readVisableBigNormalTasks()[0].reward.state, ChapterReward::kNotEarned);
    EXPECT_EQ(campaign->readVisableBigNormalTasks()[0].stars, 1) << "a win that isn't perfect leaves the rating";
    campaign->loadNormalTaskInfo(LLJson::parse(R"({"stars": [{"btid": 30000, "star": 2}]})"), 30010);
    EXPECT_EQ(campaign->readVisableBigNormalTasks()[0].stars, 2) << "the next merge of the progress brings it";

    // The third stage gets its last star. All three now have three, which makes the reward
    // claimable, and the rating of 3 is taken at once.
    campaign->updateTaskInfoAfterFight(LLJson::parse(R"({"state": {"num": 2, "star": 3}, "btaskstar": 3})"), 30000,
                                       30010, kTaskTypeNormal);
    EXPECT_EQ(progressOf(30000)[2], std::pair(2, 3));
    EXPECT_EQ(campaign->readVisableBigNormalTasks()[0].reward.state, ChapterReward::kClaimable);
    EXPECT_EQ(campaign->readVisableBigNormalTasks()[0].stars, 3);

    // Once claimed, the reward must not become claimable again. The next win finds all stages at
    // three stars just as before, and the state still has to stay claimed.
    campaign->updatetaskInfoAfterReward(30000, kTaskTypeNormal);
    campaign->updateTaskInfoAfterFight(LLJson::parse(R"({"state": {"num": 3, "star": 3}})"), 30000, 30010,
                                       kTaskTypeNormal);
    EXPECT_EQ(campaign->readVisableBigNormalTasks()[0].reward.state, ChapterReward::kClaimed);
    EXPECT_EQ(campaign->readVisableBigNormalTasks()[0].stars, 3) << "without a rating the chapter keeps its own";
    // Type 2 is neither the normal nor the elite campaign. Its 9 fights would show in the stage if
    // the type were ignored.
    campaign->updateTaskInfoAfterFight(LLJson::parse(R"({"state": {"num": 9}})"), 30000, 30010, 2);
    EXPECT_EQ(progressOf(30000)[2], std::pair(3, 3)) << "no campaign's type";
}

TEST_F(CampaignModel, TheSweepCountStaysWithinFightsFoodAndTwenty) {
    struct Case {
        int fightsLeft, food, foodPerSweep, maximum;
    };
    // The maximum is the least of the fights left, the food divided by the cost, and 20. 300 food
    // at 10 would do for 30 sweeps, so 25 fights are cut to 20; 20 food at 10 cuts 3 fights to 2.
    // A cost of 0 isn't divided by, and negative food gives 0.
    const Case cases[] = {
        {25, 300, 10, 20}, {3, 20, 10, 2}, {12, 100, 5, 12}, {5, 0, 0, 5} /* no food bound */, {5, -4, 3, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(sweepMaximum(each.fightsLeft, each.food, each.foodPerSweep), each.maximum) << each.fightsLeft;
    }
    // A count below 1 becomes 1 and one above the maximum becomes the maximum: -6 gives 1, 15
    // gives 12.
    EXPECT_EQ(clampSweepCount(4 - 10, 12), 1);
    EXPECT_EQ(clampSweepCount(5 + 10, 12), 12);
    EXPECT_EQ(clampSweepCount(25, 20), 20);
}

TEST(SweepLog, ALineStandsFortyPointsHighForEveryLineItStarts) {
    struct Case {
        float drawn;
        float height;
    };
    // The width is 514. Text of 513 fits one line, while exactly 514 already starts the second, so
    // the height is 80. 1100 is two full widths and a rest, three lines or 120. Empty text still
    // takes a line.
    for (const Case& c : {Case{100, 40}, Case{513, 40}, Case{514, 80}, Case{515, 80}, Case{1100, 120}, Case{0, 40}}) {
        EXPECT_EQ(sweepLogLineHeight(c.drawn, 514), c.height) << c.drawn;
    }
    // A width of 0 gives one line's height and isn't divided by.
    EXPECT_EQ(sweepLogLineHeight(300, 0), 40);
}

TEST_F(CampaignModel, TheSweepResultSumsTheRoundsAndTellsOfANewLevel) {
    logIn();  // for the card names
    // The rounds add up to 60 experience, 600 silver and 2 cards. The first round has no card, and
    // its line ends after the caption.
    const LLJson answer = LLJson::parse(R"({"logs": [{"exp": 30, "silver": 300, "cards": []},
                                                     {"exp": 30, "silver": 300, "cards": [{"iid": 21000}, {"iid": 21001}]}]})");
    const std::vector<std::string> lines = sweepLogLines(answer, 20, 21);
    // One line for the sum and one for each of the two rounds. The test stops here on another
    // count, as the lines are read by index.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "大哥,共进行2次扫荡,总计获得60经验,600银币,2件战利品,等级从20级提升至21级");
    EXPECT_EQ(lines[1], "第1次扫荡,获得30经验,获得300银币,获得卡牌:");
    EXPECT_EQ(lines[2], "第2次扫荡,获得30经验,获得300银币,获得卡牌:银币,元宝");
    // Without logs only the summary is left, with zeros. The level is the same before and after,
    // so the part about it is missing.
    EXPECT_EQ(sweepLogLines(LLJson::parse("{}"), 20, 20),
              std::vector<std::string>{"大哥,共进行0次扫荡,总计获得0经验,0银币,0件战利品"});
}

}  // namespace
}  // namespace drel
