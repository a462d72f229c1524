// The world chat: its lines and horns, sending a line, and the poll while the screen shows.
#include "devserver/DevServer.h"
#include "engine/input/Input.h"
#include "engine/text/Font.h"
#include "engine/widgets/EditBox.h"
#include "hub/LLNavigationLayer.h"
#include "social/chat/LLChartLayer.h"
#include "social/chat/LLChartMgr.h"
#include "tests/support/GameTest.h"
#include "ui/layout/Palette.h"

namespace drel {
namespace {

// The id under which the dev server's account counts the horns. A sent line takes one, and the
// tests read this amount or empty it.
constexpr int kHorn = 21009;

class WorldChat : public GameTest {
protected:
    void openChat() {
        tap("common_chat.png");
        until("世界聊天");
    }

    // Opens the dialog and then taps its text field. The wait for the send button comes first,
    // because the field can be tapped only once the dialog is up.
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
    // An assertion that stops the test, since the next line indexes the first entry and an empty
    // list has none.
    ASSERT_GE(heard.size(), 1);
    shows(heard[0]["content"].toText());

    startTyping();
    input().composing("da");  // what the input method is still working on doesn't go out
    input().typed("大家好");
    input().typed(",今晚一起打副本!");  // pasted
    // Earlier taps may have played the same sound, so the check compares with the count just
    // before this tap and not with a fixed total.
    const auto before = std::ranges::count(sounds(), "bs_50.mp3");
    tap("发送");
    EXPECT_EQ(std::ranges::count(sounds(), "bs_50.mp3"), before + 2) << "the dialog's button and the screen";
    until("大家好,今晚一起打副本!");
    EXPECT_EQ(wire.sent("chatsend")["content"].toText(), "大家好,今晚一起打副本!");
    // One line costs one horn: 30 before, 29 after, both on the screen and in the server's
    // account.
    shows(Thing("29").exactly());
    EXPECT_EQ(devServer().account().amountOf(kHorn), 29);

    // The newest line is the lowest, and every request tells the server how far this device has read.
    const int dateLine = wire.answered("chatsend")["chatdateline"].toInt();
    EXPECT_EQ(LLChartMgr::getChatDateLine(), dateLine);
    tap("nav_home.png");
    tap("home_cardbk_btn.png");
    // This request isn't one of the chat's own, yet it carries the date line that came with the
    // answer to "chatsend".
    EXPECT_EQ(wire.sent("manual")["chatdateline"].toInt(), dateLine);
}

TEST_F(WorldChat, ALongLineFlowsOnAfterTheNameAndShowsWhole) {
    logIn();
    openChat();
    LLChartLayer* chat = nodeOf<LLChartLayer>();
    // A null line gives a cell without children, and the call still returns a node.
    EXPECT_TRUE(chat->createRecordCell(nullptr)->children().empty());

    const auto widthOf = [](std::string_view text) {
        return layOutText(text, {.font = &Font::named(kGameFont), .fontSize = 24}).size.width;
    };
    for (const LLChatObj& line :
         {LLChatObj{"长安老卒", "稻草人千万别卖,留着给武将升级。"},
          LLChatObj{"西凉铁骑大将军",
                    "刘关张凑齐了,桃园结义的加成真不小!盾将放前排,医者放后排,稳得很。卡关了别硬打。"}}) {
        Node* cell = chat->createRecordCell(&line);
        Label* words = nullptr;
        for (const RefPtr<Node>& child : cell->children()) {
            // The words start with spaces that make room for the name, so the label is found by
            // how its text ends.
            if (auto* label = dynamic_cast<Label*>(child.get()); label && label->text().ends_with(line.content)) {
                words = label;
            }
        }
        ASSERT_NE(words, nullptr);
        const int spaces = leadingSpacesFor(line.userName);
        EXPECT_EQ(words->text(), std::string(spaces, ' ') + line.content);
        // The name and the words are separate labels that start on the same line. The spaces must
        // be at least as wide as the name with its "  说:", or the first words would run into it.
        EXPECT_GE(spaces * widthOf(" "), widthOf(line.userName + "  说:"));

        // However many lines the spaces push the words onto, the node has room for all of them.
        const TextLayout unbounded = layOutText(
            words->text(), {.font = &Font::named(kGameFont), .fontSize = 24, .box = {words->box().width, 0}});
        // More than one line proves that the sample is long enough to wrap; with a single line the
        // next check would show little.
        EXPECT_GT(unbounded.lineCount, 1) << line.content;
        EXPECT_EQ(words->lineCount(), unbounded.lineCount) << line.content;
    }
}

TEST_F(WorldChat, ALineThatDidNotGoOutIsKeptForTheNextTry) {
    logIn();
    openChat();
    startTyping();
    type("有人一起去打演武吗?");
    // A lost answer brings the dialog back with its text, while the refusal further down closes it
    // and the text returns when it is next opened.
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
    // The lost try and the refused one make two; the empty text never became a request.
    EXPECT_EQ(wire.count("chatsend"), 2);
}

TEST_F(WorldChat, WithoutHornsTheButtonOnlySaysSo) {
    logIn();
    devServer().edit([](server::Player& player) {
        // Charges the whole amount, which leaves exactly 0 horns before the chat is opened.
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
    // Taken after the chat has opened, so the request that fills the screen is already in the
    // count. The waits then bracket the poll: none by 9.5 seconds, one by 10.5.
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
    // The answer has the newest line first, while on the screen it is the lowest. Since y grows
    // upwards, the newer line's y must not be greater.
    EXPECT_LE(rectOf(newest).y, rectOf(before).y);
    absent("unreadnew_frame.png");

    tap("nav_home.png");
    const int left = wire.count("chat");
    wait(300);
    EXPECT_EQ(wire.count("chat"), left);
    tap("home_cardbk_btn.png");  // any answer tells of the lines unread
    until("unreadnew_frame.png");
    openChat();
    // Opening the chat again asks once, at once, and reading the lines takes the badge away.
    EXPECT_EQ(wire.count("chat"), left + 1);
    untilGone("unreadnew_frame.png");
}

}  // namespace
}  // namespace drel
