/*
 * Checks how the player's state follows the server's role records and the passing of time. Records
 * enter through LLGameManager, and the tests then read the result from the shared player, hub,
 * campaign and shop states. Time comes either from the running director or from the notice that
 * the game is active again, and both must lower the same countdowns. The last tests cover the
 * chat's store of lines and the levels at which features open.
 */
#include "activity/pages/ShakeCoolDown.h"
#include "activity/shop/ShopState.h"
#include "campaign/dungeon/DungeonState.h"
#include "campaign/story/CampaignProgress.h"
#include "core/Notices.h"
#include "core/player/LLFunctionFilter.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/HubState.h"
#include "model/card/LLCamp.h"
#include "model/card/LLPackage.h"
#include "social/chat/LLChartMgr.h"
#include "tests/core/RecordingHost.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

class PlayerState : public GameTest {
protected:
    // Wraps the members in a role record and sends it the way a server answer goes, so a member
    // left out here is missing for the game too.
    static void applyRole(std::initializer_list<JsonMember> role) {
        LLGameManager::Instance()->refreshPlayerInfo(jsonObject({{"role", jsonObject(role)}}));
    }

    static void returnAfter(int seconds) { notices().post(kNoticeDidBecomeActive, {.text = strf("%f", seconds)}); }

    // Collects the roles and reports that the game hands to the channel, for the test that counts
    // them.
    RecordingHost host;
};

// The silver of 4000000000 stops at INT_MAX, and the finished task 30010 makes 30011 the next to
// fight.
TEST_F(PlayerState, ARoleRecordZeroesWhatItLacksButNeverLowersProgress) {
    applyRole({{"rolelv", "9"}, {"gold", 30}, {"silver", 4000000000u}, {"taskid", 30010}, {"dailyquest", true}});
    EXPECT_EQ(player().getCopper(), INT_MAX);
    EXPECT_TRUE(hubState().getCanDailyquest());
    EXPECT_EQ(campaignProgress().getFightTaskId(), 30011);
    EXPECT_EQ(player().getCanFightCount(), 3);

    // A role that is a list is no record at all, so it is ignored, and the gold isn't zeroed.
    LLGameManager::Instance()->refreshPlayerInfo(LLJson::parse(R"({"role": []})"));
    EXPECT_EQ(player().getGold(), 30);

    // This real record lacks gold, which becomes 0. Level 7 and task 30005 are behind the 9 and
    // 30010 already reached, so both are passed over, and no level-up is flagged.
    applyRole({{"rolelv", 7}, {"taskid", 30005}, {"heroictaskid", 34000}});
    EXPECT_EQ(player().getGold(), 0);
    EXPECT_EQ(player().getLevel(), 9);
    EXPECT_FALSE(player().getIsUpPlayerLv());
    EXPECT_EQ(campaignProgress().getCurTaskId(), 30010);
    EXPECT_EQ(campaignProgress().getCurEliteTaskid(), 35000);
}

// The first record announces the role, and the rise from 12 to 13 is reported as a level-up.
TEST_F(PlayerState, TheChannelHearsOfTheFirstRoleOnceAndOfLaterLevels) {
    applyRole({{"rid", 7}, {"username", "关羽"}, {"rolelv", 12}});
    applyRole({{"rid", 7}, {"rolelv", 13}});
    EXPECT_TRUE(player().getIsUpPlayerLv());
    // A new player manager doesn't make the next role a first one: role 8 adds neither a role nor
    // a report, so the counts below stay at 1 and 2.
    LLPlayerManager::destoryManager();
    applyRole({{"rid", 8}, {"rolelv", 40}});

    ASSERT_EQ(host.roles.size(), 1u);
    EXPECT_EQ(host.roles[0].roleName, "关羽");
    ASSERT_EQ(host.reports.size(), 2u);
    EXPECT_EQ(host.reports[0].first, "enterServer");
    EXPECT_EQ(host.reports[1].first, "levelup");
    EXPECT_EQ(host.reports[1].second["roleLevel"].toInt(), 13);
}

// The first morale of 5 has nothing to be compared with, and 4 is a fall, so neither sets the
// badge. Going from 4 to 6 does.
TEST_F(PlayerState, OnlyARiseInKnownMoraleSetsTheBadge) {
    player().setPackage(create<LLPackage>());
    player().setCamp(create<LLCamp>());
    for (const auto& [morale, badge] : {std::pair{5, 0}, {4, 0}, {6, 1}}) {
        applyRole({{"morale", morale}, {"bmax", 60 + morale}, {"ebmax", 10}});
        EXPECT_EQ(hubState().getAchieveNum(), badge) << morale;
    }
    // The last record gave a bmax of 60 + 6. For equipment, an ebmax of 10 still leaves a capacity
    // of 50.
    EXPECT_EQ(player().getPackage()->getRoleCapacity(), 66);
    EXPECT_EQ(player().getPackage()->getEquipCapacity(), 50);
}

// At double speed the first step of 600 seconds would count as 1200 if the scale applied, but food
// stays at 98 and the shake countdown only falls from 700 to 100. One second more brings the first
// food, and the next follows 600 seconds later. The 599 seconds are more than the 99 left to
// shake, which stops at 0.
TEST_F(PlayerState, CountdownsRunInRealSecondsDuringAFastFight) {
    scheduler().setTimeScale(2);
    shakeCoolDown().setShakeCD(700);
    player().setFood(98);
    for (const auto& [seconds, food, shake] : {std::tuple{600, 98, 100}, {1, 99, 99}, {599, 99, 0}, {1, 100, 0}}) {
        director().update(seconds);
        EXPECT_EQ(player().getFood(), food);
        EXPECT_EQ(shakeCoolDown().getShakeCD(), shake);
    }
    // Food stops at 100, and with nothing left to regain its countdown is 0.
    director().update(700);
    EXPECT_EQ(player().getFood(), 100);
    EXPECT_EQ(player().getFoodRegainSec(), 0);
}

// Of 1400 seconds away, the first 100 finish the running countdown and give one food. The other
// 1300 give two more at 600 each, and the 100 left over take the next countdown to 500. Food
// already above 100 is neither raised nor cut.
TEST_F(PlayerState, TimeAwayIsCreditedAsFood) {
    const struct {
        int food, countdown, away, foodAfter, countdownAfter;
    } cases[] = {{95, 100, 1400, 98, 500}, {99, 30, 30, 100, 0}, {120, 0, 900, 120, 0}, {10, 300, 100, 10, 200}};
    for (const auto& [food, countdown, away, foodAfter, countdownAfter] : cases) {
        applyRole({{"provender", food}, {"regainprovender", countdown}});
        returnAfter(away);
        EXPECT_EQ(player().getFood(), foodAfter) << food;
        EXPECT_EQ(player().getFoodRegainSec(), countdownAfter) << food;
    }
}

// Four seconds away and one of play take 5 from every running countdown, and entries of the wrong
// shape are stepped over. So "10" becomes 5, 3 stops at 0, and the goods with a freetime of 5
// become free.
TEST_F(PlayerState, TheTickCountsDownInsideCachedAnswersOfAnyShape) {
    dungeonState().setDungeonsValue(LLJson::parse(R"({"task": [7, {"content": 1}, {"content": [
        {"dunid": 1, "fight": "2", "time": "10"}, {"dunid": 2, "fight": 2, "time": 3}, []]}]})"));
    shopState().setShopRoleValue(LLJson::parse(R"({"goods": [{"freetime": 5}, {"freetime": 6, "lasttime": 2}]})"));
    shopState().setVipMallValue(LLJson::parse(R"([{"time": 99}, {"time": 6}])"));
    shakeCoolDown().setShakeCD(3);
    // Uses up one fight of dungeon 1, whose count of "2" came as text and is 1 afterwards.
    dungeonState().updateDungeonsFightCount(1);
    returnAfter(4);
    wait(1);

    EXPECT_EQ(dungeonState().getDungeonsValue()["task"][2]["content"],
              LLJson::parse(R"([{"dunid": 1, "fight": 1, "time": 5}, {"dunid": 2, "fight": 2, "time": 0}, []])"));
    EXPECT_EQ(shopState().getShopRoleValue()["goods"],
              LLJson::parse(R"([{"freetime": 0, "isfree": true}, {"freetime": 1, "lasttime": 0}])"));
    EXPECT_EQ(shakeCoolDown().getShakeCD(), 0);
    EXPECT_EQ(shopState().getVipMallValue()[1]["time"].toInt(), 1);
    // The second mall record had 1 second left. When it ends, the whole list goes, including the
    // record with far more time.
    wait(1);
    EXPECT_TRUE(shopState().getVipMallValue().isNull());
    EXPECT_EQ(dungeonState().getDungeonsValue()["task"][2]["content"][0]["time"].toInt(), 4);

    // Goods that came with no time left are not a countdown that runs out.
    shopState().setVipMallValue(LLJson::parse(R"([{"time": 0}, {"time": "x"}, {}])"));
    wait(1);
    EXPECT_EQ(shopState().getVipMallValue().size(), 3);
}

// The answer lists the newest line first, but the chat hands lines out oldest first. Of 25 lines
// the 20 newest stay, so the front one is 6. The same answer again adds nothing unread.
TEST_F(PlayerState, TheChatKeepsTheTwentyNewestLinesOnce) {
    const auto answerWithLines = [](int newest) {
        std::vector<Json::Value> lines;
        for (int line = newest; line > 0; --line) lines.push_back(jsonObject({{"content", line}, {"dateline", line}}));
        return jsonObject({{"list", lines}, {"chatdateline", newest}});
    };
    LLChartMgr& chat = worldChat();
    chat.successToGetChartList(answerWithLines(25));
    EXPECT_EQ(chat.getNewChatArrayAndClean().front().content, "6");
    chat.successToGetChartList(answerWithLines(25));
    EXPECT_FALSE(chat.hasUnreadChat());

    // Two new lines push out the two oldest, and all 20 kept lines are handed out, not just the
    // new ones.
    chat.successToGetChartList(answerWithLines(27));
    const std::vector<LLChatObj> lines = chat.getNewChatArrayAndClean();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.back().content, "27");
    // The date of the newest line must outlast a restart of the game.
    relaunch();
    EXPECT_EQ(LLChartMgr::getChatDateLine(), 27);
}

// Level 15 is just enough and shows no message, while 14 is refused with a text that names the
// level needed.
TEST_F(PlayerState, AClosedFeatureSaysWhenItOpens) {
    const LLFunctionFilter& filter = *LLFunctionFilter::instance();
    EXPECT_TRUE(filter.promptIsFunctionOpen(LLFunctionFilter::kFunctionFormationBattle, 15, 0));
    absent("大哥");
    EXPECT_FALSE(filter.promptIsFunctionOpen(LLFunctionFilter::kFunctionFormationBattle, 14, 10));
    until("大哥,斗阵将在15级开启,加油练级吧");
}

}  // namespace
}  // namespace drel
