// A player without a union finds one, applies and withdraws, or founds one; a veteran comes home to his.
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "engine/widgets/EditBox.h"
#include "hub/LLNavigationLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "tests/support/Places.h"
#include "tests/support/TabPlaces.h"
#include "ui/layout/TopBar.h"
#include "ui/list/RowPager.h"
#include "union/home/LLUnionHomeLayer.h"
#include "union/join/LLUnionJoinLayer.h"

namespace drel {
namespace {

class Unions : public GameTest {
protected:
    // A player past the guide, grown to the level that unions open at.
    void logInWithoutUnion(int level = 20) {
        logIn(Profile::pastGuide);
        devServer().edit([level](server::Player& player) { player.setLevel(level); });
    }

    void openList() {
        tap("home_unionbtn.png");
        tap("加 入");
        // This is the name of one of the invented unions, so seeing it means that the list has
        // been answered and built, not just that the screen is open.
        until("桃园结义");
    }

    // Ids and names count from 1, so unions(3) gives 势力1 to 势力3 and a test can tell from a name
    // which page it is on. With a count of 0 the result is still an array, not null.
    Json::Value unions(int count) {
        Json::Value list(Json::arrayValue);
        for (int i = 1; i <= count; ++i) {
            list.append(jsonObject({{"guildid", i}, {"name", strf("势力%d", i)}, {"lv", 1}, {"state", 1}}));
        }
        return list;
    }
};

// The union list's tab is 70 points wider than its face, the applications' 40, from 20 points in on the bar.
TEST_F(Unions, TheJoinTabsStandTwentyInAndAreWiderThanTheirFaces) {
    logInWithoutUnion();
    openList();
    const auto [bar, tabs] = tabPlacesOf(nodeOf<ui::Tabs>());
    // The tabs are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_NEAR(tabs[0].x - bar.x, 20, 0.5);
    // The first tab runs from 20 to 220, and the second starts after a gap of 10 at 230 and ends
    // at 400.
    EXPECT_NEAR(tabs[0].width, 130 + 70, 0.5);
    EXPECT_NEAR(tabs[1].x - tabs[0].right(), 10, 0.5);
    EXPECT_NEAR(tabs[1].width, 130 + 40, 0.5);
}

// A list of one page still shows its counter, 10 points over the list's foot at 90, and both arrows, 10 points beside
// it and as high, and the rows start 5 over it at least; the search field is 440 wide from 30 in on its panel.
TEST_F(Unions, OnePageOfUnionsShowsItsCounterAndBothArrows) {
    logInWithoutUnion();
    openList();
    shows("1/1");
    // A rect's y is its lower edge and top() its upper one, as y grows upwards. The counter's foot
    // is therefore the list's foot at 90 plus 10, which gives 100.
    const Rect frame = rectOf(Thing("info_frame.png").near("1/1"));
    const Rect left = rectOf(Thing("arrow.png").nth(0));
    const Rect right = rectOf(Thing("arrow.png").nth(1));
    const Rect field = nodeOf<EditBox>()->worldBounds();
    const Rect search = nodeOf<EditBox>()->parent()->worldBounds();
    expectPlaces({
        {"the counter's foot at 100", frame.y, 100},
        {"the counter across the middle", frame.center().x, 320},
        {"the left arrow 10 before the counter", frame.x - left.right(), 10},
        {"the right arrow 10 after it", right.x - frame.right(), 10},
        {"the arrows as high as the counter", left.height, frame.height},
        {"at its middle", right.center().y, frame.center().y},
        {"the field 30 in", field.x - search.x, 30},
        {"the field 440 wide", field.width, 440},
    });
    EXPECT_GE(nodesUnder<LLScrollView>(nodeOf<ui::RowPager>())[0]->worldBounds().y, frame.top() + 5)
        << "the rows from 5 over the counter, or higher beside the chat button";
    for (const char* text : {"成员:", "宣言:", "22/40", "1/1"}) {
        EXPECT_EQ(Thing(text).find()->node->color(), palette::kValue) << text;
    }
    // A text matches wherever it is contained in a longer one. exactly() keeps "10" from finding
    // some other label that has these digits in it.
    EXPECT_EQ(Thing("10").exactly().near("桃园结义").find()->node->color(), palette::kValue) << "the level";
}

TEST_F(Unions, TheHomeShowsTheUnionWithTenLinesOfNews) {
    logIn();
    // The change applies to the next "guild" answer, so it has to be set before the tap that asks
    // for it. Twelve news are two more than the home has rows for, and without "maxnum" the member
    // count has to cope with a missing number.
    wire.changeNext("guild", [](Json::Value& answer) {
        answer["lv"] = 7;
        answer.removeMember("maxnum");
        answer["news"] = Json::Value(Json::arrayValue);
        for (int i = 0; i < 12; ++i)
            answer["news"].append(jsonObject({{"content", strf("消息%d", i)}, {"time", "01-15"}}));
    });
    tap("home_unionbtn.png");
    until("洛阳铁卫");
    EXPECT_EQ(wire.count("guild"), 1);
    shows(Thing("7").exactly());
    // The missing maximum is read as 0, so a union of 12 would show "12/0".
    shows(strf("%d/0", wire.answered("guild")["num"].toInt()));
    auto* news = nodeOf<LLUnionHomeLayer>()->news();
    // The contents carry the tags 0 to 9 and the times 10 to 19. Tag 9 is thus the last row, and
    // it holds the tenth news, 消息9, while 消息10 and 消息11 are left out.
    EXPECT_EQ(dynamic_cast<Label*>(news->childWithTag(9))->text(), "消息9");
    EXPECT_EQ(news->children().size(), 20u);
    // Each row's middle at the panel's height less i rows of a label and 10, less 65; the panel holds all ten, and
    // the content holds the panel.
    const Size panel = news->size();
    for (int row = 0; row < LLUnionHomeLayer::kNewsRows; ++row) {
        const Node* content = news->childWithTag(row);
        const Node* time = news->childWithTag(row + 10);
        // With labels 20 high, the rows would stand 30 apart: row 0 at the panel's height less 65,
        // row 9 at the height less 335.
        const float y = panel.height - row * (content->size().height + 10) - 65;
        EXPECT_FLOAT_EQ(content->bounds().center().y, y) << "row " << row;
        EXPECT_FLOAT_EQ(time->bounds().center().y, y) << "row " << row;
        EXPECT_GE(content->bounds().y, 0) << "row " << row;
    }
    EXPECT_GE(news->bounds().y, 0) << "the panel's foot inside the screen's content";
}

TEST_F(Unions, ThreeNewsLeaveSevenEmptyRows) {
    logIn();
    wire.changeNext("guild", [](Json::Value& answer) {
        answer["news"] = Json::Value(Json::arrayValue);
        for (int i = 0; i < 3; ++i)
            answer["news"].append(jsonObject({{"content", strf("消息%d", i)}, {"time", "01-15"}}));
    });
    tap("home_unionbtn.png");
    until("洛阳铁卫");
    auto* home = nodeOf<LLUnionHomeLayer>();
    ASSERT_TRUE(home);
    // Rows without news still get both their labels, so code that looks a row up by its tag finds
    // a node however few news there are: here the tags 3 to 9 and 13 to 19 belong to empty rows.
    EXPECT_EQ(home->news()->children().size(), 20u);
    EXPECT_TRUE(home->news()->childWithTag(9));
    EXPECT_TRUE(home->news()->childWithTag(19));
}

TEST_F(Unions, APlayerOfNoUnionMeetsTheEntryAndTheLevelGate) {
    logIn(Profile::pastGuide);
    tap("home_unionbtn.png");
    until("加 入");
    // State 0 in the answer stands for a player of no union and leads to the entry instead of the
    // home; a member's answer has state 1.
    EXPECT_EQ(wire.answered("guild")["state"].toInt(), 0);
    tap("加 入");
    shows("大哥,势力将在10级开启");
    absent("桃园结义");
}

TEST_F(Unions, ANameOfSixCharactersIsRefusedAndOneOfFiveFoundsTheUnion) {
    logInWithoutUnion();
    // Founding takes 500 gold here, so 600 leave the 100 that are expected at the end.
    devServer().edit([](server::Player& player) { player.account.gold = 600; });
    tap("home_unionbtn.png");
    tap("创 建");
    until("5000000银币");
    tap("请输入势力名称");
    // The limit counts characters, not bytes: these six take 18 bytes in UTF-8. The client refuses
    // them itself, so no "guildsetup" goes out.
    type("六个字的名字");
    tap(Thing("创建势力").near("5000000银币"));
    shows("大哥,公会名称不能多于5个字");
    EXPECT_EQ(wire.count("guildsetup"), 0);

    // The field now shows what was typed instead of its prompt, so it has to be found by that
    // text. The "\b" then takes one whole character off the end and leaves five.
    tap("六个字的名字");
    type("\b");
    tap(Thing("创建势力").near("5000000银币"));
    until("六个字的名");
    EXPECT_EQ(wire.sent("guildsetup")["guildname"].toText(), "六个字的名");
    EXPECT_EQ(devServer().account().gold, 100);
    // The home button asked for "guild" first, and the second request follows the founding, which
    // is how the screen becomes the union's home.
    EXPECT_EQ(wire.count("guild"), 2);
    EXPECT_EQ(hub().currentType(), kLayerUnionHome);
}

TEST_F(Unions, AnEmptyNameIsSentAndTheServerRefusesIt) {
    logInWithoutUnion();
    tap("home_unionbtn.png");
    tap("创 建");
    // The client checks a name for being too long but not for being empty, so the request does go
    // out and the notice is the server's.
    tap(Thing("创建势力").near("5000000银币"));
    shows("大哥,请输入势力名称");
    EXPECT_EQ(wire.sent("guildsetup")["guildname"].toText(), "");
}

TEST_F(Unions, ApplyingFromTheListGreysTheRowAndListsTheApplication) {
    logInWithoutUnion();
    openList();
    tap(Thing("申 请").near("赤壁水师"));
    shows("大哥,申请成功,正在等待审批");
    // The row knows its union by id, so the id that was sent has to be the one of the union in the
    // answer.
    EXPECT_EQ(wire.sent("guildapply")["guildid"].toInt(),
              wire.answered("guildapply")["targetguild"]["guildid"].toInt());
    // State 2 marks a union that the player has applied to, and its button turns grey.
    EXPECT_EQ(wire.answered("guildapply")["targetguild"]["state"].toInt(), 2);
    tap(Thing("申 请").near("赤壁水师"));  // grey, and takes no touch
    EXPECT_EQ(wire.count("guildapply"), 1);

    tap("union_apply_text.png");
    until("取 消");
    EXPECT_EQ(countOf("取 消"), 1);
    shows("赤壁水师");
    tap("取 消");
    shows("大哥,你已取消加入申请");
    absent("赤壁水师");
    absent("暂无数据");  // said only when the page is built with none

    tap("union_list_text.png");
    until("赤壁水师");
    // Withdrawing frees the row again. The count reaches 2 because this tap sends a request, while
    // the earlier one on the grey button sent none.
    tap(Thing("申 请").near("赤壁水师"));
    EXPECT_EQ(wire.count("guildapply"), 2);
}

TEST_F(Unions, ApplyingByNameFindsAUnionOffTheListAndAnEmptyNameSendsNothing) {
    logInWithoutUnion();
    wire.changeNext("guildlist", [](Json::Value& answer) { answer["guildlist"] = Json::Value(Json::arrayValue); });
    tap("home_unionbtn.png");
    tap("加 入");
    until("当前尚无数据");
    EXPECT_EQ(countOf("union_inputbg.png"), 2);  // the search's well, and the light plaque under the brown words
    // With no rows in the list the search's own button is the sole "申 请", so it needs no near().
    tap(Thing("申 请"));
    shows("大哥,请输入势力名称");
    // Unlike the founding, the application by name checks for an empty text on the client.
    EXPECT_EQ(wire.count("guildapply"), 0);

    tap("输入势力名称");
    type("西凉铁骑");
    tap(Thing("申 请"));
    until("大哥,申请成功,正在等待审批");
    EXPECT_EQ(wire.sent("guildapply")["guildname"].toText(), "西凉铁骑");
    absent("当前尚无数据");
    // The notice goes together with its plaque as soon as the list has a row, which leaves the
    // search's well as the one picture of this kind.
    EXPECT_EQ(countOf("union_inputbg.png"), 1);
    // The list that was empty holds the union applied to.
    const LLJson list = nodeOf<LLUnionJoinLayer>()->manager()->getUnionList();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0]["name"].toText(), "西凉铁骑");
}

TEST_F(Unions, ElevenUnionsMakeTwoPages) {
    logInWithoutUnion();
    // A page holds ten unions, so eleven are the fewest that need a second page, with 势力11 alone
    // on it.
    wire.changeNext("guildlist", [this](Json::Value& answer) { answer["guildlist"] = unions(11); });
    tap("home_unionbtn.png");
    tap("加 入");
    until("势力1");
    shows("1/2");
    drag({560, 500}, {100, 500});
    until("势力11");
    until("2/2");
    // currentPage counts from 0 while the counter counts from 1, so "2/2" is page 1.
    EXPECT_EQ(nodeOf<ui::RowPager>()->currentPage(), 1);
}

TEST_F(Unions, TheLeaderOfAnInventedUnionTakesThePlayerIn) {
    logInWithoutUnion();
    openList();
    tap(Thing("申 请").near("赤壁水师"));
    until("正在等待审批");
    // The leader accepts after some time and without a request from this player, so the test has
    // to let eleven minutes, 660 seconds, go by.
    wait(11 * 60);
    tap("common_closebtn.png");  // back to the union's door, which is now its home
    until("赤壁水师");
    // The client learns of the acceptance by asking for "guild" again, which closing the list
    // makes it do. The state is now 1, and the newest news, at index 0, tells of the new member.
    EXPECT_EQ(wire.answered("guild")["state"].toInt(), 1);
    EXPECT_EQ(wire.answered("guild")["news"][0]["content"].toText(), "无名小将加入了势力");
}

TEST_F(Unions, ARefusedOrLostApplicationChangesNothing) {
    logInWithoutUnion();
    openList();
    wire.refuseNext("guildapply", 1001, "大哥,这个势力人数已满");
    tap(Thing("申 请").near("赤壁水师"));
    shows("大哥,这个势力人数已满");
    wire.loseNext("guildapply");
    // This second tap also shows that a refusal leaves the button alive: on a greyed row it would
    // send nothing and the failure text would not come.
    tap(Thing("申 请").near("赤壁水师"));
    shows("大哥，网络连接失败，请稍后再试");  // the managers' own failure text
    tap("union_apply_text.png");
    // Neither the refused nor the lost request may leave an entry behind in the player's own list
    // of applications.
    until("暂无数据");
}

}  // namespace
}  // namespace drel
