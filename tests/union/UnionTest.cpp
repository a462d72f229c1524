// A member of a union: its members and their ranks, its management and the review of applications, the ranking and
// the chat.
#include <algorithm>
#include <limits>

#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "engine/base/Format.h"
#include "engine/widgets/EditBox.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLBaseCardData.h"
#include "tests/support/GameTest.h"
#include "tests/support/Places.h"
#include "tests/support/TabPlaces.h"
#include "tests/support/TextColours.h"
#include "ui/card/DrawResults.h"
#include "ui/layout/TopBar.h"
#include "ui/list/LLTableView.h"
#include "ui/list/RowPager.h"
#include "union/chat/LLUnionChatLayer.h"
#include "union/hero/LLUnionHeroLayer.h"
#include "union/home/LLUnionHomeLayer.h"
#include "union/members/LLUnionMemberLayer.h"
#include "union/worship/LLUnionWorshipLayer.h"

namespace drel {
namespace {

using Union = GameTest;

TEST(UnionRights, FollowTheRanksOfBoth) {
    struct Case {
        int own;
        int target;
        bool promote, removeJob, fire;
    };
    // The lower number is the higher rank. Rank 2 may promote a 4 but not a 3, while rank 1 may
    // promote a 2. Rank 4 holds no post, so there is none to remove from it, and nobody here has a
    // right over someone above him.
    for (const Case& c : {Case{2, 4, true, false, true}, Case{2, 3, false, true, true}, Case{1, 2, true, true, true},
                          Case{3, 2, false, false, false}, Case{4, 3, false, false, false}}) {
        const MemberRights rights = MemberRights::of(c.own, c.target);
        EXPECT_EQ(rights.promote, c.promote) << c.own << " on " << c.target;
        // Looking at a formation is open to all pairs of ranks, also upwards.
        EXPECT_TRUE(rights.checkCamp);
        EXPECT_EQ(rights.removeJob, c.removeJob) << c.own << " on " << c.target;
        EXPECT_EQ(rights.fire, c.fire) << c.own << " on " << c.target;
    }
    // A press has three outcomes: it is allowed, refused, or ignored. Removing the post of a 4 is
    // ignored even for rank 1, while a promotion of a 3 by a 2 is refused.
    EXPECT_EQ(checkPress(MemberButton::fire, 4, 4), MemberPress::refused);
    EXPECT_EQ(checkPress(MemberButton::checkCamp, 4, 1), MemberPress::allowed);
    EXPECT_EQ(checkPress(MemberButton::removeJob, 1, 4), MemberPress::ignored);
    EXPECT_EQ(checkPress(MemberButton::promote, 2, 3), MemberPress::refused);
    EXPECT_EQ(checkPress(MemberButton::promote, 1, 2), MemberPress::allowed);
    // Ranks come from the server: the widest apart still compare without overflowing.
    EXPECT_TRUE(MemberRights::of(std::numeric_limits<int>::min(), 2).promote);
    EXPECT_EQ(checkPress(MemberButton::promote, 2, std::numeric_limits<int>::min()), MemberPress::allowed);
    // The picture goes by the title's text. A member with an empty title gets the picture of rank
    // 4, and 堂主 has one of its own.
    EXPECT_EQ(LLUnionMemberMgr::getMemberAuthorityPicName({.guildclass = ""}), "authority_4.png");
    EXPECT_EQ(LLUnionMemberMgr::getMemberAuthorityPicName({.guildclass = "堂主"}), "authority_5.png");
}

TEST_F(Union, TheLeaderPromotesAndKicksOutAndTheListFollows) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_menberbtn.png");
    until("势力成员");
    const LLJson members = wire.answered("guildmemberlist")["members"];
    const int count = members.size();
    // The text is matched up to the slash, so the union's maximum does not matter here.
    shows(strf("%d/", count));
    const std::string last = members[count - 1]["username"].toText();
    const int lastRid = members[count - 1]["rid"].toInt();

    // The last member's row starts out of view, and a row has to be on the screen to be tapped.
    scrollTo(last, {320, 300}, {320, 700});
    tap(Thing("操 作").near(last));
    until("提升职务");
    // The first request is lost on purpose. The popup must survive that, as the second tap presses
    // the same button without opening it again.
    wire.loseNext("guildpromote");
    tap("提升职务");
    shows("大哥，网络连接失败，请稍后再试");  // the manager's own failure text; the popup stays
    tap("提升职务");
    // The popup was opened from a row, so the id that goes out has to be that row's member and
    // not, for instance, the leader himself.
    EXPECT_EQ(wire.sent("guildpromote")["targetrid"].toInt(), lastRid);
    EXPECT_EQ(wire.sent("guildpromote")["guildid"].toInt(), wire.answered("guildmemberlist")["guildid"].toInt());
    shows("大哥,三弟最多两位");  // the server's rule: the thirds are full

    // The refused promotion has left the popup open as well, so the member can be kicked out from
    // the same one. This time it closes by itself.
    tap("踢 出");
    untilGone("提升职务");
    EXPECT_EQ(wire.sent("guildkickout")["targetrid"].toInt(), lastRid);
    shows(strf("%d/", count - 1));
    absent(last);

    tap("common_closebtn.png");
    tap("union_home_menberbtn.png");
    until("势力成员");
    // The player's own row opens another popup, with the quitting in place of the promoting.
    tap(Thing("操 作").nth(0));  // the leader's own row, at the top
    until("退出公会");
    absent("提升职务");
}

TEST_F(Union, AMemberWithoutAPostMayOnlyLookAtFormationsAndMayQuit) {
    logIn();
    devServer().edit([](server::Player& player) { player.account.level = 80; });
    tap("home_unionbtn.png");
    tap("union_home_menberbtn.png");
    until("势力成员");
    const LLJson members = wire.answered("guildmemberlist")["members"];
    ASSERT_GE(members.size(), 2);
    // Seen from an ordinary member: the server makes the answer so.
    const int me = static_cast<int>(player().getRoleId());
    // The list is answered once unchanged to learn the names, and then asked for again with the
    // ranks turned round: the player becomes a 4 and everyone else a 1. The change waits for the
    // next request, which is why the list is closed and opened again.
    wire.changeNext("guildmemberlist", [me](Json::Value& answer) {
        for (Json::Value& member : answer["members"]) {
            member["authority"] = member["rid"].asInt() == me ? 4 : 1;
        }
    });
    tap("common_closebtn.png");
    tap("union_home_menberbtn.png");
    until("势力成员");
    const std::string other = members[1]["username"].toText();
    tap(Thing("操 作").near(other));
    // The button is shown to a member without a post too, but grey, so the tap on it must send
    // nothing.
    tap("踢 出");  // grey
    EXPECT_EQ(wire.count("guildkickout"), 0);
    // An answer without the formation shows no empty popup.
    wire.changeNext("roletroop", [](Json::Value& answer) { answer.removeMember("troop"); });
    tap("查看阵容");
    shows("大哥，网络连接失败，请稍后再试");
    shows("提升职务");
    tap("查看阵容");
    EXPECT_EQ(wire.count("roletroop"), 2);  // the member's popup was still the topmost
    EXPECT_EQ(wire.sent("roletroop")["orid"].toInt(), members[1]["rid"].toInt());
    tap("common_closebtn.png");
}

// The name at 40 and the title at 200 on the upper line, "等级:" at 320 before the level; the combat power below the
// name; all in the list's yellow.
TEST_F(Union, AMembersRowStandsItsTextsAtTheirPlaces) {
    logIn();
    // Fixed texts in the first row make its labels known beforehand and easy to tell from those of
    // the other rows.
    wire.changeNext("guildmemberlist", [](Json::Value& answer) {
        Json::Value& member = answer["members"][0];
        member["username"] = "甲士";
        member["guildclass"] = "堂主";
        member["rolelv"] = 57;
        member["capacity"] = 12345;
        member["lastlogin"] = "3天前";
    });
    tap("home_unionbtn.png");
    tap("union_home_menberbtn.png");
    until("势力成员");
    const Rect ground = rectOf(Thing("common_cellbg.png").near("甲士"));
    // A row is 630 wide at its full size. Dividing by the scale turns what is measured on the
    // screen back into the row's own points: in a row shown 567 wide the scale is 0.9, and a name
    // 36 from its left edge stands at 40.
    const float scale = ground.width / 630;  // the rows may show shrunk
    const auto x = [&](const char* text) { return (rectOf(Thing(text).exactly().near("甲士")).x - ground.x) / scale; };
    // Heights are taken to the middle of a text, so labels of different sizes can share a line. In
    // a row 150 high the upper line is at 105 and the lower one at 45.
    const auto y = [&](const char* text) {
        return (rectOf(Thing(text).exactly().near("甲士")).center().y - ground.y) / scale;
    };
    expectPlaces({
        {"the name at 40", x("甲士"), 40},
        {"the name at 70 % of the height", y("甲士"), 150 * 0.7f},
        {"the title at 200", x("堂主"), 200},
        {"the title on the name's line", y("堂主"), 150 * 0.7f},
        {"\"等级:\" at 320", x("等级:"), 320},
        {"the level on the name's line", y("57"), 150 * 0.7f},
        {"\"战斗力:\" below the name", x("战斗力:"), 40},
        {"\"战斗力:\" at 30 % of the height", y("战斗力:"), 150 * 0.3f},
    });
    for (const char* text : {"甲士", "等级:", "战斗力:", "12345", "最后上线时间:", "贡献:"}) {
        EXPECT_EQ(Thing(text).exactly().near("甲士").find()->node->color(), palette::kValue) << text;
    }
}

TEST_F(Union, TheLeaderQuitsWithoutBeingAsked) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_menberbtn.png");
    until("势力成员");
    // The leader's own row is found by his name, so its place in the list does not matter.
    tap(Thing("操 作").near(player().getName()));
    tap("退出公会");
    shows("大哥,你已成功退出公会");
    EXPECT_EQ(wire.sent("guildquit")["rid"].toInt(), player().getRoleId());
    // After quitting there is no union home to go back to, so the player lands on the game's home.
    // The button there then leads to the entry for players without a union.
    EXPECT_EQ(hub().currentType(), kLayerHome);
    tap("home_unionbtn.png");
    until("加 入");
}

// Both tabs of the management and of the review are 70 points wider than their faces, from 10 points in on the bar.
TEST_F(Union, TheManagementTabsStandTenInAndAreWiderThanTheirFaces) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_managebtn.png");
    until("势力宣言(最多15个字)");
    // The first pass measures the management, and the tap at its end opens the review for the
    // second pass. The tabs are looked up anew in each pass, as they belong to another screen
    // then.
    for (const char* screen : {"the management", "the review"}) {
        const auto [bar, tabs] = tabPlacesOf(nodeOf<ui::Tabs>());
        ASSERT_EQ(tabs.size(), 2u) << screen;
        EXPECT_NEAR(tabs[0].x - bar.x, 10, 0.5) << screen;
        // The first tab runs from 10 to 210, and the second from 220 to 420.
        EXPECT_NEAR(tabs[0].width, 130 + 70, 0.5) << screen;
        EXPECT_NEAR(tabs[1].x - tabs[0].right(), 10, 0.5) << screen;
        EXPECT_NEAR(tabs[1].width, 130 + 70, 0.5) << screen;
        tap("union_checkbtn_text.png");
        until("申请人数:");
    }
}

TEST_F(Union, ManagementChecksLengthsAndRenames) {
    logIn();
    // A bulletin past the send check's 50 characters, as only the server can give one.
    wire.changeNext("guildmanageinfo", [](Json::Value& answer) {
        std::string bulletin;
        // Fifty-one characters are one more than the limit, though they take 153 bytes: the check
        // counts characters.
        for (int i = 0; i < 51; ++i) bulletin += "告";
        answer["bulletin"] = bulletin;
    });
    tap("home_unionbtn.png");
    tap("union_home_managebtn.png");
    until("势力宣言(最多15个字)");
    // The two sends click only once their texts pass the checks.
    const auto clicks = [&] { return std::ranges::count(sounds(), "bs_50.mp3"); };
    auto before = clicks();
    tap("修 改");
    shows("大哥，公告不能超过50个字");
    EXPECT_EQ(wire.count("guildmanage"), 0);
    EXPECT_EQ(clicks(), before);
    // The screen is left and opened again to get a fresh "guildmanageinfo". The change above held
    // for one answer, so this time the bulletin has a length that may be sent back.
    hub().jumpToLayer(kLayerUnionHome);
    tap("union_home_managebtn.png");
    until("势力宣言(最多15个字)");
    before = clicks();
    tap("修 改");
    EXPECT_EQ(clicks(), before + 1);
    shows("恭喜大哥，修改成功");
    // Nothing was edited, so what goes out has to be the text that came in, without a loss on its
    // way through the field.
    EXPECT_EQ(wire.sent("guildmanage")["bulletin"].toText(), wire.answered("guildmanageinfo")["bulletin"].toText());

    tap("改 名");
    until("输入新势力名称");
    before = clicks();
    tap("确 认");
    shows("大哥,请输入工会名称");
    // The dialog checks for an empty name itself. No request goes out, no click sounds, and the
    // dialog stays open for the next try.
    EXPECT_EQ(wire.count("guildrename"), 0);
    EXPECT_EQ(clicks(), before);
    tap(Thing("common_blackframe.png").near("输入新势力名称"));
    type("新洛阳");
    const int gold = devServer().account().gold;
    tap("确 认");
    EXPECT_EQ(clicks(), before + 1);
    untilGone("输入新势力名称");
    shows("新洛阳");
    // Renaming costs 500 gold, and the amount is read right before the tap so that nothing else
    // counts in.
    EXPECT_EQ(devServer().account().gold, gold - 500);
}

TEST_F(Union, TheLeaderAcceptsAnApplicantAndClearsTheRest) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_managebtn.png");
    tap("union_checkbtn_text.png");
    until("申请人数:");
    const LLJson applicants = wire.answered("guildapplylist")["applylist"];
    // With two applicants one can be accepted and one is left for the clearing.
    ASSERT_EQ(applicants.size(), 2);
    tap(Thing("通 过").near(applicants[0]["username"].toText()));
    shows("通过申请");
    EXPECT_EQ(wire.sent("guildapplyaccept")["applicantrid"].toInt(), applicants[0]["rid"].toInt());
    absent(applicants[0]["username"].toText());
    tap("取消全部");
    shows("全部取消成功");
    // exactly() is needed, as a "0" is contained in many other numbers, such as a combat power.
    shows(Thing("0").exactly());
    tap("取消全部");  // sent even with none
    EXPECT_EQ(wire.count("guildclearapplylist"), 2);
}

TEST_F(Union, TheRankingListsEveryUnion) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_rankingbtn.png");
    until("势力排行");
    shows("桃园结义");
    EXPECT_EQ(wire.answered("guildrank")["list"][0]["rank"].toInt(), 1);
    const float bar = winSize().width / 2 - 310;  // the heading bar is 620 wide, centred
    // The places are measured from the left edge of the heading bar, so they hold in any window
    // width. In a window 640 wide the bar starts at 10, and the first title would stand at 50.
    for (auto [title, x] : {std::pair("排名", 40), {"势力", 125}, {"大哥", 305}, {"等级", 458}, {"人数", 548}}) {
        EXPECT_NEAR(rectOf(Thing(title).exactly().near("排名")).x - bar, x, 0.5) << title;
    }
    tap("common_closebtn.png");
    until("洛阳铁卫");
}

TEST_F(Union, TheChatPollsOnItsOwnAndGrowsWithItsLines) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_chatbtn.png");
    until("势力聊天");
    const int lines = wire.answered("guildchat")["list"].size();
    ASSERT_GT(lines, 0);
    auto* chat = nodeOf<LLUnionChatLayer>();
    // The content has to have at least one band for each line, or lines would run out of the area
    // that can be scrolled to.
    EXPECT_GE(chat->view()->getContentSize().height, LLUnionChatLayer::kBand * lines);

    // The first request came from opening the chat. Half a second past the interval is enough for
    // one poll more, but not for two.
    wait(LLUnionChatLayer::kPollSeconds + 0.5);
    EXPECT_EQ(wire.count("guildchat"), 2);

    tap("说 话");
    tap(nodeOf<EditBox>());
    type("兄弟们好");
    tap("发送");
    until("兄弟们好");
    EXPECT_EQ(wire.sent("guildchatsend")["content"].toText(), "兄弟们好");

    // A poll that fails says so, and the polls go on.
    wire.loseNext("guildchat");
    wait(LLUnionChatLayer::kPollSeconds);
    shows("大哥你的网络不给力啊");
    wait(LLUnionChatLayer::kPollSeconds);
    // There are at least four: the opening, the first poll, the lost one and the one after it. The
    // count is a lower bound, as the typing and sending in between take time too.
    EXPECT_GE(wire.count("guildchat"), 4);
}

// The room draws the first line lowest and rests on it, as on its first lines: more than a view holds are scrolled to
// from there, also after a send.
TEST_F(Union, TheChatRestsOnItsFirstLines) {
    // The same answer serves the opening and the sending, since both bring a list of lines. Twelve
    // are more than the view holds, so the first and the last cannot both be in sight.
    const auto twelveLines = [](Json::Value& answer) {
        answer["list"] = Json::Value(Json::arrayValue);
        for (int i = 0; i < 12; ++i) {
            answer["list"].append(jsonObject({{"username", strf("说客%d号", i)}, {"content", strf("第%d句话", i)}}));
        }
    };
    logIn();
    tap("home_unionbtn.png");
    wire.changeNext("guildchat", twelveLines);
    tap("union_home_chatbtn.png");
    until("势力聊天");
    shows(Thing("第0句话").exactly());
    absent(Thing("第11句话").exactly());

    wire.changeNext("guildchatsend", twelveLines);
    tap("说 话");
    tap(nodeOf<EditBox>());
    type("兄弟们好");
    tap("发送");
    untilGone("发送");
    // Sending builds the lines anew. The view has to be put back to the first line after that, or
    // it would rest somewhere else in the new content.
    shows(Thing("第0句话").exactly());
    absent(Thing("第11句话").exactly());
}

TEST_F(Union, APollLeavesTheWaitingLayerOfAnotherRequestAlone) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_chatbtn.png");
    until("势力聊天");
    // The answers are held back so that the request for the home is still open when the next poll
    // falls due.
    holdAnswers();
    tap("common_closebtn.png");  // the hub's "guild" is out
    // One second past the interval makes sure that a poll would come within the wait. If it took
    // the other request's waiting layer away, or changed the screen, the home would not follow
    // once the answers are let go.
    wait(LLUnionChatLayer::kPollSeconds + 1);
    releaseAnswers();
    until("洛阳铁卫");
    EXPECT_EQ(hub().currentType(), kLayerUnionHome);
}

TEST_F(Union, WorshipIsOnceADayAndTheRecordsGrowPastTheirLeastHeight) {
    logIn();
    // The forty records are added to those that the server sends, so the content must outgrow the
    // least height that it has for a short list.
    wire.changeNext("guildvisitrecord", [](Json::Value& answer) {
        for (int i = 0; i < 40; ++i)
            answer["records"].append(jsonObject({{"content", strf("记录%d", i)}, {"time", "01-15"}}));
    });
    tap("home_unionbtn.png");
    tap("union_home_worshipbtn.png");
    until("参拜大哥");
    auto* worship = nodeOf<LLUnionWorshipLayer>();
    EXPECT_GT(worship->records()->getContentSize().height, worship->records()->height() * 1.5f);
    const int gold = devServer().account().gold;
    tap("膜 拜");
    shows("恭喜大哥,获得30军资,30贡献");
    EXPECT_EQ(wire.sent("guildvisit")["type"].toInt(), 1);
    EXPECT_EQ(devServer().account().gold, gold - 100);
    EXPECT_EQ(wire.answered("guildvisit")["state"].toInt(), 0);
    // Both ways of worship share the one chance of the day: after "膜 拜" the button "参 拜" is grey
    // as well and sends nothing.
    tap("参 拜");  // grey now
    EXPECT_EQ(wire.count("guildvisit"), 1);
}

TEST_F(Union, ADonationBuysSuppliesAndTheShopSpendsThem) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_exchangebtn.png");
    until("我的军资:");
    const int supplies = wire.answered("guildshop")["attribute"].toInt();
    tap("union_jzpuls_btn.png");
    // The words "1000元宝" are found more than once, and the second find belongs to the donation of
    // type 3.
    tap(Thing("1000元宝").nth(1));
    EXPECT_EQ(wire.sent("guilddonate")["type"].toInt(), 3);
    shows("恭喜大哥,获得军资250点");
    shows(Thing(strf("%d", supplies + 250)).exactly());
    shows("union_donate_title.png");  // the dialog stays for another
    tap(Thing("common_closebtn.png").near("union_donate_title.png"));

    // The flag is cleared by hand first. If it was already set, finding it true afterwards would
    // prove nothing about the exchange.
    player().setShouldReloadItems(false);
    tap(Thing("兑 换").near("小喇叭"));
    until("获得物品详情");
    EXPECT_TRUE(player().getShouldReloadItems());
    // The donation added 250 and this item costs 50, which makes 200 more than at the start. The
    // client has to go by the supplies in the answer.
    EXPECT_EQ(wire.answered("guildshopexchange")["attribute"].toInt(), supplies + 200);
}

TEST_F(Union, AnExchangeForEquipmentShowsItsFaceAndReloadsBothCardLists) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_exchangebtn.png");
    until("我的军资:");
    // Both flags are cleared so that the exchange alone can set them. It sets both, although the
    // card it brings is a piece of equipment.
    player().setShouldReloadRoleCard(false);
    player().setShouldReloadEquipCard(false);
    tap(Thing("兑 换").near("四星装备"));
    // The card layer has no fixed text to wait for, so the test waits until the node itself
    // exists.
    until([&] { return nodeOf<LLBuyCardRetLayer>() != nullptr; });
    EXPECT_EQ(nodeOf<LLBuyCardRetLayer>()->getShowCard()->getCardType(), kCardTypeEquip);
    EXPECT_TRUE(player().getShouldReloadRoleCard());
    EXPECT_TRUE(player().getShouldReloadEquipCard());
    absent("获得物品详情");
}

TEST_F(Union, AnExchangeWithoutACardIdShowsTheRewardList) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_exchangebtn.png");
    until("我的军资:");
    // With an empty "card" there is no id to show a face for, so the exchange must take the way of
    // the reward list and still have the items reloaded.
    wire.changeNext("guildshopexchange", [](Json::Value& answer) { answer["card"] = Json::Value(Json::arrayValue); });
    tap(Thing("兑 换").nth(0));
    EXPECT_EQ(wire.count("guildshopexchange"), 1);
    absent("继续招募");
    EXPECT_TRUE(player().getShouldReloadItems());
}

TEST_F(Union, TheHeroInViewIsFoughtAndTheScreenComesBackFromTheReport) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_herobtn.png");
    until("神将录");
    const LLJson heroes = wire.answered("guildherostate")["heroes"];
    // The fifth place can be seen but not chosen, so the test needs exactly five heroes to have
    // one behind the last choice.
    ASSERT_EQ(heroes.size(), 5);
    // Dragged far past the fourth, the strip comes back to it: the fifth is seen but not chosen.
    for (int i = 0; i < 4; ++i) {
        drag({600, 500}, {40, 500});
        wait(1);
    }
    // Places count from 0, so 3 is the fourth hero, and the same index into the answer gives the
    // id that the challenge sends.
    EXPECT_EQ(nodeOf<LLUnionHeroLayer>()->strip()->selected(), 3);
    tap("挑 战");
    EXPECT_EQ(wire.sent("guildchallengehero")["targettid"].toInt(), heroes[3].toInt());
    EXPECT_EQ(wire.sent("guildchallengehero")["type"].toInt(), 1);
    // The fight has to play to its end before its result is reported, hence the long limit of 240.
    until([&] { return wire.count("guildherochallengeresult") == 1; }, 240);
    EXPECT_EQ(wire.sent("guildherochallengeresult")["targettid"].toInt(), heroes[3].toInt());
    // The way back from the report takes an unknown number of touches. The loop uses the return
    // button when it is shown and otherwise touches the middle of the screen to move on, and it
    // gives up after 20 rounds so that a stuck report fails instead of hanging.
    for (int touch = 0; touch < 20 && !isShown("神将录"); ++touch) {
        wait(1.5);
        if (isShown("returngame.png")) {
            tap("returngame.png");
        } else if (!isShown("神将录")) {
            tap(winSize().center());
        }
    }
    until("神将录");
    EXPECT_EQ(wire.count("guildherostate"), 1);  // built from the report's answer
    EXPECT_EQ(nodeOf<LLUnionHeroLayer>()->strip()->selected(), 3);
}

TEST_F(Union, ATouchAnywhereOnTheHeroScreenSnapsTheStrip) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_herobtn.png");
    until("神将录");
    ui::SnapStrip* strip = nodeOf<LLUnionHeroLayer>()->strip();
    // The places are 320 apart, so an offset of -200 lies 0.625 of the way from the first to the
    // second. The nearer one is the second, which is place 1 at -320.
    strip->setContentOffset({-200, 0});  // left between the first two, as a fling stopped by the edge would
    tap(Thing("开启条件"));
    wait(1);
    EXPECT_EQ(strip->selected(), 1);
    EXPECT_EQ(strip->getContentOffset().x, -320);
}

TEST_F(Union, BelowTheUnionsLevelTheChallengeSendsNothing) {
    logIn();
    // The challenge needs a union of level 3, and the changed answer puts it at 1.
    wire.changeNext("guildherostate", [](Json::Value& answer) { answer["guildlv"] = 1; });
    tap("home_unionbtn.png");
    tap("union_home_herobtn.png");
    until("神将录");
    tap("挑 战");  // grey, and takes no touch
    wait(1);
    absent("需要势力等级达到3才能挑战");
    // The grey button lets no touch through, so the handler is called directly to show that it
    // checks the level on its own and does not rely on the button's state.
    nodeOf<LLUnionHeroLayer>()->battleBtnOnTouched();
    shows("需要势力等级达到3才能挑战");
    EXPECT_EQ(wire.count("guildchallengehero"), 0);
}

// An empty list reads general 0 at the selected place, and the server says no.
TEST_F(Union, WithoutHeroesTheChallengeAsksForGeneralNoughtAndIsRefused) {
    logIn();
    wire.changeNext("guildherostate", [](Json::Value& answer) { answer["heroes"] = Json::Value(Json::arrayValue); });
    tap("home_unionbtn.png");
    tap("union_home_herobtn.png");
    until("神将录");
    // The missing entry is read as 0 and sent like any other id; the client has no check of its
    // own for an empty list.
    tap("挑 战");
    until("大哥,没有这位神将");
    EXPECT_EQ(wire.sent("guildchallengehero")["targettid"].toInt(), 0);
}

TEST_F(Union, AStageFightReturnsToItsChapterWithTheContribution) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_taskbtn.png");
    until("势力副本");
    tap("群雄逐鹿");  // opens at level 5, the union is at 4
    shows("副本尚未开启");
    // A locked chapter is turned down on the client, from the level in the chapter list, before
    // its stages are asked for.
    EXPECT_EQ(wire.count("guildtaskdetail"), 0);
    tap("讨伐董卓");  // at 3
    until("汜水关");
    EXPECT_EQ(wire.sent("guildtaskdetail")["btaskid"].toInt(), 2);
    const int food = devServer().account().food;
    tap(Thing("开 战").near("汜水关"));
    EXPECT_EQ(wire.sent("guildtaskfight")["taskid"].toInt(), 201);
    EXPECT_EQ(wire.sent("guildtaskfight")["btaskid"].toInt(), 2);
    // The food is taken when the fight begins, so it is already 6 less before any result is
    // reported.
    EXPECT_EQ(devServer().account().food, food - 6);
    until([&] { return wire.count("guildtaskfightresult") == 1; }, 240);
    EXPECT_EQ(wire.sent("guildtaskfightresult")["taskid"].toInt(), 201);
    // As with the hero challenge, the report is left by touches whose number isn't known, with a
    // limit of 20 rounds.
    for (int touch = 0; touch < 20 && !isShown("汜水关"); ++touch) {
        wait(1.5);
        if (isShown("returngame.png")) {
            tap("returngame.png");
        } else if (!isShown("汜水关")) {
            tap(winSize().center());
        }
    }
    until("汜水关");
    EXPECT_EQ(wire.count("guildtaskdetail"), 1);  // built from the report's answer
    shows("2/3");
}

TEST_F(Union, AStageWithoutItsCardIdsShowsThePlaceholders) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_taskbtn.png");
    // The change is set after the chapter list is open and before the tap that asks for the
    // stages, so it meets the first "guildtaskdetail".
    wire.changeNext("guildtaskdetail", [](Json::Value& answer) {
        answer["list"][0]["special"] = Json::Value(Json::arrayValue);
        answer["list"][0]["special"].append(0);
        answer["list"][0].removeMember("icon");
    });
    tap("黄巾之乱");
    until("广宗城外");
    // The card factory's placeholder for card 0: the missing icon, the dropped card 0 and the one left out.
    EXPECT_EQ(countOf("s_210130.png"), 3);
}

// A stage's food cost starts 50 points after its name, on the name's line; of its captions only the drops' is light
// blue, the others yellow.
TEST_F(Union, AStagesFoodCostStandsFiftyPointsAfterItsNameAndOnlyItsDropsAreLightBlue) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_taskbtn.png");
    tap("黄巾之乱");
    until("广宗城外");
    wait(0.5);
    // A row's frame is 620 wide at full size. At a scale of 0.9 the gap of 50 points would measure
    // 45 on the screen, so it is divided back before the comparison.
    const float scale = rectOf(Thing("common_frame4.png").nth(0)).width / 620;  // the rows may show shrunk
    const Rect name = rectOf("广宗城外");
    const Rect food = rectOf(Thing("food.png").nth(0));
    EXPECT_NEAR((food.x - name.right()) / scale, 50, 0.5);
    EXPECT_NEAR(food.center().y, name.center().y, 1);
    for (const char* caption : {"广宗城外", "消耗:", "挑战次数:", "建议等级:", "副本\n奖励"}) {
        EXPECT_EQ(Thing(caption).exactly().near("广宗城外").find()->node->color(), palette::kValue) << caption;
    }
    EXPECT_EQ(Thing("点军资").near("广宗城外").find()->node->color(), palette::kValue);
    const std::string level = wire.answered("guildtaskdetail")["list"][0]["suggestlv"].toText();
    // With an empty level the text sought below would be just "级", and that is no proof that the
    // level was written.
    ASSERT_FALSE(level.empty());
    EXPECT_TRUE(Thing(level + "级").exactly().near("建议等级:").find()) << "the suggested level as \"%s级\"";
    EXPECT_EQ(Thing("几率掉落:").near("广宗城外").find()->node->color(), palette::kSky);
}

// Texts that their screens give no colour of their own are written in the plain yellow; the hero challenge's sentence
// is white as given.
TEST_F(Union, TheHomeAndTheChaptersWriteTheirCaptionsInThePlainYellow) {
    logIn();
    tap("home_unionbtn.png");
    until("人数:");
    // The expected texts are put together from the answer that the screen was built from, so the
    // test needs no fixed numbers for the union.
    const LLJson home = wire.answered("guild");
    expectColours({
        {Thing("人数:").exactly(), palette::kValue},
        {Thing("经验:").exactly(), palette::kValue},
        {Thing(strf("%d/%d", home["num"].toInt(), home["maxnum"].toInt())).exactly(), palette::kValue},
    });
    tap("union_home_taskbtn.png");
    until("黄巾之乱");
    const LLJson chapter = wire.answered("guildtasklist")["list"][0];
    expectColours({
        {Thing("开启条件:势力等级").near("黄巾之乱"), palette::kValue},
        {Thing(chapter["guildlv"].toText()).exactly().near("开启条件:势力等级"), palette::kValue},
        {Thing(chapter["des"].toText()).exactly(), palette::kValue},
    });
}

TEST_F(Union, TheMembersAndTheApplicantsAreWrittenInThePlainYellow) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_menberbtn.png");
    until("势力成员");
    const LLJson members = wire.answered("guildmemberlist")["members"];
    const std::string last = members[members.size() - 1]["username"].toText();
    scrollTo(last, {320, 300}, {320, 700});
    tap(Thing("操 作").near(last));
    until("提升职务");
    expectColours({{Thing("职务:").exactly(), palette::kValue}});
    // The popup lies over the list and both have a close button with the same picture, so each is
    // picked by a text of its own layer.
    tap(Thing("common_closebtn.png").near("提升职务"));
    untilGone("提升职务");

    tap(Thing("common_closebtn.png").near("势力成员"));
    tap("union_home_managebtn.png");
    tap("union_checkbtn_text.png");
    until("申请人数:");
    const LLJson applicant = wire.answered("guildapplylist")["applylist"][0];
    const std::string name = applicant["username"].toText();
    // Levels and combat powers can be alike for two applicants, so everything but the name is
    // sought near the name.
    expectColours({
        {Thing(name).exactly(), palette::kValue},
        {Thing(applicant["rolelv"].toText()).exactly().near(name), palette::kValue},
        {Thing("战斗力:").near(name), palette::kValue},
        {Thing(applicant["capacity"].toText()).exactly().near(name), palette::kValue},
        {Thing("最后上线时间:").near(name), palette::kValue},
        {Thing(applicant["lastlogin"].toText()).exactly().near(name), palette::kValue},
    });
}

TEST_F(Union, TheShopAndTheHeroChallengeWriteTheirCaptionsInThePlainYellow) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_exchangebtn.png");
    until("我的军资:");
    const LLJson goods = wire.answered("guildshop")["list"][0];
    const std::string title = goods["title"].toText();
    expectColours({
        {Thing("需势力级别:").near(title), palette::kValue},
        {Thing("花费军资:").near(title), palette::kValue},
        {Thing(goods["desc"].toText()).exactly().near(title), palette::kValue},
        {Thing("我的军资:"), palette::kGreen},
    });
    // This text has two spaces in it and is not the "兑 换" of the buttons in the rows. It picks the
    // close button of the shop.
    tap(Thing("common_closebtn.png").near("兑  换"));
    tap("union_home_herobtn.png");
    until("神将录");
    const LLJson hero = wire.answered("guildherostate");
    // The sentence is made of several labels, and the number between the white words comes from
    // the answer and is yellow, so its parts are checked one by one.
    expectColours({
        {Thing("挑战神将获得").exactly(), kWhite},
        {Thing(hero["probability"].toText()).exactly().near("概率掉落该武将碎片"), palette::kValue},
        {Thing("开启条件:势力等级").exactly(), kWhite},
        {Thing("剩余次数:").exactly(), palette::kValue},
        {Thing("(免费) +").exactly(), palette::kValue},
        {Thing("付费挑战:元宝"), palette::kValue},
    });
}

class UnionBesideChat : public GameTest, public testing::WithParamInterface<Size> {
protected:
    // The window's size has to be known when the game is set up, so it goes to the base class.
    // Logging in here lets each test start on the game's home.
    UnionBesideChat() : GameTest(GetParam()) { logIn(); }

    void expectClearOfChat(const Rect& rect, const std::string& what) {
        EXPECT_TRUE(rect.intersection(hub().chatButtonCorner()).isEmpty()) << what;
    }
};

TEST_P(UnionBesideChat, TheChatButtonRestsOverNothingOfTheHomeOrTheHeroChallenge) {
    tap("home_unionbtn.png");
    until("洛阳铁卫");
    for (const char* button : {"ranking", "menber", "chat", "manage", "exchange", "task", "hero", "worship"}) {
        const Thing picture(strf("union_home_%sbtn.png", button));
        // A button that is scrolled out of view has no place to compare, so the check covers the
        // ones that are shown at this window size.
        if (isShown(picture)) expectClearOfChat(rectOf(picture), picture.describe());
    }
    // The news rows may be scrolled past it.
    for (int row = 0; row < LLUnionHomeLayer::kNewsRows; ++row) {
        const Node* news = nodeOf<LLUnionHomeLayer>()->news()->childWithTag(row);
        ASSERT_TRUE(news);
        // The rows start to the right of the whole corner. As scrolling moves them up and down
        // only, they stay clear of the button at any offset.
        EXPECT_GE(news->worldBounds().x, hub().chatButtonCorner().right()) << "row " << row;
    }

    tap("union_home_herobtn.png");
    until("神将录");
    expectClearOfChat(rectOf("剩余次数:"), "the tries");
    expectClearOfChat(rectOf("touming_frame.png"), "their frame");
}

// A list whose rows all show in its area still shows them all at rest, clear of the chat button.
TEST_P(UnionBesideChat, TheStagesAndTheShopShowEveryRowThatTheirAreaHolds) {
    const auto expectEveryRowShown = [&](const char* what) {
        auto* table = nodeOf<LLTableView>();
        ASSERT_TRUE(table) << what;
        // The room for the rows reaches from the list's top down to 90. With the top at 800 that
        // is 710 points: a content of 600 has to show in full, while one of 750 has to be scrolled
        // and is not checked any further.
        const Rect view = table->worldBounds();
        // Both lists reach down to 90 points above the window's bottom where nothing is in the way.
        if (table->getContentSize().height > view.top() - 90) return;
        for (const RefPtr<Node>& row : table->getContainer()->children()) {
            const Rect box = row->worldBounds();
            // Cutting a row's box with the view leaves the part that can be seen. If it is lower
            // than the row, the row is cut off at an edge.
            const Rect shown = box.intersection(view);
            EXPECT_NEAR(shown.height, box.height, 0.5f) << what;
            expectClearOfChat(shown, what);
        }
    };
    tap("home_unionbtn.png");
    tap("union_home_taskbtn.png");
    tap("黄巾之乱");
    until("广宗城外");
    // The list gets half a second to come to rest, as places measured while it moves would not be
    // the final ones.
    wait(0.5);
    expectEveryRowShown("the stages");
    // The stages were opened from the chapters and the chapters from the home, so two closes lead
    // back to where the shop's button is.
    tap("common_closebtn.png");
    until("黄巾之乱");
    tap("common_closebtn.png");
    until("union_home_exchangebtn.png");
    tap("union_home_exchangebtn.png");
    until("我的军资:");
    wait(0.5);
    expectEveryRowShown("the shop");
}

// The generator names each run by its size, a window of 640 by 960 as "640x960". The format drops
// the decimals because a test's name may not have a point in it.
INSTANTIATE_TEST_SUITE_P(AtEachSize, UnionBesideChat, testing::Values(kSmallPhone, kTallPhone, kTablet),
                         [](const auto& info) { return strf("%.0fx%.0f", info.param.width, info.param.height); });

}  // namespace
}  // namespace drel
