// The world chat: its lines and horns, sending a line, and the poll while the screen shows.
#include "core/player/LLChartMgr.h"
#include "devserver/DevServer.h"
#include "engine/input/Input.h"
#include "engine/widgets/EditBox.h"
#include "hub/LLNavigationLayer.h"
#include "social/chat/LLChartLayer.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

constexpr int kHorn = 21009;

class WorldChat : public GameTest {
protected:
    void openChat() {
        tap("common_chat.png");
        until("世界聊天");
    }

    void startTyping() {
        tap("说 话");
        until("发送");
        tap("common_blackframe.png");
    }

    std::string typedText() { return nodeOf<EditBox>()->text(); }
};

TEST_F(WorldChat, ATypedOrPastedLineCostsAHornAndShowsAtOnce) {
    logIn();
    openChat();
    shows("数量X");
    shows(Thing("30").exactly());
    const LLJson heard = wire.answered("chat")["list"];
    ASSERT_GE(heard.size(), 1);
    shows(heard[0]["content"].toText());

    startTyping();
    input().composing("da");  // what the input method is still working on doesn't go out
    input().typed("大家好");
    input().typed(",今晚一起打副本!");  // pasted
    tap("发送");
    until("大家好,今晚一起打副本!");
    EXPECT_EQ(wire.sent("chatsend")["content"].toText(), "大家好,今晚一起打副本!");
    shows(Thing("29").exactly());
    EXPECT_EQ(devServer().account().amountOf(kHorn), 29);

    // The newest line is the lowest, and every request tells the server how far this device has read.
    const int dateLine = wire.answered("chatsend")["chatdateline"].toInt();
    EXPECT_EQ(LLChartMgr::getChatDateLine(), dateLine);
    tap("nav_home.png");
    tap("home_cardbk_btn.png");
    EXPECT_EQ(wire.sent("manual")["chatdateline"].toInt(), dateLine);
}

TEST_F(WorldChat, ALineThatDidNotGoOutIsKeptForTheNextTry) {
    logIn();
    openChat();
    startTyping();
    type("有人一起去打演武吗?");
    wire.loseNext("chatsend");
    tap("发送");
    shows("大哥你的网络不给力啊");
    until("发送");
    EXPECT_EQ(typedText(), "有人一起去打演武吗?");

    wire.refuseNext("chatsend", 1001, "大哥,你已被禁言");
    tap("发送");
    shows("大哥,你已被禁言");
    untilGone("发送");
    startTyping();
    EXPECT_EQ(typedText(), "有人一起去打演武吗?");

    // An empty text stays in the dialog.
    type(std::string(typedText().size(), '\b'));
    tap("发送");
    shows("请不要发送空消息");
    shows("发送");
    EXPECT_EQ(wire.count("chatsend"), 2);
}

TEST_F(WorldChat, WithoutHornsTheButtonOnlySaysSo) {
    logIn();
    devServer().edit([](server::Player& player) {
        player.charge(server::Reward{kHorn, player.account.amountOf(kHorn)});
    });
    wire.changeNext("chat", [](Json::Value& answer) { answer["list"] = Json::arrayValue; });
    openChat();
    shows("暂无聊天信息");
    shows(Thing("0").exactly());
    tap("说 话");
    shows("小喇叭数量不足");
    absent("发送");
}

TEST_F(WorldChat, ThePollRunsWhileTheChatShowsAndTheBadgeTellsOfOthersSpeakingMeanwhile) {
    logIn();
    openChat();
    const int opened = wire.count("chat");
    wait(9.5);
    EXPECT_EQ(wire.count("chat"), opened);
    wait(1);
    EXPECT_EQ(wire.count("chat"), opened + 1);

    // The others talk every few minutes, and their lines come in below the earlier ones.
    const std::string before = wire.answered("chat")["list"][0]["content"].toText();
    until([&] { return wire.answered("chat")["list"][0]["content"].toText() != before; }, 300);
    const std::string newest = wire.answered("chat")["list"][0]["content"].toText();
    wait(0.5);
    EXPECT_LE(rectOf(newest).y, rectOf(before).y);
    absent("unreadnew_frame.png");

    tap("nav_home.png");
    const int left = wire.count("chat");
    wait(300);
    EXPECT_EQ(wire.count("chat"), left);
    tap("home_cardbk_btn.png");  // any answer tells of the lines unread
    until("unreadnew_frame.png");
    openChat();
    EXPECT_EQ(wire.count("chat"), left + 1);
    untilGone("unreadnew_frame.png");
}

}  // namespace
}  // namespace drel
