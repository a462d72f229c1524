// The friends screen: the list against its cap, the popup of a friend, the strangers and the requests, and what a
// lost answer leaves.
#include "devserver/DevServer.h"
#include "engine/widgets/EditBox.h"
#include "hub/LayerType.h"
#include "social/friends/LLFriendCtrLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/Places.h"
#include "tests/support/TabPlaces.h"
#include "tests/support/TextColours.h"

namespace drel {
namespace {

// Adds the two ways in that the tests share. Both end with a wait for a text of the screen they
// open, so the next tap can't come too early.
class FriendsScreen : public GameTest {
protected:
    // Starts from the home screen, so a test that is already among the friends has to tap
    // nav_home.png first.
    void openFriends() {
        tap("home_friend_btn.png");
        until("一键送粮草");
    }

    // Reads the latest "friend" answer, not what the screen shows. After a deletion, which asks
    // for no new list, it still holds the deleted friend.
    LLJson friends() { return wire.answered("friend")["friend"]; }

    // Each row has the same button, so the one beside the given name is taken. The row must be in
    // view.
    void openPopupOf(const std::string& name) {
        tap(Thing("操作").near(name));
        until("赠送粮草");
    }
};

// The friend tab's middle at 100 on the bar, the add-friend tab 10 points to its right and 20 wider than its face.
TEST_F(FriendsScreen, TheAddFriendTabStandsTenRightOfTheFriendTabAndTwentyWider) {
    logIn();
    openFriends();
    const auto [bar, tabs] = tabPlacesOf(nodeOf<ui::Tabs>());
    ASSERT_EQ(tabs.size(), 2u);
    expectPlaces({
        {"the friend tab's middle at 100", tabs[0].center().x - bar.x, 100},
        {"the add-friend tab 10 to its right", tabs[1].x - tabs[0].right(), 10},
        {"the add-friend tab 20 wider", tabs[1].width, tabs[0].width + 20},
    });
}

TEST_F(FriendsScreen, TheCountTurnsRedAtTheCapAndTheAddTabStaysShut) {
    logIn();
    openFriends();
    shows("4/32");
    EXPECT_EQ(nodeOf<LLFriendLayer>()->countLabel()->color(), palette::kValue);
    // Scrolling to each name in turn proves that all four friends have a row, also those below the
    // lower edge.
    for (LLJson entry : friends()) scrollTo(Thing(entry["username"].toText()).exactly(), {320, 300}, {320, 450});
    // The pointer is kept to tell a layer left alone from one built anew with the same content.
    LLFriendLayer* shown = nodeOf<LLFriendLayer>();
    tap("friend_font.png");  // the tab that shows: nothing happens
    EXPECT_EQ(nodeOf<LLFriendLayer>(), shown);

    // A cap of 4 with four friends makes the list exactly full. The change affects only the next
    // answer, so the screen has to be left and opened again to fetch it.
    wire.changeNext("friend", [](Json::Value& answer) { answer["fMax"] = 4; });
    tap("nav_home.png");
    openFriends();
    shows("4/4");
    EXPECT_EQ(nodeOf<LLFriendLayer>()->countLabel()->color(), palette::kRed);
    tap("addfriend_font.png");
    shows("大哥,好友已达上限");
    absent("刷新");
}

TEST_F(FriendsScreen, ReachingTheCapOnTheAddTabRefusesItsButtonAndEveryRequest) {
    logIn();
    openFriends();
    tap("addfriend_font.png");
    until("刷新");
    wire.changeNext("friend", [](Json::Value& answer) { answer["fMax"] = 4; });
    tap("刷新");
    // The first "friend" request came from opening the screen, the second from the refresh. The
    // new cap counts only once that second answer is in.
    until([&] { return wire.count("friend") == 2; });
    tap("addfriend_font.png");
    shows("大哥,好友已达上限");
    // Button 0 belongs to the box for names, so 1 is the first stranger's. The client refuses by
    // itself and no request goes out.
    tap(Thing("加好友").nth(1));
    shows("好友个数已达上限");
    EXPECT_EQ(wire.count("friendrequest"), 0);
}

TEST_F(FriendsScreen, FoodGoesOnceToAFriendAndTheListKeepsItsPlace) {
    logIn();
    openFriends();
    const std::string name = friends()[1]["username"].toText();
    openPopupOf(name);
    tap("赠送粮草");
    shows("成功赠送 2点 粮草，您得到 2点 粮草");
    EXPECT_EQ(wire.sent("friendaddprovender")["frid"].toInt(), friends()[1]["rid"].toInt());
    tap("赠送粮草");  // grey now
    EXPECT_EQ(wire.count("friendaddprovender"), 1);
    tap("common_closebtn.png");
    // The popup is opened a second time to show that the gift is remembered with the friend, not
    // just in the popup that sent it.
    openPopupOf(name);
    tap("赠送粮草");
    EXPECT_EQ(wire.count("friendaddprovender"), 1);
    tap("common_closebtn.png");

    tap("一键送粮草");
    shows("成功赠送所有好友粮草");
    // This friend had no gift of his own. His button is grey as well after the gift to all, so the
    // count of single gifts stays at 1.
    openPopupOf(friends()[0]["username"].toText());
    tap("赠送粮草");
    EXPECT_EQ(wire.count("friendaddprovender"), 1);
}

TEST_F(FriendsScreen, BelowLevelTenNoFoodGoesToOneFriend) {
    logIn(Profile::pastGuide);
    devServer().edit([](server::Player& player) { player.setLevel(9); });
    // This profile starts without friends, so one is written into the answer. The server doesn't
    // know him, which is why the test looks at the request at the end and not at its success.
    const auto withAFriend = [](Json::Value& answer) {
        answer["friend"].append(jsonObject({{"rid", 500001}, {"username", "长坂坡"}, {"rolelv", 9}, {"state", 0}}));
    };
    wire.changeNext("friend", withAFriend);
    openFriends();
    openPopupOf("长坂坡");
    tap("赠送粮草");
    shows("需要10级以后才能赠送粮草给好友");
    // The client checks the level itself: at 9 nothing is sent, and from 10 on the request goes
    // out.
    EXPECT_EQ(wire.count("friendaddprovender"), 0);

    tap("common_closebtn.png");
    devServer().edit([](server::Player& player) { player.setLevel(10); });
    // The earlier change was used up by the first answer, so the friend has to be added again
    // before the list is fetched anew.
    wire.changeNext("friend", withAFriend);
    tap("nav_home.png");
    openFriends();
    openPopupOf("长坂坡");
    tap("赠送粮草");
    EXPECT_EQ(wire.sent("friendaddprovender")["frid"].toInt(), 500001);
}

TEST_F(FriendsScreen, ADeletedFriendIsAmongTheStrangersAtOnce) {
    logIn();
    openFriends();
    const std::string name = friends()[3]["username"].toText();
    scrollTo(Thing(name).exactly(), {320, 300}, {320, 450});
    openPopupOf(name);
    tap("删除好友");
    shows("删除成功~");
    untilGone("赠送粮草");
    EXPECT_EQ(wire.sent("deletefriend")["frid"].toInt(), friends()[3]["rid"].toInt());
    shows("3/32");
    absent(Thing(name).exactly());
    tap("addfriend_font.png");
    until("刷新");
    scrollTo(Thing(name).exactly(), {320, 300}, {320, 700});
    // Still the one request from opening the screen: the client moves the deleted friend over to
    // the strangers without asking for the lists again.
    EXPECT_EQ(wire.count("friend"), 1);
}

TEST_F(FriendsScreen, ALostLetterReopensWithItsTextAndTheFormationShows) {
    logIn();
    openFriends();
    const LLJson pal = friends()[0];
    openPopupOf(pal["username"].toText());
    tap("留言");
    tap("common_blackframe.png");
    type("改日一起打副本");
    // Must be set before the tap that sends, as it makes the answer to the next "sendmsg" get
    // lost.
    wire.loseNext("sendmsg");
    tap("发送");
    shows("大哥,你的网络不给力");
    until("发送");
    // The dialog comes back with what was typed, so the second tap on send needs no new input.
    EXPECT_EQ(nodeOf<EditBox>()->text(), "改日一起打副本");
    const auto before = std::ranges::count(sounds(), "bs_50.mp3");
    tap("发送");
    EXPECT_EQ(std::ranges::count(sounds(), "bs_50.mp3"), before + 2) << "the dialog's button and the popup";
    shows("已发送消息");
    EXPECT_EQ(wire.sent("sendmsg")["trid"].toInt(), pal["rid"].toInt());
    EXPECT_EQ(wire.sent("sendmsg")["type"].toInt(), 4);
    EXPECT_EQ(wire.sent("sendmsg")["message"].toText(), "改日一起打副本");

    tap("查看阵容");
    EXPECT_EQ(wire.sent("roletroop")["orid"].toInt(), pal["rid"].toInt());
    until("arrow2.png");
}

TEST_F(FriendsScreen, RequestsGoByNameOrFromTheStrangers) {
    logIn();
    openFriends();
    tap("addfriend_font.png");
    until("刷新");
    tap(Thing("加好友").nth(0));  // the one beside the empty box
    shows("大哥,请输入好友昵称或邀请码");
    EXPECT_EQ(wire.count("friendrequest"), 0);

    const LLJson strangers = wire.answered("friend")["stranger"];
    const std::string stranger = strangers[0]["username"].toText();
    tap(Thing("加好友").near(stranger));
    shows("已飞鸽传书，等待对方同意");
    EXPECT_EQ(wire.sent("friendrequest")["trid"].toInt(), strangers[0]["rid"].toInt());
    // A request carries either "trid" or "username", not both: a stranger's row sends the id, the
    // box sends the text.
    EXPECT_FALSE(wire.sent("friendrequest").has("username"));

    tap("角色名或邀请码");
    type(strangers[1]["username"].toText());
    tap(Thing("加好友").nth(0));
    shows("已飞鸽传书，等待对方同意");
    EXPECT_EQ(wire.sent("friendrequest")["username"].toText(), strangers[1]["username"].toText());
    EXPECT_FALSE(wire.sent("friendrequest").has("trid"));

    // Asking twice: the server's refusal.
    tap(Thing("加好友").near(stranger));
    shows("大哥,已经发过请求了,请耐心等待");

    tap("刷新");
    until([&] { return wire.count("friend") == 2; });
    shows(wire.answered("friend")["stranger"][0]["username"].toText());
}

TEST_F(FriendsScreen, AfterALostAnswerTheFriendTabStillShowsTheFriendsAndRowsShowOnlyTheirOwn) {
    logIn();
    wire.changeNext("friend", [](Json::Value& answer) {
        answer["friend"][0].removeMember("battle");
        answer["friend"][0].removeMember("lastlogin");
    });
    openFriends();
    const LLJson first = friends()[0];
    shows("XXXX");
    EXPECT_EQ(countOf(Thing("XXXX").exactly()), 1);

    tap("addfriend_font.png");
    // The refresh gets no answer. The friend tab must then still show the four friends from the
    // first one.
    wire.loseNext("friend");
    tap("刷新");
    shows("大哥,你的网络不给力");
    tap("friend_font.png");
    until("一键送粮草");
    shows(first["username"].toText());
    shows("4/32");
}

TEST_F(FriendsScreen, TheInvitedFriendsListShowsItsPlaceholderRowsWithTheGoldRightAfterItsCaption) {
    logIn();
    open(kLayerFriendInvite);
    // The lower panel's heading is a section title; the upper one's is yellow as given.
    expectColours({{Thing("-我邀请好友-"), palette::kCaption}, {Thing("-好友邀请我-"), palette::kValue}});
    tap("查看邀请记录");
    until("已邀请到的好友");
    shows(Thing("100").exactly());
    // The caption occurs more than once, so the first is taken, and the amount is looked up beside
    // that same caption. Half a point of difference is allowed.
    const Rect caption = rectOf(Thing("获赠元宝：").nth(0));
    const Rect gold = rectOf(Thing("50000").exactly().near(Thing("获赠元宝：").nth(0)));
    EXPECT_NEAR(gold.x, caption.right(), 0.5);
}

}  // namespace
}  // namespace drel
