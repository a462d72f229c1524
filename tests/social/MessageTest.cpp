// The message box: its tabs and their order, claiming a reward, answering a friend request and a letter, and the
// unread count.
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "engine/base/Format.h"
#include "engine/widgets/EditBox.h"
#include "hub/HubState.h"
#include "social/message/LLMessageLayer.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using Messages = GameTest;

// The sorting is a static function of the tab and the list, so this test needs no running game.
TEST(MessageTabs, ClaimableRewardsComeFirstWhereTheSystemsMessagesShow) {
    const auto message = [](int id, int type, int state) {
        return LLJson(jsonObject({{"id", id}, {"type", type}, {"rewardstate", state}}));
    };
    const std::vector<LLJson> all{message(1, 4, 1), message(2, 1, 2), message(3, 3, 0),
                                  message(4, 1, 1), message(5, 2, 1), message(6, 1, 1)};
    const auto ids = [](const std::vector<LLJson>& shown) {
        std::vector<int> found;
        for (const LLJson& entry : shown) found.push_back(entry["id"].toInt());
        return found;
    };
    using Tab = LLMessageLayer::Tab;
    // The claimable rewards, type 1 in state 1, are 4 and 6. They move to the front in their given
    // order, and the rest follows in its own: 1, 2, 3, 5.
    EXPECT_EQ(ids(LLMessageLayer::classifyMsgByType(Tab::kAll, all)), (std::vector{4, 6, 1, 2, 3, 5}));
    // Only type 1 is left here, with the claimed reward 2 after the open ones.
    EXPECT_EQ(ids(LLMessageLayer::classifyMsgByType(Tab::kSystemTab, all)), (std::vector{4, 6, 2}));
    // Letters (type 4) and requests (type 2) share this tab and keep their order; state 1 moves
    // nothing forward here.
    EXPECT_EQ(ids(LLMessageLayer::classifyMsgByType(Tab::kFriends, all)), (std::vector{1, 5}));
    EXPECT_EQ(ids(LLMessageLayer::classifyMsgByType(Tab::kFights, all)), (std::vector{3}));
}

TEST_F(Messages, AClaimShowsTheRewardAndThenTheClaimedMark) {
    logIn();
    shows("unreadnew_frame.png");
    tap("home_msgbtn.png");
    until("领 取");
    // Opening the box already clears the client's unread count, before anything is claimed.
    EXPECT_EQ(hubState().getUnReadNewsCount(), 0);
    const int claimedBefore = countOf("msg_hasgetbtn.png");
    // Cleared first, so that finding the flag set afterwards can only come from the claim.
    player().setShouldReloadItems(false);
    tap("领 取");
    until("获得物品详情");
    EXPECT_EQ(wire.sent("receivereward")["eid"].toInt(), 64101);
    shows("小喇叭");
    EXPECT_TRUE(player().getShouldReloadItems());
    tap("common_closebtn.png");
    // The claimed row stays and swaps its button for the mark. The profile may hold rewards
    // claimed earlier, so the count is compared with the one before.
    EXPECT_EQ(countOf("msg_hasgetbtn.png"), claimedBefore + 1);
    absent("领 取");
    tap("nav_home.png");
    absent("unreadnew_frame.png");
}

// The reward list opens with the answer's "card", also where that holds nothing.
TEST_F(Messages, AClaimWithoutCardsStillOpensItsRewardList) {
    logIn();
    tap("home_msgbtn.png");
    until("领 取");
    // Only the cards are emptied; the claim itself goes through on the server as usual.
    wire.changeNext("receivereward", [](Json::Value& answer) { answer["card"] = Json::Value(Json::arrayValue); });
    tap("领 取");
    until("获得物品详情");
}

// A claimed reward keeps its row until a tab, the one shown too, sorts the messages anew.
TEST_F(Messages, PressingTheTabShownSortsAClaimedRewardAfterTheOpenOnes) {
    logIn();
    const auto reward = [](int id, const char* text) {
        return jsonObject({{"id", id}, {"type", 1}, {"rewardstate", 1}, {"message", text}, {"dateline", "1天前"}});
    };
    // The whole answer is replaced, and the server doesn't know these two rewards. The answer to
    // the claim below has to be replaced for the same reason.
    wire.replaceNext("message",
                     jsonObject({{"code", 1000}, {"message", std::vector{reward(1, "甲奖励"), reward(2, "乙奖励")}}}));
    tap("home_msgbtn.png");
    until("甲奖励");
    // The y axis points up, so the higher row has the greater y.
    const auto firstIsHigher = [&] { return rectOf("甲奖励").y > rectOf("乙奖励").y; };
    EXPECT_TRUE(firstIsHigher());
    wire.replaceNext("receivereward", jsonObject({{"code", 1000}}));
    tap(Thing("领 取").near("甲奖励"));
    until("msg_hasgetbtn.png");
    EXPECT_TRUE(firstIsHigher()) << "the claim leaves the row where it was";
    tap("common_closebtn.png");  // the list of rewards, empty here
    tap("msg_allbtn_text.png");
    // Both were open at first and kept their order. With the first one claimed, the second is the
    // only open reward left and goes to the top.
    EXPECT_FALSE(firstIsHigher());
}

// A list taken while another tab is selected shows every message, sorted, and leaves the tabs as they are.
TEST_F(Messages, ALoadedListShowsEveryMessageWhicheverTabIsSelected) {
    logIn();
    tap("home_msgbtn.png");
    until("领 取");
    // The fights tab would show only type 3, so the reward appearing below proves that the loaded
    // list isn't filtered by the tab.
    tap("msg_figbtn_text.png");
    const auto message = [](int id, int type, const char* text) {
        return jsonObject({{"id", id}, {"type", type}, {"rewardstate", type == 1 ? 1 : 0}, {"message", text}});
    };
    nodeOf<LLMessageLayer>()->loadMsgList(LLJson(
        jsonObject({{"code", 1000}, {"message", std::vector{message(1, 3, "甲战报"), message(2, 1, "乙奖励")}}})));
    until("乙奖励");
    shows("甲战报");
    // The report comes first in the list that was passed in, so the reward above it shows that the
    // list was sorted.
    EXPECT_GT(rectOf("乙奖励").y, rectOf("甲战报").y) << "the open reward first";
}

TEST_F(Messages, AnsweredRequestsLeaveEveryTab) {
    logIn();
    // The server's box holds one open request. This adds a second, so that one can be accepted and
    // the other refused.
    wire.changeNext("message", [](Json::Value& answer) {
        answer["message"].append(jsonObject(
            {{"id", 999}, {"type", 2}, {"rewardstate", 1}, {"message", "许昌游侠(60级)请求加你为好友,是否同意?"}}));
    });
    tap("home_msgbtn.png");
    until("处 理");
    const LLJson all = wire.answered("message")["message"];
    std::vector<LLJson> requests;
    for (LLJson message : all) {
        if (message["type"].toInt() == 2 && message["rewardstate"].toInt() == 1) requests.push_back(message);
    }
    ASSERT_EQ(requests.size(), 2u);

    tap(Thing("处 理").near(requests[0]["message"].toText()));
    until("同 意");
    tap("同 意");
    shows("已处理");
    EXPECT_EQ(wire.sent("agreefriend")["mid"].toInt(), requests[0]["id"].toInt());
    // The answer's "type" is the choice: 1 accepts the request, 2 below turns it down.
    EXPECT_EQ(wire.sent("agreefriend")["type"].toInt(), 1);
    absent(requests[0]["message"].toText());

    // The other tab is filled from the same messages, so the handled request must be missing here
    // too and not only in the row list just shown.
    tap("msg_fribtn_text.png");
    absent(requests[0]["message"].toText());
    tap(Thing("处 理").near(requests[1]["message"].toText()));
    until("不同意");
    wire.replaceNext("agreefriend", jsonObject({{"code", 1000}}));  // the server never sent that one
    tap("不同意");
    shows("已处理");
    EXPECT_EQ(wire.sent("agreefriend")["type"].toInt(), 2);
    absent("处 理");
}

TEST_F(Messages, AHandledRequestLeavesTheListWhereItWas) {
    logIn();
    constexpr const char* kRequest = "许昌游侠(60级)请求加你为好友,是否同意?";
    // Six reports make the list longer than its view, and the request comes last, so it can be
    // handled far from the top.
    wire.changeNext("message", [&](Json::Value& answer) {
        for (int k = 0; k < 6; ++k) {
            answer["message"].append(jsonObject({{"id", 900 + k}, {"type", 3}, {"message", strf("第%d场战报", k)}}));
        }
        answer["message"].append(jsonObject({{"id", 999}, {"type", 2}, {"rewardstate", 1}, {"message", kRequest}}));
    });
    tap("home_msgbtn.png");
    until("领 取");
    scrollTo(kRequest, {320, 300}, {320, 700});
    drag({320, 300}, {320, 800});  // to the end of the list
    // The offset is read only after the list has come to rest, or the value to compare with would
    // still be moving.
    wait(1);
    LLScrollView* table = nodeOf<LLMessageLayer>()->table();
    const float before = table->getContentOffset().y;

    tap(Thing("处 理").near(kRequest));
    until("同 意");
    wire.replaceNext("agreefriend", jsonObject({{"code", 1000}}));
    tap("同 意");
    shows("已处理");
    absent(kRequest);
    const float after = table->getContentOffset().y;
    // With one row fewer the list's limits change. The offset must stay as it was, or move just as
    // far as the new limits demand: one of -40 stays -40 within -300 to 0, but becomes -30 within
    // -300 to -30.
    EXPECT_EQ(after, std::clamp(before, table->minContainerOffset().y, table->maxContainerOffset().y));
    // The smallest offset is the top of the list. Without this check, a list that jumped there
    // could pass if the old offset were clamped to the same value.
    EXPECT_NE(after, table->minContainerOffset().y) << "not back at the top";
}

TEST_F(Messages, ALetterReplyKeepsItsTextUntilItGoesOut) {
    logIn();
    tap("home_msgbtn.png");
    until("回 复");
    LLJson letter;
    for (LLJson message : wire.answered("message")["message"]) {
        if (message["type"].toInt() == 4 && message["rewardstate"].toInt() == 1) letter = message;
    }
    tap(Thing("回 复").near(letter["message"].toText()));
    until("发送");
    tap("发送");
    shows("请不要发送空消息");
    // The notice has to go before the test carries on with the box. The count of 0 then shows that
    // the client held back the empty letter itself.
    untilGone("请不要发送空消息");
    EXPECT_EQ(wire.count("sendmsg"), 0);
    tap("common_blackframe.png");
    type("多谢大哥挂念");
    wire.loseNext("sendmsg");
    tap("发送");
    shows("大哥你的网络不给力啊");
    // Unlike in the friend popup, the test opens the reply from its row again after the lost
    // answer, and finds the text kept.
    tap(Thing("回 复").near(letter["message"].toText()));
    until("发送");
    EXPECT_EQ(nodeOf<EditBox>()->text(), "多谢大哥挂念");
    tap("发送");
    shows("已回复");
    EXPECT_EQ(wire.sent("sendmsg")["trid"].toInt(), letter["frid"].toInt());
    EXPECT_EQ(wire.sent("sendmsg")["message"].toText(), "多谢大哥挂念");
    shows(Thing("回 复").near(letter["message"].toText()));  // the row keeps its state
}

TEST_F(Messages, ABlankRecordShowsABlankRowAndAnEmptyBoxSaysSo) {
    logIn();
    wire.changeNext("message", [](Json::Value& answer) {
        Json::Value list(Json::arrayValue);
        // A null record, a reward and an empty object: the blank ones stand on both sides of the
        // real one.
        list.append(Json::nullValue);
        list.append(jsonObject({{"id", 9}, {"type", 1}, {"rewardstate", 1}, {"message", "朝廷赏赐"}}));
        list.append(Json::objectValue);
        answer["message"] = list;
    });
    tap("home_msgbtn.png");
    until("朝廷赏赐");
    // Each record gets a row, also a blank one. Only the reward's row has a claim button and a
    // caption, so the blank rows take nothing from their neighbour.
    EXPECT_EQ(countOf("common_titlebg_opaque.png"), 3);
    EXPECT_EQ(countOf("领 取"), 1);
    EXPECT_EQ(countOf("系统消息"), 1);

    // The box has to be opened again from the home screen, since only a new request brings the
    // empty list.
    wire.changeNext("message", [](Json::Value& answer) { answer["message"] = Json::arrayValue; });
    tap("nav_home.png");
    tap("home_msgbtn.png");
    until("暂无消息");
    EXPECT_EQ(hubState().getUnReadNewsCount(), 0);
}

}  // namespace
}  // namespace drel
