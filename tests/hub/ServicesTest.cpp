// The player's services, played against the dev server: daily tasks, morale and achievements, settings, and the way
// back to the server list.
#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/Notices.h"
#include "core/data/UiText.h"
#include "core/net/Server.h"
#include "core/net/ServerCodes.h"
#include "core/player/LLErrorManager.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "core/store/LocalStore.h"
#include "devserver/DevServer.h"
#include "engine/io/Files.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "hub/HubState.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "hub/achievements/LLAchievementShowLayer.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "hub/intro/LLFunctionGuiderLayer.h"
#include "model/card/LLCamp.h"
#include "model/card/LLPackage.h"
#include "social/chat/LLChartMgr.h"
#include "tests/support/GameTest.h"
#include "tests/support/Places.h"
#include "ui/list/LLScrollView.h"

namespace drel {
namespace {

using Services = GameTest;

// Takes the Tester as a parameter so that a test can pass itself and the stored steps of
// EachServiceWordsItsOwnLostAnswer can use it too. The button has to be scrolled into reach before
// the tap, so call this with the home screen showing.
void openSettings(Tester& tester) {
    tester.scrollTo("home_settingbtn.png", {500, 170}, {150, 170});
    tester.tap("home_settingbtn.png");
}

TEST_F(Services, DailyTasksAreAcceptedFinishedAndClaimedAndTheirChestsOpen) {
    logIn();
    tap("home_etaskbtn_n.png");
    tap(Thing("treasurechests_unable.png").nth(0));
    shows("获得物品详情");
    shows(Thing("5000").exactly());
    EXPECT_EQ(wire.count("receivereward"), 0) << "a closed chest only shows what it holds";
    tap("common_closebtn.png");

    // Each round accepts one task, finishes it and claims it. The count of offers is read anew in
    // each round, because the round before has used one up.
    for (int claimed = 1; claimed <= 2; ++claimed) {
        const int offered = countOf("接 受");
        tap(Thing("接 受").nth(0));
        EXPECT_EQ(countOf("接 受"), offered - 1) << "only the accepted row changes";
        shows("前 往");
        tap("直接完成");
        shows("恭喜大哥，任务已完成");
        // Cleared just before the claim, so that the true read after it can come from the claim
        // alone and not from an earlier step.
        player().setShouldReloadRoleCard(false);
        tap("领 取");
        EXPECT_TRUE(player().getShouldReloadRoleCard());
        if (claimed == 1) until("日有所成");  // the first claim is an achievement
        EXPECT_EQ(textOf(Thing("次数:").exactly().near("活跃:")), "次数:");
        shows(strf("%d/5", claimed));
    }
    shows(Thing("40").exactly());

    // The same flag again, cleared for the chest this time: opening one has to ask for the cards
    // just as claiming a task does.
    player().setShouldReloadRoleCard(false);
    tap("treasurechests_able.png");
    shows("获得物品详情");
    EXPECT_TRUE(player().getShouldReloadRoleCard());
    tap("common_closebtn.png");
    shows("treasurechests_abled.png");
    absent("treasurechests_light.png");
    // The opened chest can still be tapped, but the refusal comes from the client itself: the
    // count of receivereward stays at the one request that opened it.
    tap("treasurechests_abled.png");
    shows("该奖励已经领取过");
    EXPECT_EQ(wire.count("receivereward"), 1);
}

// Finishing at once and drawing new tasks cost gold: once their answer is lost, the gold shown is the server's.
TEST_F(Services, ALostPaidTaskAnswerShowsTheGoldThatTheServerHolds) {
    logIn();
    tap("home_etaskbtn_n.png");
    // One task is accepted first, so that 直接完成 has something to finish.
    tap(Thing("接 受").nth(0));
    for (const auto& [button, action] :
         {std::pair("直接完成", "dailyquestcomplete"), std::pair("刷    新", "dailyquests")}) {
        SCOPED_TRACE(action);
        // Read inside the loop, since the first action has already lowered the gold by the time
        // the second one runs.
        const int gold = player().getGold();
        // Only the answer is lost: the dev server still carries out the action and takes its
        // price, as the lower gold in its account shows below. The client can't know this, so it
        // has to ask again with refreshroledata, which must be the last action sent.
        wire.loseNext(action);
        tap(button);
        shows(Thing(kNetworkFailureNarrow).exactly());
        EXPECT_EQ(wire.actions().back(), "refreshroledata");
        EXPECT_LT(devServer().account().gold, gold);
        EXPECT_EQ(player().getGold(), devServer().account().gold);
        // The toast of the first action must be gone, or the check in the second round could be
        // met by the old one.
        untilGone("alertbar_bg.png");
    }
}

TEST_F(Services, ATasksProgressStandsInsideItsParentheses) {
    logIn();
    // Set before the layer opens, because opening it sends the request that this answer is for.
    // The three tasks have a short name, a long one and a state the client doesn't know, and the
    // answer says nothing about chests.
    wire.replaceNext("dailyquests", LLJson::parse(R"({"code":1000,"totalactive":0,"task":[
        {"taskid":1,"state":1,"type":9,"tid":21000,"num":10,"name":"短","cur":1,"total":3},
        {"taskid":2,"state":2,"type":9,"tid":21000,"num":10,"name":"一个长长长长的名字","cur":3,"total":3},
        {"taskid":3,"state":7,"type":9,"tid":21000,"num":10,"name":"怪","cur":0,"total":1}]})")
                                        .value());
    open(kLayerDailyTask);
    // The progress is a text of its own, laid over a gap in the title. Its middle must fall inside
    // the title's rectangle for a short and a long name alike, so a fixed offset would fail one of
    // them. 名字( matches the end of the long name.
    for (const auto& [title, progress] : {std::pair{"短(", "1/3"}, std::pair{"名字(", "3/3"}}) {
        const Rect shown = rectOf(title);
        const Point middle = rectOf(Thing(progress).near(title)).center();
        EXPECT_TRUE(shown.contains(middle)) << title;
    }
    // The three kinds of button are added up, so this asks for one button each for states 1 and 2
    // and none for state 7, whichever button each state gets.
    EXPECT_EQ(countOf("前 往") + countOf("领 取") + countOf("接 受"), 2) << "an unknown state has no button";
    EXPECT_EQ(countOf("treasurechests_unable.png"), 4) << "chests that the answer lacks stand closed";
}

TEST_F(Services, TheDailyTasksHeaderStandsOnItsBand) {
    logIn();
    open(kLayerDailyTask);
    // The header has to be there before it is measured.
    until("直接完成");
    const Rect box = rectOf(Thing("common_blackframe.png").nth(0));
    const Rect band = rectOf(Thing("info_frame.png").near(Thing("25").exactly()));
    const Rect finish = rectOf(Thing("common_btnbg.png").near("直接完成"));
    // Each entry gives what is checked, the measured value and the expected one. Apart from the
    // band's width, 226 * 2.3 + 20 = 539.8, the expected values are taken from other measured
    // rectangles, so the check holds wherever the box stands. y grows upwards, hence the minus for
    // the gold standing below the button.
    expectPlaces(
        {
            {"the band holds the bar, its picture 2.3 times as wide", band.width, 226 * 2.3f + 20},
            {"the band stands in the box's middle", band.center().x, box.center().x},
            {"a chest stands on the band", rectOf("treasurechests_unable.png").center().y, band.center().y},
            // 6 above 30 % of the box, so that the price under it stays inside the box's border.
            {"the button stands 6 above 30 % of the box", finish.center().y, box.y + box.height * 0.3f + 6},
            {"its gold stands 50 below it", rectOf(Thing("gold.png").near("直接完成")).center().y,
             finish.center().y - 50},
        },
        1);
}

TEST_F(Services, TheMoraleScreenFetchesEachCategoryOnceAndANewAchievementPopsUp) {
    logIn();
    // Set to something other than 0, so that the reset on entering the screen can be seen.
    hubState().setAchieveNum(1);
    tap("home_chengjiubtn.png");
    shows("当前总士气:");
    EXPECT_EQ(hubState().getAchieveNum(), 0);
    // The second visit repeats every step of the first and must show the same lists, yet
    // achievementinfo is counted once afterwards: the category is served from what the first visit
    // fetched.
    for (int visit = 0; visit < 2; ++visit) {
        tap(Thing("查 看").near("主公威名"));
        shows("当前暂无数据");
        tap("achieve_done_text.png");
        shows("一代枭雄");
        tap("common_closebtn.png");
    }
    EXPECT_EQ(wire.count("achievementinfo"), 1);

    // The first line in the world chat is an achievement.
    Server chat;
    // The line is sent straight to the server, without the chat screen, so the morale screen is
    // still open when the popup arrives.
    chat.call("chatsend", {{"content", "大家好"}});
    until("获得成就");
    shows("初露锋芒");
    // Taps the place where the button stands while the popup is up. The category must stay closed,
    // which shows that the popup keeps touches from the screen under it.
    tap(rectOf(Thing("查 看").near("主公威名")).center());
    absent("achieve_done_text.png");
    untilGone("获得成就");
    EXPECT_TRUE(hubState().getNewAchievement().empty());
}

TEST_F(Services, TheMoraleScreensTextsAndRowsHaveTheirSizes) {
    logIn();
    tap("home_chengjiubtn.png");
    // Meant for things whose node is a Label: the cast isn't checked, and the thing has to be on
    // screen.
    const auto fontSize = [](const Thing& thing) { return static_cast<Label*>(thing.find()->node)->fontSize(); };
    EXPECT_EQ(fontSize("当前总士气:"), 28);
    EXPECT_EQ(fontSize("成就完成度:"), 28);
    EXPECT_EQ(fontSize(LLTools::getUItextForKey("morale_rule")), 28);
    tap(Thing("查 看").near("主公威名"));
    tap("achieve_done_text.png");
    shows("一代枭雄");
    // The first row serves as the measure for the last one: if the list cut off the last row, its
    // height would be smaller.
    EXPECT_FLOAT_EQ(rectOf(Thing("common_titlebg_opaque.png").near("一代枭雄")).height,
                    rectOf(Thing("common_titlebg_opaque.png").near("初出茅庐")).height)
        << "the last of five rows shows whole at rest";
    const Rect panel = rectOf(Thing("common_titlebg_opaque.png").near("初出茅庐"));
    // The rows shrink alike to show clear of the chat button.
    const float scale = panel.height / 120;
    EXPECT_NEAR(rectOf("初出茅庐").top(), panel.top() - 20 * scale, 1) << "the title stands 20 below the row's top";
    EXPECT_NEAR(rectOf(Thing("achieve_morale.png").near("初出茅庐")).height, panel.height, 1)
        << "the icon is as high as the row";
}

TEST_F(Services, QueuedAchievementsPopUpOneAfterAnother) {
    logIn();
    Json::Value queue(Json::arrayValue);
    for (const char* name : {"甲", "乙"}) {
        Json::Value entry;
        entry["name"] = name;
        entry["lv"] = "1";
        entry["point"] = "5";
        queue.append(entry);
    }
    hubState().setNewAchievement(queue);
    // Only the first entry is shown by hand. When its popup ends, it takes its entry off the queue
    // and brings up the next, so 乙 must follow without another call and the queue must end up
    // empty.
    LLAchievementShowLayer::create(hubState().getNewAchievement()[0])->show();
    shows("甲");
    EXPECT_EQ(nodeOf<LLAchievementShowLayer>()->z(), 100);
    until("乙");
    absent("甲");
    EXPECT_EQ(nodeOf<LLAchievementShowLayer>()->z(), 0) << "the next one goes straight onto the scene";
    untilGone("乙");
    EXPECT_TRUE(hubState().getNewAchievement().empty());

    // A second popup of the same entry would cut the queue twice and lose the entry behind it; a queue replaced
    // meanwhile loses nothing of what it now holds.
    hubState().setNewAchievement(queue);
    LLAchievementShowLayer::create(queue[0])->show();
    LLAchievementShowLayer::create(queue[0])->show();
    // The second show() of the same entry must add nothing, so one background stands there and not
    // two.
    EXPECT_EQ(countOf("achieve_show_bg.png"), 1);
    // The queue now holds 乙 alone while the popup of 甲 is still up. When that popup ends, the
    // front entry is no longer its own, so it must leave the queue at size 1 and not bring up 乙.
    Json::Value replaced(Json::arrayValue);
    replaced.append(queue[1]);
    hubState().setNewAchievement(replaced);
    untilGone("甲");
    absent("乙");
    EXPECT_EQ(hubState().getNewAchievement().size(), 1);
}

// The completion is read as a number, and then leniently as a whole one; the total is shown as it comes.
TEST_F(Services, TheCompletionAndTheTotalReadAsANumberOrAText) {
    // The first two fields are JSON source and go into the answer as they stand: 45.5 arrives as a
    // number, while a value with its own quotes arrives as a text. The last two are what the
    // screen must show.
    struct Case {
        const char* completion;
        const char* total;
        const char* shownCompletion;
        const char* shownTotal;
    };
    // A number keeps its fraction, so 45.5 shows as 45.50%. A text is read as a whole number, so
    // "30.5" becomes 30 and shows as 30.00%, and "abc" becomes 0. The total isn't converted, so
    // even 一千 comes through.
    const Case cases[] = {
        {"45.5", "1234", "45.50%", "1234"},     {"\"30\"", "\"1234\"", "30.00%", "1234"},
        {"\"30.5\"", "12.5", "30.00%", "12.5"}, {"0", "\"一千\"", "0.00%", "一千"},
        {"\"abc\"", "7", "0.00%", "7"},
    };
    logIn();
    for (const Case& sent : cases) {
        wire.replaceNext("achievementlist",
                         LLJson::parse(strf(R"({"code":1000,"list":{"achievementprocess":%s,"totalmorale":%s}})",
                                            sent.completion, sent.total))
                             .value());
        open(kLayerMorale);
        shows(Thing(sent.shownCompletion).exactly());
        EXPECT_EQ(textOf(Thing(sent.shownTotal).near("当前总士气:")), sent.shownTotal) << sent.total;
        // Leaving for home makes the next open() build the morale screen again and send a new
        // request, which takes the next case's answer.
        open(kLayerHome);
    }
}

TEST_F(Services, TheSoundSwitchesOutlastTheGame) {
    // Each row's label with the key its state is stored under. The stored text is "2" for off and
    // "1" for on.
    const std::pair<const char*, ekeyName> switches[] = {{"背景音乐", kKeyBgmState}, {"音       效", kKeyEffState}};
    logIn();
    openSettings(*this);
    for (const auto& [row, key] : switches) {
        tap(Thing("关  闭").near(row));
        EXPECT_EQ(getStringForKey(key), "2") << row;
    }
    EXPECT_EQ(countOf("setting_close.png"), 2);
    // The count is taken after the music was switched off, so a home scene that started it
    // regardless would raise it.
    const auto played = std::ranges::count(sounds(), "bgm_1.mp3");
    LLGameManager::replaceScene(LLGameScene::create(kSceneInitHome));
    driver.settle();
    EXPECT_EQ(std::ranges::count(sounds(), "bgm_1.mp3"), played) << "a new home scene starts no music";
    // The rows must offer 打  开 after the relaunch, which they can do only if the stored state was
    // read back.
    relaunch();
    logIn();
    openSettings(*this);
    for (const auto& [row, key] : switches) {
        tap(Thing("打  开").near(row));
        EXPECT_EQ(getStringForKey(key), "1") << row;
    }
    absent("setting_close.png");
    // Switching the music on has to start it there and then, without a new home scene.
    EXPECT_EQ(sounds().back(), "bgm_1.mp3");
}

TEST_F(Services, AGiftCodeIsRedeemedOnceAndItsCardsAreFetched) {
    logIn();
    openSettings(*this);
    // Eight rows, 110 apart, each 5 in from the list's left.
    EXPECT_EQ(nodeOf<LLScrollView>()->getContainer()->height(), 880);
    const Node* first = Thing("task_cell_bg.png").near("背景音乐").find()->node;
    // The second row lies under the first and y grows upwards, so first minus second gives a
    // positive 110.
    const Node* second = Thing("task_cell_bg.png").near("音       效").find()->node;
    EXPECT_EQ(first->bounds().x, 5);
    EXPECT_EQ(first->bounds().y - second->bounds().y, 110);
    tap(Thing("查  看").near("礼包兑换"));
    EXPECT_NEAR(rectOf("setting_title_cdkey.png").y - rectOf("请输入礼品兑换码:").top(), 50, 1);
    tap("common_blackframe.png");
    type("DREL2025");
    player().setShouldReloadRoleCard(false);
    tap("确 定");
    shows("恭喜大哥兑换成功");
    EXPECT_TRUE(player().getShouldReloadRoleCard());
    // Waiting for the first toast to go keeps it from standing in the way of the second try, which
    // sends the same code and must be refused.
    untilGone("alertbar_bg.png");
    tap("common_blackframe.png");
    type("DREL2025");
    tap("确 定");
    shows("大哥,这个兑换码已经用过了");
    tap("common_closebtn.png");

    // The list is put together when the settings open, so the test goes home and opens them again.
    // One row fewer leaves 7 * 110 = 770.
    hubState().setCanExchangeCode(false);
    open(kLayerHome);
    openSettings(*this);
    absent("礼包兑换");
    EXPECT_EQ(nodeOf<LLScrollView>()->getContainer()->height(), 770);
}

TEST_F(Services, FeedbackThatFailsComesBackForAnotherTry) {
    logIn();
    openSettings(*this);
    scrollTo("联系我们", {320, 300}, {320, 500});
    tap("联系我们");
    tap(nodeOf<EditBox>());
    type("很好玩");
    // Affects a single answer: the first sending fails and the second goes through with nothing
    // typed in between, so the text must have been put back into the box.
    wire.loseNext("proposal");
    tap("发送");
    shows("大哥，你的网络不给力啊");
    shows("很好玩");
    tap("发送");
    shows("感谢您的宝贵意见,我们会尽快改进");
    EXPECT_EQ(wire.sent("proposal")["content"].toText(), "很好玩");
}

TEST_F(Services, AnInvitationCodeIsEnteredOnce) {
    logIn();
    int rivalCode = 0;
    // An invitation code is 800000 plus the player's rid, so a rid of 12 would give 800012. It is
    // taken from a rival in the server's world, so that the code belongs to someone the server
    // knows.
    devServer().edit([&](server::Player& player) { rivalCode = 800000 + player.world.rivals()[0].rid; });
    openSettings(*this);
    tap(Thing("查  看").near("邀  请  码"));
    EXPECT_EQ(static_cast<Label*>(Thing(LLTools::getUItextForKey("invcode_rule")).find()->node)->fontSize(), 28);
    tap("确 定");
    shows("大哥,邀请码不能为空");
    // The empty box is refused by the client, before any request goes out.
    EXPECT_EQ(wire.count("setinviter"), 0);
    tap("common_blackframe.png");
    type(std::to_string(rivalCode));
    tap("确 定");
    shows("邀请码已填写");
    untilGone("setting_title_invcode.png");

    // Opened a second time, the dialog shows the code as plain text and has no button to send
    // another.
    tap(Thing("查  看").near("邀  请  码"));
    const std::string entered = strf("大哥,你已经填写过邀请码了:%d", rivalCode);
    shows(entered);
    EXPECT_EQ(static_cast<Label*>(Thing(entered).find()->node)->color(), kWhite);
    absent("确 定");
}

// Each service words its own toast for an answer that never came, and leaves its dialog open for another try.
TEST_F(Services, EachServiceWordsItsOwnLostAnswer) {
    using Step = std::function<void(Tester&)>;
    // Returns a step that runs later, when its case's turn comes. The row is captured as a
    // pointer, so pass a string literal or something else that outlives the table.
    const auto inSettings = [](const char* row) {
        return [row](Tester& t) {
            openSettings(t);
            t.tap(Thing("查  看").near(row));
        };
    };
    // Any code will do here, because the answer that would judge it is lost.
    const auto typeCode = [](Tester& t) {
        t.tap("common_blackframe.png");
        t.type("12345");
    };
    // One service each. open leads to the point just before the request, with the network working,
    // and press sends the request whose answer is lost.
    struct Case {
        const char* action;
        Step open;
        Step press;
        const char* toast;  // null for none
        const char* stays;  // what still shows after it, if anything
    } const cases[] = {
        {"dailyquestsbegin", [](Tester& t) { t.tap("home_etaskbtn_n.png"); },
         [](Tester& t) { t.tap(Thing("接 受").nth(0)); }, "大哥,你的网络不给力啊", "接 受"},
        {"achievementinfo", [](Tester& t) { t.tap("home_chengjiubtn.png"); },
         [](Tester& t) { t.tap(Thing("查 看").near("主公威名")); }, "大哥，你的网络不给力啊", "当前总士气:"},
        {"inviteinfo", openSettings, [](Tester& t) { t.tap(Thing("查  看").near("邀  请  码")); },
         "大哥，你的网络不给力啊", "背景音乐"},
        {"exchangegift",
         [=](Tester& t) {
             inSettings("礼包兑换")(t);
             typeCode(t);
         },
         [](Tester& t) { t.tap("确 定"); }, "大哥你的网络不给力啊", "setting_title_cdkey.png"},
        {"setinviter",
         [=](Tester& t) {
             inSettings("邀  请  码")(t);
             typeCode(t);
         },
         [](Tester& t) { t.tap("确 定"); }, nullptr, "setting_title_invcode.png"},
    };
    logIn();
    for (const Case& lost : cases) {
        SCOPED_TRACE(lost.action);
        open(kLayerHome);
        lost.open(*this);
        // Armed between the two steps, so that the requests open needs still get their answers.
        // The invitation dialog, for one, has to load before its setinviter can be lost.
        wire.loseNext(lost.action);
        lost.press(*this);
        if (lost.toast) {
            // Matched exactly, because the wordings differ only in the mark after 大哥: a narrow
            // comma, a wide one or none at all.
            shows(Thing(lost.toast).exactly());
            untilGone("alertbar_bg.png");
        } else {
            absent("alertbar_bg.png");
        }
        shows(lost.stays);
        absent("swordloading.png");
        // Some cases leave a dialog or layer open and others don't, so it is closed only if there
        // is a button for it, and the next case starts clean from home.
        if (isShown("common_closebtn.png")) tap("common_closebtn.png");
    }
}

TEST_F(Services, EveryHelpAnswerHasItsFullHeight) {
    logIn();
    // The file goes into the first folder searched, so that the help screen finds this one ahead
    // of any other of the same name. The folder may not exist yet.
    const std::string folder = files::searchPaths().front();
    std::filesystem::create_directories(folder);
    std::string longAnswer;
    for (int i = 0; i < 700; ++i) longAnswer += "长";
    longAnswer += "末尾";
    // Four entries: a complete one with a very long answer, an answer without a question, a
    // question without an answer, and a string that is no entry at all. The stream is a temporary,
    // so the file is written out and closed at the end of this statement, before the help screen
    // reads it.
    std::ofstream(folder + "Q&A.plist")
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><dict><key>question</key><string>很长的回答?</string>"
        << "<key>answer</key><string>" << longAnswer << "</string></dict><dict><key>answer</key><string>无题</string>"
        << "</dict><dict><key>question</key><string>没有回答?</string></dict><string>不是问答</string></array></plist>";
    openSettings(*this);
    tap(Thing("查  看").near("帮       助"));
    // The right side is 35 * 24 = 840. The long answer must push the list beyond that, which rows
    // of one fixed height would not do.
    EXPECT_GT(nodeOf<LLScrollView>()->getContainer()->height(), 700 / 20 * 24);
    // A missing question or answer is shown as NULL and its row is kept; the bare string gets no
    // row.
    scrollTo("NULL", {320, 200}, {320, 700});
    scrollTo("没有回答?", {320, 200}, {320, 700});
    absent("不是问答");
}

TEST_F(Services, AFunctionIsIntroducedOnceAndLeadsToItsScreen) {
    logIn(Profile::pastGuide);
    // A bare layer stands in for the adventure screen, and the replaced answer carries just a
    // code: the test needs to see where the button leads, not what the screen shows. Both must be
    // in place before 前 往 is tapped.
    screens().add(kLayerAdventure, Layer::create);
    wire.replaceNext("adventure", jsonObject({{"code", 1000}}));
    EXPECT_EQ(LLFunctionGuiderLayer::levelToIntroduce(7), std::nullopt) << "nothing opens before level 8";
    // The level asked about need not be one that opens something: 13 gives 12, the highest such
    // level not above it. Once 12 is recorded as introduced, the same question has no answer.
    EXPECT_EQ(LLFunctionGuiderLayer::levelToIntroduce(13), 12);
    EXPECT_EQ(LLFunctionGuiderLayer::levelToIntroduce(INT_MAX), 48) << "the highest, at once";
    LLFunctionGuiderLayer::create(12)->show();
    EXPECT_EQ(LLAccount::Instance()->getFunctionGuideInfo("12"), 1) << "before the player touches anything";
    EXPECT_EQ(LLFunctionGuiderLayer::levelToIntroduce(13), std::nullopt);
    shows("nav_alert_qy_btn.png");
    shows("greenarrow.png");
    tap("前 往");
    absent("guide_btn_bg.png");
    EXPECT_EQ(hub().currentType(), kLayerAdventure);
}

// Every object of a login goes, and the next login starts as the first did.
class Restart : public GameTest {
protected:
    static constexpr int kMarkedNews = 999;  // more letters than a player's box keeps

    // Holds the objects weakly, so that watching them doesn't keep them alive; a reference reads
    // as null once its object is destroyed.
    struct Leftovers {
        std::vector<WeakRef<Ref>> objects;

        bool allGone() const {
            return std::ranges::none_of(objects, [](const WeakRef<Ref>& object) { return object.get() != nullptr; });
        }
    };

    // Call it while logged in. It leaves values a fresh login wouldn't have and moves to the camp,
    // so that there is a screen to jump back to, then notes the objects that belong to this login.
    // startsAfresh() later checks that none of this is left.
    Leftovers markUp() {
        hubState().setAchieveNum(3);
        hubState().setUnReadNewsCount(kMarkedNews);
        hub().jumpToLayer(kLayerCamp);
        driver.settle();
        LLPlayerManager& me = player();
        Leftovers leftovers;
        // The list's type is spelled out because the pointers are of different classes and have to
        // meet as Ref*.
        for (Ref* object : std::initializer_list<Ref*>{&me, &worldChat(), me.getErrorMgr(), me.getPackage(),
                                                       me.getCamp(), &hub(), &guide()}) {
            leftovers.objects.emplace_back(object);
        }
        return leftovers;
    }

    // Expects the login scene to be showing already. The old objects are checked before logging in
    // again, so they must have gone with the restart itself and not when new ones took their
    // place.
    void startsAfresh(const Leftovers& before) {
        EXPECT_EQ(director().runningScene()->tag(), kSceneTagLogin);
        EXPECT_TRUE(before.allGone());
        logIn();
        EXPECT_EQ(hubState().getAchieveNum(), 0);
        EXPECT_NE(hubState().getUnReadNewsCount(), kMarkedNews)
            << "the server's count, not the one the last login left";
        EXPECT_EQ(hub().currentType(), kLayerHome);
        // The jump to the camp in markUp() must not have survived as a way back.
        EXPECT_FALSE(hub().jumpBack());
        shows("nav_playinfo_bg.png");
        absent("温馨提示");
    }
};

TEST_F(Restart, SwitchingTheAccountLeadsBackToTheServerList) {
    logIn();
    const Leftovers before = markUp();
    // markUp() left the hub at the camp, while the settings button is on the home screen.
    tap("nav_home.png");
    openSettings(*this);
    scrollTo("账号切换", {320, 300}, {320, 700});
    tap("账号切换");
    // Declining comes first: the settings must still be there and the question must come up a
    // second time.
    tap("不 要");
    shows("账号切换");
    tap("账号切换");
    // Exact, because 不 要 also contains 要 and could be tapped instead.
    tap(Thing("要").exactly());
    // The restart doesn't happen within the tap itself, so it gets a moment before the scene is
    // checked.
    wait(0.1);
    startsAfresh(before);
}

TEST_F(Restart, AnAccountUsedElsewhereShowsTheServersMessageEvenWhenEmpty) {
    logIn();
    const Leftovers before = markUp();
    // Posted directly, without a server answer. The second half of the test takes the other way
    // in, through an answer with the conflict code.
    notices().post(kNoticeDeviceConflict);
    shows("您的帐号已经在其他设备登录,请重新登录");
    tap("确 定");
    wait(0.1);
    startsAfresh(before);

    // An answer without a message: the alert stands with an empty body.
    wire.changeNext("dailyquestsbegin", [](Json::Value& answer) {
        answer = jsonObject({{"code", kCodeDeviceConflict}});
    });
    tap("home_etaskbtn_n.png");
    tap(Thing("接 受").nth(0));
    until("温馨提示");
    absent("您的帐号已经在其他设备登录,请重新登录");
}

TEST_F(Restart, ALongAbsenceLeadsBackToTheServerList) {
    logIn();
    const Leftovers before = markUp();
    // An absence this long brings up an alert on return, and the way back to the server list
    // starts when it is confirmed.
    background(1800);
    until("大哥,你已长时间未登录游戏,请重新登录", 5);
    tap("确 定");
    wait(0.1);
    startsAfresh(before);
}

}  // namespace
}  // namespace drel
