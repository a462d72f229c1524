// The dev server's friends and message box: requests and their answers, the cap, the daily food, the claims, and what
// the invented players do meanwhile.
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using Friends = ServerTest;

// Returns the first message, in the order of the answer, whose type and rewardstate both match, or
// a null value when there is none. Callers that read an id from it check isNull first where the
// message is needed. In the messages used below, type 1 is a reward, 2 a friend request and 4 a
// letter; state 1 is still open, and a claimed reward moves to 2.
LLJson firstOf(const LLJson& messages, int type, int state) {
    for (LLJson message : messages) {
        if (message["type"].toInt() == type && message["rewardstate"].toInt() == state) return message;
    }
    return {};
}

TEST_F(Friends, ARequestGoesOutOnceToSomeoneWhoIsNoFriendYet) {
    const LLJson list = ask("friend");
    EXPECT_EQ(list["friend"].size(), 4);
    EXPECT_EQ(list["fMax"].toInt(), 32);  // VIP 6
    ASSERT_EQ(list["stranger"].size(), 8);
    const LLJson stranger = list["stranger"][0];
    const LLJson other = list["stranger"][1];
    const int friendRid = list["friend"][0]["rid"].toInt();

    // A request may name its target by role id in "trid" or by text in "username". Both forms
    // count towards the same rule, so a second request to one role is refused whichever form the
    // first one took.
    EXPECT_EQ(codeOf("friendrequest", {{"trid", stranger["rid"].toInt()}}), kCodeSuccess);
    EXPECT_EQ(ask("friendrequest", {{"trid", stranger["rid"].toInt()}})["errorMsg"].toText(),
              "大哥,已经发过请求了,请耐心等待");
    EXPECT_EQ(codeOf("friendrequest", {{"username", other["username"].toText()}}), kCodeSuccess);
    EXPECT_EQ(ask("friendrequest", {{"username", "无此人"}})["errorMsg"].toText(), "大哥,找不到这位玩家");
    // An invitation code names its role as well.
    const int third = list["stranger"][2]["rid"].toInt();
    // The code is 800000 plus the role id and travels as text in the "username" field. The refusal
    // of the same role by "trid" right after shows that the code was resolved to this very
    // stranger.
    EXPECT_EQ(codeOf("friendrequest", {{"username", std::to_string(800000 + third)}}), kCodeSuccess);
    EXPECT_EQ(ask("friendrequest", {{"trid", third}})["errorMsg"].toText(), "大哥,已经发过请求了,请耐心等待");
    EXPECT_EQ(ask("friendrequest", {{"trid", friendRid}})["errorMsg"].toText(), "大哥,你们已经是好友了");
    EXPECT_EQ(ask("friendrequest", {{"trid", role()["rid"].toInt()}})["errorMsg"].toText(), "大哥,不能加自己为好友");

    // Each VIP level makes room for two more.
    server->edit([](Player& player) { player.account.vipPoints = 0; });
    // Without VIP points the cap is the bare 20, which agrees with the 32 at VIP 6 above: 20 + 2 *
    // 6.
    EXPECT_EQ(ask("friend")["fMax"].toInt(), 20);
}

TEST_F(Friends, FoodGoesToEachFriendOnceADayAndBothGetIt) {
    const LLJson friends = ask("friend")["friend"];
    const int first = friends[0]["rid"].toInt();
    const int food = role()["provender"].toInt();
    const LLJson given = ask("friendaddprovender", {{"frid", first}});
    // The answer's own "provender" is the amount just gained, while the one under "role" is the
    // new total.
    EXPECT_EQ(given["provender"].toInt(), 2);
    EXPECT_EQ(given["role"]["provender"].toInt(), food + 2);
    EXPECT_EQ(ask("friend")["friend"][0]["state"].toInt(), 1);
    EXPECT_EQ(ask("friendaddprovender", {{"frid", first}})["errorMsg"].toText(), "大哥,今天已经给这位好友送过粮草了");
    // The friend's food is read after the single gift, so that the comparison after the gift to
    // all can show that he was passed over and got nothing twice.
    int friendFood = 0;
    server->edit([&](Player& player) { friendFood = player.other(first).account.food; });

    // The friend who already had his food today doesn't count: with the four friends of the list,
    // the gift to all brings 2 * 3 = 6.
    EXPECT_EQ(ask("allfriendaddprovender")["provender"].toInt(), 2 * (friends.size() - 1));
    EXPECT_EQ(ask("allfriendaddprovender")["errorMsg"].toText(), "大哥,今天已经给所有好友送过粮草了");
    server->edit([&](Player& player) { EXPECT_EQ(player.other(first).account.food, friendFood); });

    // The next day every friend can be given food again, the first one included.
    now += kDay;
    EXPECT_EQ(codeOf("allfriendaddprovender"), kCodeSuccess);
    server->edit([](Player& player) { player.setLevel(9); });
    // One more day passes so that the daily limit can't be what refuses the gifts; only level 9 is
    // left as the reason.
    now += kDay;
    EXPECT_EQ(ask("friendaddprovender", {{"frid", first}})["errorMsg"].toText(), "需要10级以后才能赠送粮草给好友");
    EXPECT_EQ(ask("allfriendaddprovender")["errorMsg"].toText(), "需要10级以后才能赠送粮草给好友");
}

// Nobody new takes the role id of a friend and union member whose save was set aside, and the lists and the food for
// all leave him out.
TEST_F(Friends, AFriendWhoseSaveIsSetAsideIsLeftOut) {
    const int me = role()["rid"].toInt();
    const int union_ = ask("guildmemberlist")["guildid"].toInt();
    server->setProfile(Profile::pastGuide);
    // The "cname" picks the account that asks, and requests without one come from the main role.
    // This first request under a new name gives the second account its role.
    const int other = ask("luggage", {{"cname", "other"}})["role"]["rid"].toInt();
    server->edit([](Player& player) { player.setLevel(30); });
    EXPECT_EQ(codeOf("guildapply", {{"cname", "other"}, {"guildid", union_}}), kCodeSuccess);
    EXPECT_EQ(codeOf("guildapplyaccept", {{"applicantrid", other}}), kCodeSuccess);
    EXPECT_EQ(codeOf("friendrequest", {{"trid", other}}), kCodeSuccess);
    // The request has to be found in the other account's own box. Only a type 2 message whose
    // "frid" is the main role will do, since others may have written to him too; "type" 1 in the
    // answer accepts it.
    for (LLJson message : ask("message", {{"cname", "other"}})["message"]) {
        if (message["type"].toInt() != 2 || message["frid"].toInt() != me) continue;
        EXPECT_EQ(codeOf("agreefriend", {{"cname", "other"}, {"mid", message["id"].toInt()}, {"type", 1}}),
                  kCodeSuccess);
    }
    // Both counts are taken once he is friend and member, so the "- 1" further down stands for him
    // alone.
    const int friends = ask("friend")["friend"].size();
    const int members = ask("guildmemberlist")["members"].size();

    // The save must be spoiled before the restart, which makes the server take up its roles from
    // the saves again.
    rewriteSave(other, "{}");
    restart();
    EXPECT_NE(ask("luggage", {{"cname", "newcomer"}})["role"]["rid"].toInt(), other);
    const LLJson list = ask("friend");
    ASSERT_EQ(list["code"].toInt(), kCodeSuccess);
    EXPECT_EQ(list["friend"].size(), friends - 1);
    EXPECT_EQ(ask("allfriendaddprovender")["provender"].toInt(), 2 * (friends - 1));
    EXPECT_EQ(ask("guildmemberlist")["members"].size(), members - 1);
}

TEST_F(Friends, MessagesAreReadAnsweredAndClaimedOnce) {
    EXPECT_GT(role()["news"].toInt(), 0);
    // Asking for the list is what sets the unread count back to 0. This copy is kept for the ids
    // used below and doesn't change when the messages are answered.
    const LLJson messages = ask("message")["message"];
    EXPECT_EQ(role()["news"].toInt(), 0);

    const LLJson request = firstOf(messages, 2, 1);
    ASSERT_FALSE(request.isNull());
    const int friends = ask("friend")["friend"].size();
    EXPECT_EQ(codeOf("agreefriend", {{"mid", request["id"].toInt()}, {"type", 1}}), kCodeSuccess);
    EXPECT_EQ(ask("friend")["friend"].size(), friends + 1);
    // A request can be answered once; the second attempt is refused even with the same choice.
    EXPECT_EQ(codeOf("agreefriend", {{"mid", request["id"].toInt()}, {"type", 1}}), kCodeRefused);
    // Another open request may still be in the box, so the check accepts either none at all or one
    // with a different id.
    EXPECT_TRUE(firstOf(ask("message")["message"], 2, 1).isNull() ||
                firstOf(ask("message")["message"], 2, 1)["id"] != request["id"]);

    const LLJson reward = firstOf(messages, 1, 1);
    ASSERT_FALSE(reward.isNull());
    const int gold = role()["gold"].toInt();
    const LLJson claimed = ask("receivereward", {{"eid", 64101}, {"msgid", reward["id"].toInt()}});
    EXPECT_EQ(claimed["card"][0]["tid"].toInt(), kGold);
    EXPECT_EQ(claimed["role"]["gold"].toInt(), gold + claimed["card"][0]["num"].toInt());
    EXPECT_EQ(ask("receivereward", {{"eid", 64101}, {"msgid", reward["id"].toInt()}})["errorMsg"].toText(),
              "大哥,这条消息已经处理过了");
    // The claimed reward stays in the box with its state moved from 1 to 2.
    EXPECT_EQ(firstOf(ask("message")["message"], 1, 2)["id"], reward["id"]);

    const LLJson letter = firstOf(messages, 4, 1);
    // A letter is answered with a new letter of type 4 to its sender, whose role id is the "frid"
    // of the message.
    EXPECT_EQ(codeOf("sendmsg", {{"type", 4}, {"message", "多谢大哥"}, {"trid", letter["frid"].toInt()}}),
              kCodeSuccess);
    EXPECT_EQ(ask("sendmsg", {{"type", 4}, {"message", ""}, {"trid", letter["frid"].toInt()}})["errorMsg"].toText(),
              "请不要发送空消息");
}

TEST_F(Friends, InventedPlayersAskWriteAndAnswerAsTheClockRuns) {
    const LLJson stranger = ask("friend")["stranger"][0];
    ASSERT_EQ(codeOf("friendrequest", {{"trid", stranger["rid"].toInt()}}), kCodeSuccess);
    const int before = ask("message")["message"].size();
    // Six turns of 30 minutes make three hours. The role is asked for after each step, so the
    // server gets to act at every half hour rather than once after one long jump.
    for (int turn = 0; turn < 6; ++turn) {
        now += 30 * kMinute;
        role();
    }
    const LLJson messages = ask("message")["message"];
    EXPECT_GT(messages.size(), before + 2);
    const std::string name = stranger["username"].toText();
    // The answer to a request reads as the stranger's name followed directly by fixed words, so
    // the whole text is compared. Either decision passes, as the test doesn't settle which one the
    // stranger takes.
    const auto answered = [&](const char* words) {
        for (LLJson message : messages) {
            if (message["message"].toText() == name + words) return true;
        }
        return false;
    };
    EXPECT_TRUE(answered("同意了你的好友请求") || answered("拒绝了你的好友请求"));
    EXPECT_FALSE(firstOf(messages, 4, 1).isNull());
}

}  // namespace
}  // namespace drel::server
