// The home screen and what stays around every screen: the bars, the panels, the chat button and the guide's mask.
#include <algorithm>

#include "activity/centre/ActivityState.h"
#include "campaign/boss/BossStates.h"
#include "core/host/Host.h"
#include "core/player/FeatureState.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "desktop/headless/Screen.h"
#include "engine/draw/ProgressBar.h"
#include "hub/HubState.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "hub/UnreadBadge.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "hub/guide/LLGuiderMaskLayer.h"
#include "hub/home/LLHomeLayer.h"
#include "hub/navigation/LLChatFloatButton.h"
#include "hub/navigation/LLPlayerInfoLayer.h"
#include "hub/notice/LLNoticeBar.h"
#include "hub/notice/LLNoticeMgr.h"
#include "hub/notice/LLNoticeTipsMgr.h"
#include "tests/support/GameTest.h"
#include "tests/support/Places.h"
#include "tests/support/ScreenStubs.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {
namespace {

// The frame picture that a tab's panel brings with it. The tests read its presence as "a panel is
// open" and its absence as "closed, shrinking included".
constexpr const char* kPanel = "nav_alertframe.png";

class Home : public GameTest {
protected:
    // Every screen is a bare layer, whatever the server says, and nobody is hidden behind a guide.
    void enter(Profile profile = Profile::veteran) {
        // The login comes first, so it runs with the real screens and the server's own codes, and
        // the stubs serve the openings after it. Both halves of the guide must go: its mask would
        // take the touches, and its running flag alone turns the chat button off.
        logIn(profile);
        guide().clearMaskLayer();
        player().setGuideRunning(false);
        // Home keeps its real layer because the tests press its buttons. Every other type gets an
        // empty layer, so a test can check which type the hub holds but nothing drawn on that
        // screen.
        stubScreens([](LLLayerType type) -> Screens::Builder {
            if (type == kLayerHome) return [](const Opening&) -> Node* { return LLHomeLayer::create(); };
            return [](const Opening&) -> Node* { return Layer::create(); };
        });
        // With 1000 in every answer no request is refused, so an opening can't fail because of
        // what the player on the server may or may not do.
        wire.changeAll([](const std::string&, Json::Value& answer) { answer["code"] = 1000; });
    }
};

TEST_F(Home, EachButtonOpensItsScreen) {
    enter();
    // Each number is the layer type that the hub must hold after the tap.
    const std::pair<const char*, int> buttons[] = {
        {"nav_camp.png", 1},           {"nav_activity.png", 4},      {"nav_employ.png", 5},
        {"home_rankbtn.png", 28},      {"home_msgbtn.png", 24},      {"home_rolebtn.png", 7},
        {"home_equipbtn.png", 11},     {"home_packagebtn.png", 16},  {"home_friend_btn.png", 23},
        {"home_godanimalbtn.png", 17}, {"home_chengjiubtn.png", 22}, {"home_unionbtn.png", 38},
        {"home_cardbk_btn.png", 26},   {"home_settingbtn.png", 18},
    };
    for (const auto& [picture, type] : buttons) {
        tap(picture);
        EXPECT_EQ(hub().currentType(), type) << picture;
        // The stubbed screen is bare, so the next home button can only be found once the home
        // layer is back.
        tap("nav_home.png");
    }

    // The flags are set before home is opened again, because the new page has to show them from
    // the start. A flag that is off gives the "_n" picture and one that is on gives "_h", so the
    // two pictures below cover both states.
    hubState().setCanContinuoussign(true);
    hubState().setCanDailyreward(false);
    hubState().setCanDailyquest(false);
    hub().openWithAnswer(kLayerHome, {});
    shows("home_rewardbtn_n.png");
    tap("home_signbtn_h.png");
    // The sign button does more than change the screen: it leaves the event's id in the activity
    // state and lights the activity tab.
    EXPECT_EQ(activityState().getFUNCTION_GUIDER_EID(), 50700);
    shows("nav_activity_h.png");
}

TEST_F(Home, BadgesFollowTheCountsWhenThePageComesBack) {
    enter();
    // The counts change while another layer covers the home page, so a badge can only be right
    // afterwards if the page reads them again as popLayer brings it back.
    const auto comeBackWith = [](int messages, int achievements) {
        hub().pushLayer(Layer::create());
        hubState().setUnReadNewsCount(messages);
        hubState().setAchieveNum(achievements);
        hub().popLayer();
    };
    comeBackWith(0, 0);
    absent("unreadnew_frame.png");
    comeBackWith(12, 3);
    // The message badge shows the number itself, while the achievement badge turns its 3 into "N".
    // The match is exact so that a longer text that contains "12" or "N" can't pass for a badge.
    shows(Thing("12").exactly());
    shows(Thing("N").exactly());

    const Point messages = rectOf("home_msgbtn.png").center();
    const Point morale = rectOf("home_chengjiubtn.png").center();
    const Point rowMiddle = rectOf("home_scroll_bg.png").center();
    // Places are compared by centres, with y growing upwards: (20, 20) is right of and above the
    // button's middle, and the row's buttons sit 4 below the middle of their background.
    const struct {
        const char* what;
        Point shown, expected;
    } cases[] = {
        {"the message badge", rectOf(Thing("unreadnew_frame.png").near("home_msgbtn.png")).center(),
         messages + Point(20, 20)},
        {"the achievement badge", rectOf(Thing("unreadnew_frame.png").near("home_chengjiubtn.png")).center(),
         morale + Point(40, 20)},
        {"a row button", morale, {morale.x, rowMiddle.y - 4}},
    };
    for (const auto& [what, shown, expected] : cases) {
        EXPECT_NEAR(shown.x, expected.x, 1) << what;
        EXPECT_NEAR(shown.y, expected.y, 1) << what;
    }
}

TEST_F(Home, OnePanelShowsAtATimeAndClosesOnATouchOutside) {
    enter();
    // Nothing waits between the two taps, so the first panel has to give way as the second one
    // opens.
    tap("nav_task.png");
    tap("nav_pvp.png");
    absent("nav_alert_cg_btn.png");
    // The count so far is taken first and compared after the tap, because the taps before it have
    // already made sounds.
    const auto clicks = [this] { return std::ranges::count(sounds(), "bs_50.mp3"); };
    const auto before = clicks();
    tap("nav_alert_wait_btn.png");
    EXPECT_EQ(clicks(), before + 1) << "a panel's button sounds like every other";
    // A closing panel is gone after a tenth of a second, so one still there after 0.3 s was not
    // closed by this button.
    wait(0.3);
    shows(kPanel);
    // The touch that closes the panel is used up by it. The rank button underneath must not open
    // its screen as well, hence the check that home is still current.
    tap("home_rankbtn.png");
    untilGone(kPanel);
    EXPECT_EQ(hub().currentType(), kLayerHome);

    // The same tab opens the panel and closes it again. After that, a choice made in the panel
    // closes it too and leaves the tab lit.
    tap("nav_task.png");
    tap("nav_task.png");
    untilGone(kPanel);
    tap("nav_task.png");
    tap("nav_alert_cg_btn.png");
    untilGone(kPanel);
    shows("nav_task_h.png");
}

// The panel shrinks away for a tenth of a second after its button, and takes every touch until it has gone.
TEST_F(Home, AScreenOpenedFromAPanelTakesATouchOnceThePanelHasGone) {
    enter();
    int presses = 0;
    // This replaces the bare arena of enter() with one that has a button in the middle of the
    // window, where the count shows whether a touch got through.
    screens().add(kLayerArena, [&presses] {
        Layer* arena = Layer::create();
        ui::button("出战", 28, {130, 60}, [&presses] { ++presses; }).at(winSize().center()).in(arena);
        return arena;
    });
    // The taps follow one another without a wait, so the third falls while the panel is still
    // shrinking and must not be counted. The same tap counts once the panel has gone.
    tap("nav_pvp.png");
    tap("nav_alert_dz_btn.png");
    tap("出战");
    EXPECT_EQ(presses, 0);
    untilGone(kPanel);
    tap("出战");
    EXPECT_EQ(presses, 1);
}

TEST_F(Home, ThePanelsCaptionsAndRefusalsFollowTheLevel) {
    enter(Profile::pastGuide);
    // Level 24 is below every level that the captions and toasts here name: 35, 38, 48 and 70.
    player().setLevel(24);
    loginState<BossStates>().hulaoPass = 1;
    tap("nav_task.png");
    wait(0.3);
    for (const char* caption : {"剩余次数", "战斗中", "48级开启", "38级开启", "35级开启"}) {
        shows(caption);
        // The node's own bounds are measured from its parent, so the 12 holds wherever the panel
        // stands in the window.
        EXPECT_FLOAT_EQ(Thing(caption).find()->node->bounds().y, 12) << caption << " stands 12 above its button's foot";
    }
    // This refusal leaves the panel open, since the next button is pressed on the same one. The
    // refusal at the end of the test closes its panel.
    tap("nav_alert_zxr_btn.png");
    shows("大哥,48级开启战仙人");
    tap("nav_alert_hlg_btn.png");
    EXPECT_EQ(hub().currentType(), kLayerHuLaoGuan);

    tap("nav_pvp.png");
    tap("nav_alert_zb_btn.png");
    shows("大哥,争霸将在70级开启");
    untilGone(kPanel);
}

TEST_F(Home, WhileTheGuideRunsThePanelWaitsForTheChapterListAndChatIsOff) {
    enter();
    // The panel is opened first and the guide switched on afterwards, because enter() has just
    // switched it off.
    tap("nav_task.png");
    guide().setGuideTaskId(LLGameGuideMgr::kLastTask + 1);
    player().setGuideRunning(true);
    tap("common_chat.png");
    EXPECT_EQ(wire.count("chat"), 0);

    // Holding the answers keeps the chapter list's request out. After 0.5 s an ordinary panel
    // would have shrunk away long ago, so one that still shows is waiting for the answer, and it
    // goes once the answers are released.
    holdAnswers();
    tap("nav_alert_cg_btn.png");
    wait(0.5);
    shows(kPanel);
    releaseAnswers();
    driver.settle();
    absent(kPanel);
}

TEST_F(Home, TheTopBarsThingsStandOnItsLines) {
    enter();
    const Rect bar = rectOf("nav_playinfo_bg.png");
    const auto middle = [](const Thing& thing) { return thing.find()->rect.center(); };
    const Point name = middle("playname_frame.png");
    const Point gold = middle("gold_icon.png");
    const Rect level = rectOf("等级");
    // Each row holds a name, the measured value and the expected one, within 1.5. The food's line
    // is counted from the foot of the level caption: with a caption 24 high it lies 59 - 12 - 16 =
    // 31 above the bar's foot. The three money lines lie 89, 57 and 25 above it.
    expectPlaces(
        {
            {"the name's line", name.y, bar.y + 89},
            {"the VIP button, 160 right of the name", middle("vip_h.png").x, name.x + 160},
            {"\"等级\" from 30 in", level.x, bar.x + 30},
            {"the level's line", level.center().y, bar.y + 59},
            {"the food's line, 16 under the level caption", middle("粮草").y, level.center().y - level.height / 2 - 16},
            {"the experience frame, 60 right of the level", rectOf(Thing("info_frame.png").near("等级")).x,
             rectOf(Thing("80").exactly().near("等级")).x + 60},
            {"the experience, 4 in from its frame's right end",
             Thing(" / ").near("等级").find()->node->worldBounds().right(),
             rectOf(Thing("info_frame.png").near("等级")).right() - 4},
            {"the gold icon's place", gold.x, bar.x + 380},
            {"the gold's line", gold.y, bar.y + 89},
            {"\"元宝\", 50 right of its icon", middle("元宝").x, gold.x + 50},
            {"the silver's line, 32 lower", middle("copper_icon.png").y, gold.y - 32},
            {"the exploit's line, 32 lower again", middle("xploitIcon.png").y, gold.y - 64},
        },
        1.5);

    // Several frames and add buttons share one picture, so each is picked by the caption it stands
    // near.
    const Rect foodFrame = rectOf(Thing("info_frame.png").near("粮草"));
    const Rect goldFrame = rectOf(Thing("info_frame.png").near("元宝"));
    const Rect buyFood = rectOf(Thing("common_add.png").near("粮草"));
    const Rect recharge = rectOf(Thing("common_add.png").near("元宝"));
    const Rect nameFrame = rectOf("playname_frame.png");
    // These places hang on the frames, not on the bar, so they move along when a frame does. In
    // the last row an icon 40 wide would start the number 40 / 2 - 5 = 15 into the gold frame.
    expectPlaces({
        {"the name frame, 20 in", nameFrame.x, bar.x + 20},
        {"the name frame, 4 under the bar's top", nameFrame.top(), bar.top() - 4},
        {"the food bar, as high as its frame", rectOf("food_pgr_bar.png").height, foodFrame.height},
        {"the experience bar, as high as its picture", rectOf("playerexp_pgr_bar.png").height, 16},
        {"the buy-food button, against the food frame's end", buyFood.x, foodFrame.right()},
        {"the buy-food button, 4 above the food's line", buyFood.center().y, foodFrame.center().y + 4},
        {"the recharge button, 4 into the gold frame's end", recharge.x, goldFrame.right() - 4},
        {"the recharge button, on the gold's line", recharge.center().y, goldFrame.center().y},
        {"the gold, its icon's half width less 5 into its frame", rectOf("20000").x,
         goldFrame.x + rectOf("gold_icon.png").width / 2 - 5},
    });
}

TEST_F(Home, TheTopBarRewritesItselfOnlyWhenAValueChanges) {
    enter();
    const auto* bar = nodeOf<LLPlayerInfoLayer>();
    // The bar counts its own rewrites. A second of frames with unchanged values must not add one,
    // so the bar has to compare values and not write its labels every frame.
    const int before = bar->rewrites();
    wait(1);
    EXPECT_EQ(bar->rewrites(), before);

    // The zero is the edge case here: no share of the experience can be worked out against it, and
    // the food and name must still be written. The name changes a frame later, so it needs a
    // rewrite of its own.
    player().setFood(57);
    player().setNextExp(0);
    driver.step();
    player().setName("小霸王");
    driver.step();
    shows("57 / 100");
    shows("小霸王");
    // The first progress bar found is the food's, and 57 of 100 is 57 percent.
    EXPECT_FLOAT_EQ(nodeOf<ProgressBar>()->percentage(), 57);
}

TEST_F(Home, TheTopBarsButtonsWorkOnlyWhileItShows) {
    enter();
    // The VIP button adds 1 and the recharge button adds 10, so a total of 11 means each worked
    // exactly once. A tap that reached the hidden bar would make it 12.
    int dialogs = 0;
    screens().vipPrivileges = [&]() -> LLAlertLayerNew* {
        dialogs += 1;
        return nullptr;
    };
    screens().showPriceList = [&] { dialogs += 10; };
    // The place is read while the bar shows, because a hidden button can't be looked up by its
    // picture.
    const Point vip = rectOf("vip_h.png").center();
    hub().showPlayerInfo(false);
    tap(vip);
    hub().showPlayerInfo(true);
    tap(vip);
    tap(Thing("common_add.png").near("元宝"));
    EXPECT_EQ(dialogs, 11);

    const Thing buyFood = Thing("common_add.png").near("粮草");
    // 100 is the full store: at 100 the button only refuses, and one less is enough for it to
    // offer the purchase. The toast has to leave before the second tap.
    player().setFood(100);
    tap(buyFood);
    shows("大哥,粮草充足,无需补充");
    untilGone("粮草充足");
    player().setFood(99);
    tap(buyFood);
    shows("购买");
}

TEST_F(Home, TheChatButtonIsDraggedToTheNearestEdgeAndOpensOnlyOnATap) {
    enter();
    const auto place = [this] { return rectOf("common_chat.png").center(); };
    const float lowest = place().y;  // where it starts, just above the tab bar
    // Each pair is where the finger lets go and where the button's centre must rest, 38 from an
    // edge: 602 is 640 - 38 and 922 is 960 - 38. From (320, 480) left and right are equally near,
    // and left wins. From (15, 60) the left edge is nearest, so x becomes 38, and y is raised to
    // the lowest place so that the button clears the tab bar.
    const std::pair<Point, Point> drags[] = {{{320, 480}, {38, 480}},    {{500, 600}, {602, 600}},
                                             {{300, 900}, {300, 922}},   {{300, 200}, {300, lowest}},
                                             {{100, 20}, {100, lowest}}, {{15, 60}, {38, lowest}}};
    for (const auto& [released, resting] : drags) {
        drag(place(), released);
        // The button slides to the edge after the release, and half a second is enough for it to
        // arrive.
        wait(0.5);
        EXPECT_LT((place() - resting).length(), 1) << released.x << ", " << released.y;
    }
    // Six drags have started and ended on the button, and none may have been taken for a tap.
    EXPECT_EQ(wire.count("chat"), 0);

    // Let go over the home tab, it leaves the tab its touches.
    open(kLayerMorale);
    // Another screen is open at this point, so the tap on the home tab below has a visible effect.
    // The resting button may not overlap the tab bar at all, or it would take that tap.
    drag(place(), rectOf("nav_home.png").center());
    wait(0.5);
    EXPECT_TRUE(rectOf("common_chat.png").intersection(rectOf("nav_bottom_bg.png")).isEmpty());
    tap("nav_home.png");
    EXPECT_EQ(hub().currentType(), kLayerHome);

    // A move of (4, 4), under 6 points long, still counts as a tap, so a slightly unsteady finger
    // can open the chat.
    drag(place(), place() + Point(4, 4));
    EXPECT_EQ(hub().currentType(), kLayerChat);
}

TEST_F(Home, TheChatBadgeSaysNForAnyUnreadCountUntilTheButtonLeavesTheStage) {
    enter();
    LLChatFloatButton* button = nodeOf<LLChatFloatButton>();
    const auto badgeShows = [button] {
        // The badge is looked for among the button's children and must be visible as well, because
        // one that is only hidden is still a child.
        return std::ranges::any_of(button->children(), [](const RefPtr<Node>& child) {
            return dynamic_cast<const UnreadBadge*>(child.get()) && child->isVisible();
        });
    };
    // The zero between two counts shows that the badge goes as well as comes. The button polls the
    // count, so each change gets a little over two seconds to be noticed.
    for (const int count : {1, 0, 12}) {
        hubState().setChatNum(count);
        wait(2.1);
        EXPECT_EQ(badgeShows(), count > 0) << count;
    }
    EXPECT_TRUE(isShown(Thing("N").exactly().near("common_chat.png")));

    // The extra reference keeps the button alive between the two parents. The last count was 12,
    // so the badge is up, and a poll still running would hide it after the count drops to 0. The
    // 4.1 s leave room for two polls.
    const RefPtr<Node> kept(button);
    Node* hubNode = button->parent();
    button->removeFromParent(Cleanup::no);
    hubNode->addChild(button, 2);
    hubState().setChatNum(0);
    wait(4.1);
    EXPECT_TRUE(badgeShows()) << "the poll is not taken up again by a later entry";
}

// Above the tab bar at the window's left edge: the home screen's rows leave that corner free, and a tab's panel opens
// over the button and takes the touches where they meet.
TEST_F(Home, TheChatButtonRestsInACornerThatTheScreenLeavesFree) {
    enter();
    const Rect chat = rectOf("common_chat.png");
    // The button's foot may touch the tab bar's top but not go below it.
    EXPECT_GE(chat.y, rectOf("nav_bottom_bg.png").top());
    for (const char* picture :
         {"home_friend_btn.png", "home_godanimalbtn.png", "home_chengjiubtn.png", "home_unionbtn.png",
          "home_cardbk_btn.png", "home_settingbtn.png", "home_rolebtn.png"}) {
        const Rect button = rectOf(picture);
        EXPECT_TRUE(chat.intersection(button).isEmpty()) << picture;
        // The button must also end within the row's background, so this part of the row is reached
        // without scrolling.
        EXPECT_LE(button.right(), rectOf("home_scroll_bg.png").right()) << picture;
    }

    tap("nav_task.png");
    // Compares places in the list of everything shown, where a picture drawn later stands further
    // on and so lies on top.
    const auto drawnBefore = [](const std::string& under, const std::string& over) {
        const std::vector<desktop::Shown> shown = desktop::everythingShown();
        const auto at = [&](const std::string& picture) {
            return std::ranges::find(shown, picture, &desktop::Shown::picture) - shown.begin();
        };
        return at(under) < at(over);
    };
    EXPECT_TRUE(drawnBefore("common_chat.png", kPanel));
    // Whether the two overlap depends on the window's shape. Where they do, the tap goes to the
    // middle of the shared area and must open the panel's screen, and in either case no chat
    // request may go out.
    const Rect shared = chat.intersection(rectOf("nav_alert_zy_btn.png"));
    if (!shared.isEmpty()) {
        tap(shared.center());
        EXPECT_EQ(hub().currentType(), kLayerDungeons);
    }
    EXPECT_EQ(wire.count("chat"), 0);
}

TEST_F(Home, TheMarqueeShowsTheServersNoticesUntilAnotherDeviceTakesOver) {
    logIn();
    until("【捷报】");
    // The answer carries the notices 0 to 149. The next one handed out must be "50", so 150 - 100
    // = 50 of the oldest have been dropped and the last hundred are kept.
    Json::Value many = jsonObject({{"code", 1000}});
    for (int i = 0; i < 150; ++i) many["notice"].append(i);
    wire.replaceNext("notice", many);
    LLNoticeTipsMgr::shareMgr()->reqeustNotice();
    driver.settle();
    EXPECT_EQ(LLNoticeTipsMgr::shareMgr()->getNotice(), "50");

    // The log is emptied so that the count starts at zero. The one request in the next 130 s is
    // the refused one, and after its code 2001 the asking must stop.
    wire.forget();
    wire.refuseNext("notice", 2001, "帐号已在别处登录");
    wait(130);
    EXPECT_EQ(wire.count("notice"), 1);
}

// On a 640-wide window a line enters at the right edge with its top at the window's top. Once its right end has
// passed x 140, after (640 - 140 + its width) / 80 whole seconds, the next one enters; 180 / 80 whole seconds later
// the first is gone.
TEST_F(Home, AMarqueeLineHandsOverAtX140AndLeavesTwoSecondsLater) {
    logIn();
    holdAnswers();  // no notice comes, so the lines are the game's tips
    const auto* bar = show(drel::create<LLNoticeBar>());
    // Walks the whole tree under the bar, because the labels need not be its direct children. The
    // walk is a std::function so that it can call itself.
    const auto lines = [bar] {
        std::vector<const Label*> found;
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            if (const auto* line = dynamic_cast<const Label*>(&node)) found.push_back(line);
            for (const RefPtr<Node>& child : node.children()) visit(*child);
        };
        visit(*bar);
        return found;
    };
    ASSERT_EQ(lines().size(), 1U);
    // The reference is taken while there is only one line and is last read before that line
    // leaves, since the label may be gone afterwards.
    const Label& first = *lines().front();
    const Rect entered = first.worldBounds();
    EXPECT_NEAR(entered.x, 640, 0.5);
    EXPECT_NEAR(entered.top(), winSize().height, 0.5);

    const int handOver = static_cast<int>(640 - 140 + first.width()) / 80;
    // The checks stand 0.1 s on either side of each event: one line just before the hand-over and
    // two just after it, then still two 1.9 s after it and one at 2.1 s.
    wait(handOver - 0.1);
    EXPECT_EQ(lines().size(), 1U);
    wait(0.2);
    ASSERT_EQ(lines().size(), 2U);
    EXPECT_NEAR(first.worldBounds().right(), 140 - 0.1 * 180 / 2, 1) << "0.1 s into its last 180 points";
    wait(2 - 0.2);
    EXPECT_EQ(lines().size(), 2U);
    wait(0.2);
    EXPECT_EQ(lines().size(), 1U);
    releaseAnswers();
}

TEST_F(Home, TheBulletinIsKeptForEachServerAndShownOncePerLogin) {
    logIn();
    // Stands in for the desktop's host and appends each page it is asked to show, so a second
    // showing would double the text.
    struct WebView : Host {
        void showNoticeWebView(const std::string& page) override { shown += page; }
        std::string shown;
    } view;
    // The desktop's host is put back at the end, because the one installed here is a local that
    // ends with the test.
    Host* desktop = &Host::current();
    Host::install(&view);
    LLAccount::Instance()->setServiceId(7);
    // Nothing has been kept for this server yet: the version reads "0" and there is no page to
    // load. A notice without content is turned down and leaves that as it is.
    EXPECT_EQ(LLNoticeMgr::localNoticeVersion(), "0");
    EXPECT_FALSE(LLNoticeMgr::loadLocalNotice());
    EXPECT_FALSE(LLNoticeMgr::saveNoticeJsonValue(jsonObject({{"version", 9}})));
    LLNoticeMgr::saveNoticeJsonValue(jsonObject({{"content", "开服"}}));
    // Empty content moves the version on to 5 but keeps the page stored before, which is why the
    // text above is the one shown at the end.
    LLNoticeMgr::saveNoticeJsonValue(jsonObject({{"content", ""}, {"version", 5}}));
    EXPECT_EQ(LLNoticeMgr::localNoticeVersion(), "5");

    // Four home scenes are made and one page is shown. The flag is raised again for each round,
    // the round with the guide running shows nothing, and the second scene of the other round
    // finds the notice already shown.
    for (const bool isGuiding : {true, false}) {
        player().setGuideRunning(isGuiding);
        hubState().setShowNotice(true);
        LLGameScene::create(kSceneInitHome);
        LLGameScene::create(kSceneInitHome);
    }
    EXPECT_EQ(view.shown, "开服");
    Host::install(desktop);
}

TEST_F(Home, TheGuidesMaskLetsTouchesThroughItsHoleOnly) {
    enter();
    int touches = 0;
    LLGuiderMaskLayer* mask = LLGuiderMaskLayer::create(false);
    // The hole lies over the camp tab. With all touches enabled the callback also runs for a tap
    // outside it, so both taps below are counted although only the second gets through to the tab.
    mask->setCanTouchRect(rectOf("nav_camp.png"));
    mask->setAllTouchEnable(true);
    mask->setTouchCallFunc(*mask, [&] { ++touches; });
    hub().addChild(mask, 100);
    tap("nav_employ.png");
    EXPECT_EQ(hub().currentType(), kLayerHome);
    tap("nav_camp.png");
    EXPECT_EQ(hub().currentType(), kLayerCamp);
    EXPECT_EQ(touches, 2);

    // The second mask lies over the first and its callback adds 10. Two taps bring the total from
    // 2 to 12: the callback runs for one of them, and neither adds to the first mask's count. The
    // tab's picture is now the lit one.
    LLGuiderMaskLayer2* words = LLGuiderMaskLayer2::create();
    words->setTouchCallFunc(*words, [&] { touches += 10; });
    hub().addChild(words, 100);
    tap("nav_camp_h.png");
    tap("nav_camp_h.png");
    EXPECT_EQ(touches, 12);
}

}  // namespace
}  // namespace drel
