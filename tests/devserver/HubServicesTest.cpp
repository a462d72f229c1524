// The dev server's daily tasks, achievements and settings services: what the player does is what moves them.
#include <algorithm>

#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using HubServices = ServerTest;

// Gives a null value when the list has no task of that name, which the callers test with isNull.
LLJson taskNamed(const LLJson& answer, const std::string& name) {
    for (LLJson task : answer["task"]) {
        if (task["name"].toText() == name) return task;
    }
    return {};
}

TEST_F(HubServices, ATaskIsDoneByItsDeedAfterItWasAccepted) {
    // Said before the task is accepted, so that the count of 0 below shows that earlier chats are
    // left out.
    ask("chatsend", {{"content", "先说一句"}});
    LLJson tasks = ask("dailyquests");
    // The chat task need not be in the first list, so a list is asked for with type 1 until it
    // appears, at most 20 times. The assertion below ends the test if it never came.
    for (int tries = 0; tries < 20 && taskNamed(tasks, "广结豪杰").isNull(); ++tries) {
        tasks = ask("dailyquests", {{"type", 1}});
    }
    const LLJson chat = taskNamed(tasks, "广结豪杰");
    ASSERT_FALSE(chat.isNull());
    EXPECT_EQ(codeOf("dailyquestsreward", {{"taskid", chat["taskid"].value()}}), kCodeRefused) << "not even accepted";

    const LLJson accepted = ask("dailyquestsbegin", {{"taskid", chat["taskid"].value()}});
    EXPECT_EQ(taskNamed(accepted, "广结豪杰")["cur"].toInt(), 0) << "the chat before it doesn't count";
    // Accepting a task leaves this flag false. The deed turns it true in the very answer to the
    // chat, without another request for the list.
    EXPECT_FALSE(accepted["role"]["dailyquest"].toBool());
    const LLJson afterChat = ask("chatsend", {{"content", "大家好"}});
    EXPECT_TRUE(afterChat["role"]["dailyquest"].toBool());

    // Read right before the claim, so that the difference is the reward alone: "num" in silver,
    // and "active" in activity points.
    const int silver = role()["silver"].toInt();
    const LLJson claimed = ask("dailyquestsreward", {{"taskid", chat["taskid"].value()}});
    EXPECT_EQ(taskNamed(claimed, "广结豪杰")["state"].toInt(), 3);
    EXPECT_EQ(claimed["role"]["silver"].toInt(), silver + chat["num"].toInt());
    EXPECT_EQ(claimed["activepoint"].toInt(), chat["active"].toInt());
    EXPECT_EQ(claimed["donetask"].toInt(), 1);
    EXPECT_EQ(codeOf("dailyquestsreward", {{"taskid", chat["taskid"].value()}}), kCodeRefused) << "claimed once only";
}

TEST_F(HubServices, FinishingForGoldAndTheChestsThatActivityOpens) {
    EXPECT_EQ(codeOf("dailyquestcomplete"), kCodeRefused) << "nothing accepted";
    EXPECT_EQ(codeOf("receivereward", {{"eid", 70001}}), kCodeRefused);
    // Each round accepts a task, finishes it for gold and claims it. Two rounds bring the activity
    // to 40, enough for the first chest but not for the second.
    for (int claimed = 0; claimed < 2; ++claimed) {
        const LLJson tasks = ask("dailyquests");
        Json::Value id;
        for (LLJson task : tasks["task"]) {
            // A null id means that none is chosen yet, so the first task in state 0, not yet
            // accepted, is taken. In the second round this passes over the one already claimed,
            // which is in state 3.
            if (id.isNull() && task["state"].toInt() == 0) id = task["taskid"].value();
        }
        ask("dailyquestsbegin", {{"taskid", id}});
        const int gold = role()["gold"].toInt();
        // The cost is the one that the list named before the task was accepted.
        EXPECT_EQ(ask("dailyquestcomplete")["role"]["gold"].toInt(), gold - tasks["completecost"].toInt());
        ask("dailyquestsreward", {{"taskid", id}});
    }
    const LLJson tasks = ask("dailyquests");
    EXPECT_EQ(tasks["activepoint"].toInt(), 40);
    // A chest's state is 0 while the activity is too low, 1 when it can be opened and 2 once it
    // has been taken.
    EXPECT_EQ(tasks["bonus"][0]["state"].toInt(), 1);
    EXPECT_EQ(tasks["bonus"][1]["state"].toInt(), 0);

    const LLJson chest = ask("receivereward", {{"eid", 70001}});
    // The chest must give what the list promised before it was opened.
    EXPECT_EQ(chest["card"], tasks["bonus"][0]["reward"]);
    EXPECT_EQ(ask("dailyquests")["bonus"][0]["state"].toInt(), 2);
    EXPECT_EQ(ask("receivereward", {{"eid", 70001}})["errorMsg"].toText(), "该奖励已经领取过");
    EXPECT_EQ(codeOf("receivereward", {{"eid", 70002}}), kCodeRefused);

    // Moves the test's clock on by a day, which sets the activity back to 0.
    now += kDay;
    EXPECT_EQ(ask("dailyquests")["activepoint"].toInt(), 0) << "a new day, new tasks";
}

TEST_F(HubServices, AnAchievementIsAnnouncedOnceAndRaisesTheMorale) {
    const int morale = role()["morale"].toInt();
    EXPECT_TRUE(role()["newachievement"].isNull()) << "what the profile had reached is no news";
    const LLJson list = ask("achievementlist")["list"];
    EXPECT_EQ(list["totalmorale"].toInt(), morale);
    EXPECT_EQ(list["achievementlist"][0]["current"].toInt(), 5) << "a veteran has every level's";

    // His first chat earns an achievement, and the answer to it carries both the news and the 5
    // points of morale. The next role request must not bring the news again.
    const LLJson chat = ask("chatsend", {{"content", "大家好"}});
    EXPECT_EQ(chat["role"]["newachievement"][0]["name"].toText(), "初露锋芒");
    EXPECT_EQ(chat["role"]["morale"].toInt(), morale + 5);
    EXPECT_TRUE(role()["newachievement"].isNull());

    const LLJson talk = ask("achievementinfo", {{"type", 5}})["list"];
    // One achievement of this type is done now, and the next one has taken its place under
    // "doing".
    EXPECT_EQ(talk["done"].size(), 1);
    EXPECT_EQ(talk["doing"][0]["title"].toText(), "谈笑风生");
    EXPECT_EQ(codeOf("achievementinfo", {{"type", 99}}), kCodeRefused);
}

TEST_F(HubServices, GiftAndInvitationCodesWorkOnceAndFeedbackIsKept) {
    // The last row asks the server for the player's own code, since nobody may name himself as his
    // inviter. The long proposal has 51 * 3 = 153 letters, which is too many.
    const std::pair<const char*, Json::Value> refusals[] = {
        {"exchangegift", jsonObject({{"giftkey", ""}})},
        {"exchangegift", jsonObject({{"giftkey", "NOSUCH"}})},
        {"proposal", jsonObject({{"content", ""}})},
        {"proposal", jsonObject({{"content", std::string(51 * 3, 'x')}})},
        {"setinviter", jsonObject({{"iuid", "abc"}})},
        {"setinviter", jsonObject({{"iuid", "999999999"}})},
        {"setinviter", jsonObject({{"iuid", ask("inviteinfo")["mycode"].value()}})},
    };
    for (const auto& [action, members] : refusals) {
        // The table holds finished JSON objects, so the action, the player and the service are
        // added here by hand.
        Json::Value request = members;
        request["action"] = action;
        request["cname"] = "tester";
        request["service"] = 1;
        EXPECT_EQ(server->answer(request)["code"].toInt(), kCodeRefused) << action << " " << members.toStyledString();
    }

    // Counted before the code is used, because the gift shows as one more general in the bag.
    const int generals = static_cast<int>(ask("bag", {{"type", 1}})["bag"].size());
    EXPECT_EQ(codeOf("exchangegift", {{"giftkey", "DREL2025"}}), kCodeSuccess);
    EXPECT_EQ(ask("bag", {{"type", 1}})["bag"].size(), generals + 1);
    EXPECT_EQ(codeOf("exchangegift", {{"giftkey", "DREL2025"}}), kCodeRefused);

    int rivalCode = 0;
    // A rival's invitation code is 800000 plus his rid, so a rid of 12 would give 800012. The
    // rivals are reached through the player's world, which edit hands to the lambda.
    server->edit([&](Player& player) { rivalCode = 800000 + player.world.rivals()[3].rid; });
    EXPECT_TRUE(ask("inviteinfo")["inputcode"].isNull());
    EXPECT_EQ(codeOf("setinviter", {{"iuid", std::to_string(rivalCode)}}), kCodeSuccess);
    EXPECT_EQ(ask("inviteinfo")["inputcode"].toText(), std::to_string(rivalCode));
    // An inviter can be set once: even the same code is refused the second time.
    EXPECT_EQ(codeOf("setinviter", {{"iuid", std::to_string(rivalCode)}}), kCodeRefused);

    EXPECT_EQ(codeOf("proposal", {{"content", "很好玩"}}), kCodeSuccess);
}

}  // namespace
}  // namespace drel::server
