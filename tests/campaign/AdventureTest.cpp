// The adventure as a player meets it: explorations and their popups, the one-key chain, the slots' countdowns, an
// event's fight, tip and claim, the two merit shops, and the mends of their requests.
#include "battle/LLBattleScene.h"
#include "campaign/adventure/LLAdventureEventLayer.h"
#include "campaign/adventure/LLAdventureLayer.h"
#include "campaign/adventure/LLMeritShopLayer.h"
#include "core/Notices.h"
#include "core/data/UiText.h"
#include "core/net/Server.h"
#include "core/player/LLPlayerManager.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"
#include "hub/LLNavigationLayer.h"
#include "tests/campaign/AdventureSteps.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "tests/support/Places.h"
#include "tests/support/TextColours.h"
#include "ui/button/LLCellMenu.h"
#include "ui/card/LLCardIconSprite.h"
#include "ui/dialog/LLWaitingLayer.h"
#include "ui/effect/Countdown.h"

namespace drel {
namespace {

using Adventure = GameTest;

// Makes one mission for each number of seconds, with ids counting up from 901: {2, 2, 0} gives
// 901, 902 and 903, the last with no time left.
Json::Value slotsAnswer(std::initializer_list<int> seconds) {
    Json::Value missions(Json::arrayValue);
    int id = 900;
    for (int time : seconds)
        missions.append(jsonObject({{"missionid", ++id}, {"name", "煮酒论英雄"}, {"star", 3}, {"time", time}}));
    return missions;
}

// Ten charges of thirty, the next due in five seconds; with missions, those in the slots.
void openWithTenChargesOfThirty(Tester& tester, const Json::Value& missions = {}) {
    tester.logIn();
    // The change applies to the next answer only and has to be in place before the panel opens,
    // because opening it sends the request. Later answers carry the server's own numbers again.
    tester.wire.changeNext("adventure", [missions](Json::Value& answer) {
        answer["adventure"]["times"] = 10;
        answer["adventure"]["totaltimes"] = 30;
        answer["adventure"]["nexttime"] = 5;
        // A default Json::Value is null, so without an argument the server's own missions stay in
        // the answer.
        if (!missions.isNull()) answer["adventure"]["missions"] = missions;
    });
    openAdventure(tester);
}

TEST_F(Adventure, AnExplorationShowsWhatItBroughtAndThenTheNewCharges) {
    logIn();
    openAdventure(*this);
    shows("30/30");
    int finished = 0;
    const Owner counter;
    notices().observe(counter, "searchFinish", [&](const Notice&) { ++finished; });
    // The answer is rewritten to hold a critical, an item and an event together, so that the order
    // of the popups and the choice between item and event don't hang on what the server happens to
    // find.
    wire.changeNext("adventureexplore", [](Json::Value& answer) {
        answer["critical"] = 3;
        answer["item"] = jsonObject({{"tid", 21014}, {"num", 2}, {"des", "钱袋"}});
        answer["event"] = jsonObject({{"name", "单骑救主"}, {"star", 5}});
    });
    tap("adventure_search_btn.png");
    until("adventure_result_crit3.png");
    shows("经验 +");
    // The shown name comes from the item's id: the answer describes it as 钱袋, but the popup says
    // 银币袋.
    until("银币袋x2");
    absent("难度:");  // the item only; the event shows in its slot
    untilGone("银币袋x2");
    // By the time the last popup is gone the search has announced its end exactly once, and the
    // charge it used has come off the shown count.
    EXPECT_EQ(finished, 1);
    shows("29/30");
    EXPECT_EQ(wire.count("adventureexplore"), 1);
}

TEST_F(Adventure, AnItemWithoutAnIdShowsThePlaceholderCard) {
    logIn();
    openAdventure(*this);
    wire.changeNext("adventureexplore", [](Json::Value& answer) {
        // Without a tid there is no item to look up, so the popup falls back on the picture
        // s_210130.png and takes its text from des. The event is removed so that nothing but the
        // item is left to show.
        answer["item"] = jsonObject({{"num", 2}, {"des", "一只空钱袋"}});
        answer.removeMember("event");
    });
    tap("adventure_search_btn.png");
    until("一只空钱袋");
    shows("s_210130.png");
    shows("x2");
}

TEST_F(Adventure, OneKeyExploresAfterEachResultUntilTheChargesRunOut) {
    logIn();
    openAdventure(*this);
    // The level is set on the client's player, below and then at the threshold: at 3 the tap shows
    // the message and leaves the mode off, at 4 it turns the mode on.
    player().setVipLv(3);
    tap("wash_point_n.png");
    shows("大哥，VIP4才能使用一键探索功能");
    EXPECT_FALSE(nodeOf<LLAdventureLayer>()->isOneKey());
    player().setVipLv(4);
    wait(3);
    tap("wash_point_n.png");
    EXPECT_TRUE(nodeOf<LLAdventureLayer>()->isOneKey());

    // The two changes apply to successive answers. The first leaves one charge, so the chain goes
    // on by itself; the second leaves none, so it ends in the offer to buy. Item and event are
    // taken out of the first to shorten what plays between the two searches.
    wire.changeNext("adventureexplore", [](Json::Value& answer) {
        answer.removeMember("item");
        answer.removeMember("event");
        answer["adventure"]["times"] = 1;
    });
    wire.changeNext("adventureexplore", [](Json::Value& answer) { answer["adventure"]["times"] = 0; });
    tap("adventure_search_btn.png");
    // The longer limit leaves room for both searches, since the second starts by itself after the
    // first result has played.
    until("购买15次探索次数", 40);
    EXPECT_EQ(wire.count("adventureexplore"), 2);
    tap("确 定");
    until([&] { return wire.count("adventurerestoretimes") == 1; });
    wait(3);
    EXPECT_EQ(wire.count("adventureexplore"), 2) << "buying doesn't restart the chain";
}

TEST_F(Adventure, WithoutChargesOrPurchasesTheSearchOffersTheRechargeList) {
    logIn();
    // No charges and all 5 of 5 purchases used: there is nothing left to search with or to buy, so
    // the tap sends no exploration and leads to the recharge list.
    wire.changeNext("adventure", [](Json::Value& answer) {
        answer["adventure"]["times"] = 0;
        answer["adventure"]["regaintimes"] = 5;
        answer["adventure"]["regaintotaltimes"] = 5;
    });
    openAdventure(*this);
    tap("adventure_search_btn.png");
    until("今日探索回复次数已用尽");
    EXPECT_EQ(wire.count("adventureexplore"), 0);
    tap("充 值");
    until([&] { return isShown("recharge_title.png"); });
}

TEST_F(Adventure, ASlotThatRunsOutAsksOnceAndAnEmptySlotSaysSo) {
    logIn();
    wire.changeNext("adventure", [](Json::Value& answer) { answer["adventure"]["missions"] = slotsAnswer({2, 2, 0}); });
    openAdventure(*this);
    // The count is taken after the opening, so that only requests sent by the slots' countdowns
    // are measured.
    const int asked = wire.count("adventure");
    wait(3);
    EXPECT_EQ(wire.count("adventure"), asked + 2) << "two slots ran out on the same tick; the one at 0 asks nothing";
    // Three more seconds must bring no further request: a slot that has run out doesn't go on
    // asking with each tick.
    wait(3);
    EXPECT_EQ(wire.count("adventure"), asked + 2);
    tap(Thing("adventure_event_n.png").nth(3));
    shows("大哥.还未发现奇遇事件");
}

// Stars hang from a button's lower edge from its left, a drawn star's width and 8 apart: from 25 under the two
// entries, from 15 and at 0.7 under the slots.
TEST_F(Adventure, TheStarsHangFromTheButtonsLeftOneStarAndEightApart) {
    logIn();
    // A single mission fills the first slot with three stars and leaves the second empty, so both
    // cases are checked on one screen.
    wire.changeNext("adventure", [](Json::Value& answer) { answer["adventure"]["missions"] = slotsAnswer({60}); });
    openAdventure(*this);
    auto starsOf = [](Node* button) {
        std::vector<std::pair<float, float>> found;
        for (Node* child : button->children()) {
            // The stars are told from the button's other sprites by their place: they hang below
            // its lower edge, where y is negative in the button's own coordinates.
            if (dynamic_cast<Sprite*>(child) && child->y() < 0) found.emplace_back(child->x(), child->scaleX());
        }
        return found;
    };
    const std::vector<ControlButton*> buttons = nodesUnder<ControlButton>(nodeOf<LLAdventureLayer>());
    // The order of the buttons matters here: 0 and 1 are the two entries, and the slots start at
    // 2.
    ASSERT_GE(buttons.size(), 6u);
    using Stars = std::vector<std::pair<float, float>>;
    // The steps follow from a star 32 wide. At full size it is 32 + 8 = 40, giving 25, 65, 105. At
    // 0.7 it is 22.4 + 8 = 30.4, giving 15, 45.4, 75.8: the gap of 8 isn't scaled with the star.
    EXPECT_EQ(starsOf(buttons[0]), (Stars{{25, 1}, {65, 1}, {105, 1}, {145, 1}, {185, 1}}));
    EXPECT_EQ(starsOf(buttons[2]), (Stars{{15, 0.7f}, {45.4f, 0.7f}, {75.8f, 0.7f}}));
    EXPECT_TRUE(starsOf(buttons[3]).empty());
}

TEST_F(Adventure, TheExploreScreensCaptionsAreInTheirPartsColoursAndItsFiguresYellow) {
    // The clock texts below come from these numbers: 3661 seconds read as 01:01:01, and the next
    // charge at 5 reads as 00:05. The check has to come before a tick changes them.
    openWithTenChargesOfThirty(*this, slotsAnswer({3661}));
    expectColours({
        {"奇遇", palette::kCaption},
        {"聚贤庄", palette::kValue},
        {"煮酒论英雄", palette::kValue},
        {"01:01:01", palette::kValue},
        {"探索次数:", palette::kValue},
        {"10/30", palette::kValue},
        {"次数回复:", palette::kCaption},
        {"00:05", palette::kValue},
        {"一键全探索", palette::kValue},
        {"VIP4可以使用", palette::kValue},
    });
}

// A next charge at 5 shows 00:00 on the fifth tick, and the sixth brings the charge and starts again at 06:00.
TEST_F(Adventure, TheNextChargeComesOnTheTickAfterItShowsZero) {
    openWithTenChargesOfThirty(*this);
    shows("00:05");
    // 5.2 seconds end between the fifth tick and the sixth, away from either edge; one more second
    // then passes the sixth.
    wait(5.2);
    shows("00:00");
    shows("10/30");
    wait(1);
    shows("06:00");
    // The server still holds its full 30 charges, since just one answer was changed. So 11/30
    // shows that the screen counts the charge itself instead of fetching it.
    shows("11/30");
}

TEST_F(Adventure, AnExplorationsPopupSurvivesACountdownThatAsksMeanwhile) {
    logIn();
    wire.changeNext("adventure", [](Json::Value& answer) { answer["adventure"]["missions"] = slotsAnswer({2}); });
    openAdventure(*this);
    // With the answers held, the exploration is still out when the slot's two seconds end, and the
    // countdown sends a request of its own. The fresh adventure data this brings must not take the
    // exploration's popup away.
    holdAnswers();
    tap("adventure_search_btn.png");
    wait(3);  // the slot runs out while the exploration is out
    releaseAnswers();
    until("经验 +");
    // One request from opening the panel and one from the slot that ran out.
    EXPECT_EQ(wire.count("adventure"), 2);
}

TEST_F(Adventure, AnEventsMissionIsFoughtAndTheScreenComesBackWithItsProgress) {
    logIn();
    // The event is found before the panel opens, so that the slot is already filled when the
    // screen first draws it.
    const std::vector<int> ids = findEvents(*this, 1);
    ASSERT_FALSE(ids.empty());
    openAdventure(*this);
    tap(Thing("adventure_event_h.png").nth(0));
    until("奇遇关卡");
    EXPECT_EQ(wire.sent("adventuremission")["missionid"].toInt(), ids[0]);
    EXPECT_EQ(countOf("开 战"), 1) << "only the current mission";
    EXPECT_GT(nodeOf<LLAdventureEventLayer>()->secondsLeft(), 7000);

    wire.changeNext("adventurefightresult", [](Json::Value&) {});
    tap("开 战");
    // The result is sent when the battle has played out, hence the long limit.
    until([&] { return wire.count("adventurefightresult") == 1; }, 240);
    EXPECT_EQ(wire.sent("adventurefight")["missionid"].toInt(), ids[0]);
    // What follows a battle depends on how it ended, so the loop taps whatever is there: the
    // return button, a card's back, or else the middle of the screen. It stops as soon as the
    // event screen is up, or after 20 rounds.
    for (int touch = 0; touch < 20 && !isShown("奇遇关卡"); ++touch) {
        wait(1.5);
        if (isShown("returngame.png")) tap("returngame.png");
        isShown("cardback.png") ? tap(Thing("cardback.png").nth(0)) : tap(winSize().center());
    }
    until("奇遇关卡");
    EXPECT_EQ(hub().currentType(), kLayerAdventureEvent);
    // The event is asked for again on the way back from the battle, so its progress comes from the
    // server and not from what the screen held before the fight.
    EXPECT_EQ(wire.count("adventuremission"), 2);
    tap("common_closebtn.png");
    until("探索次数:");
    tap(Thing("adventure_event_h.png").nth(0));
    until("奇遇关卡");
    EXPECT_EQ(wire.count("adventuremission"), 3) << "the slots open after a fight";
}

TEST_F(Adventure, AMissionsProgressReadsAsItsWholeNumber) {
    logIn();
    ASSERT_FALSE(findEvents(*this, 1).empty());
    openAdventure(*this);
    wire.changeNext("adventuremission", [](Json::Value& answer) {
        // The two values fix how the number is written: 150 isn't cut down to 100, and 99.5 loses
        // its fraction instead of being rounded up to 100. Matching exactly keeps a longer text
        // that contains 99% from passing.
        answer["missions"][0]["progress"] = 150;
        answer["missions"][1]["progress"] = 99.5;
    });
    tap(Thing("adventure_event_h.png").nth(0));
    until("奇遇关卡");
    shows(Thing("150%").exactly());
    shows(Thing("99%").exactly());
}

// A long mission name shrinks before the progress frame, and a long reward before the claim button.
TEST_F(Adventure, AnEventsLongTextsShrinkBeforeWhatStandsBesideThem) {
    logIn();
    ASSERT_FALSE(findEvents(*this, 1).empty());
    openAdventure(*this);
    const std::string name = "长坂坡前七进七出救阿斗";
    wire.changeNext("adventuremission", [&](Json::Value& answer) {
        // The long name and the ten-digit reward force both texts past their room, and state 1
        // makes the event claimable, so that the claim button is there to measure against.
        answer["missions"][0]["name"] = name;
        answer["clearreward"]["num"] = 1000000000;
        answer["state"] = 1;
    });
    tap(Thing("adventure_event_h.png").nth(0));
    until("奇遇关卡");
    // A text's right end may touch the left edge of what stands beside it but not pass it; the
    // 0.01 allows for float rounding. The frame is picked as the one near the name, since each
    // mission may have its own.
    EXPECT_LE(rectOf(Thing(name).exactly()).right(), rectOf(Thing("info_frame.png").near(name)).x + 0.01f);
    scrollTo("领 取", {320, 250}, {320, 650});
    EXPECT_LE(rectOf("x 1000000000").right(), rectOf(Thing("common_btnbg.png").near("领 取")).x + 0.01f);
}

TEST_F(Adventure, AFightRefusedForFoodOrAFullBagShowsItsPrompt) {
    logIn();
    findEvents(*this, 1);
    openAdventure(*this);
    tap(Thing("adventure_event_h.png").nth(0));
    until("奇遇关卡");
    // Without food the client stops the fight itself and offers to buy some, so no request goes
    // out.
    player().setFood(0);
    tap("开 战");
    until("购买粮草的机会");
    EXPECT_EQ(wire.count("adventurefight"), 0);
    tap("不 要");
    // The food has to be back first, or the client's own check would stop the tap before the
    // server could refuse it with 1007. The prompt then adds advice that the server's message
    // doesn't have.
    player().setFood(100);
    wire.refuseNext("adventurefight", 1007, "大哥,装备背包已满");
    tap("开 战");
    until("装备背包已满,先去整理下背包吧");
}

TEST_F(Adventure, ATipReplacesTheCellsAndAClaimEndsTheEvent) {
    logIn();
    const std::vector<int> ids = findEvents(*this, 1);
    ASSERT_FALSE(ids.empty());
    // The first mission is won past the wire, so the second is current, and it can be tipped past.
    askAsPlayer(*this, jsonObject({{"action", "adventurefight"}, {"missionid", ids[0]}}));
    askAsPlayer(*this, jsonObject({{"action", "adventurefightresult"}, {"missionid", ids[0]}, {"result", "1"}}));
    openAdventure(*this);
    tap(Thing("adventure_event_h.png").nth(0));
    until("奇遇关卡");
    shows("已通过");
    tap("小 费");
    until("小费通过此关");
    // Holding the answer keeps the request open long enough to see the waiting layer that goes up
    // while the tip is under way.
    holdAnswers();
    tap("确 定");
    EXPECT_NE(nodeOf<LLWaitingLayer>(), nullptr) << "a second tap sends nothing";
    releaseAnswers();
    EXPECT_EQ(wire.count("adventurebribe"), 1);
    EXPECT_EQ(countOf("小 费"), 0) << "the old cells are gone";
    // The first mission was won and the second tipped past, so two cells read as passed; the third
    // is now current and offers no tip.
    EXPECT_EQ(countOf("已通过"), 2);

    askAsPlayer(*this, jsonObject({{"action", "adventurefight"}, {"missionid", ids[0]}}));
    askAsPlayer(*this, jsonObject({{"action", "adventurefightresult"}, {"missionid", ids[0]}, {"result", "1"}}));
    // The third mission was won past the wire, so the open screen doesn't know of it. Closing and
    // entering the event again fetches the state that makes the claim possible.
    tap("common_closebtn.png");
    tap(Thing("adventure_event_h.png").nth(0));
    until("奇遇关卡");
    scrollTo("领 取", {320, 250}, {320, 650});
    tap("领 取");
    until("恭喜大哥，成功通关");
    until("探索次数:");
    EXPECT_TRUE(player().getShouldReloadItems());
}

TEST_F(Adventure, AnExpiredEventLeavesAtOnceAndOnlyOnce) {
    logIn();
    findEvents(*this, 1);
    openAdventure(*this);
    const int asked = wire.count("adventure");
    wire.changeNext("adventuremission", [](Json::Value& answer) { answer["time"] = 0; });
    tap(Thing("adventure_event_h.png").nth(0));
    until([&] { return wire.count("adventuremission") == 1; });
    // Half a second is shorter than a tick of one second, so the screen has to leave on loading
    // the event and not by way of its countdown.
    until([&] { return wire.count("adventure") == asked + 1; }, 0.5);
    until("探索次数:");
    // Had the countdown been left running, the ticks in these three seconds would send the request
    // again.
    wait(3);
    EXPECT_EQ(wire.count("adventure"), asked + 1);
}

TEST_F(Adventure, AnExpiredEventAsksForTheAdventureScreenOnEveryTickUntilItComes) {
    logIn();
    findEvents(*this, 1);
    openAdventure(*this);
    const int asked = wire.count("adventure");
    wire.changeNext("adventuremission", [](Json::Value& answer) { answer["time"] = 0; });
    // The answer to the first request is lost, so the expired event stays on screen and its next
    // tick has to ask again. The 1.5 seconds below leave room for one such tick.
    wire.loseNext("adventure");
    tap(Thing("adventure_event_h.png").nth(0));
    until([&] { return wire.count("adventure") == asked + 1; });
    until([&] { return wire.count("adventure") == asked + 2; }, 1.5);
    until("探索次数:");
    // Once the adventure screen has come, the repeated asking must end.
    wait(2);
    EXPECT_EQ(wire.count("adventure"), asked + 2);
}

// The lifetime is a number: the load takes one second off at once, and the background comes off with the next tick.
TEST_F(Adventure, AnEventsLifetimeStartsOneSecondLowerAndTakesTheBackgroundAtTheNextTick) {
    logIn();
    findEvents(*this, 1);
    openAdventure(*this);
    wire.changeNext("adventuremission", [](Json::Value& answer) { answer["time"] = 3600; });
    tap(Thing("adventure_event_h.png").nth(0));
    until("奇遇关卡");
    EXPECT_EQ(nodeOf<LLAdventureEventLayer>()->secondsLeft(), 3599);
    scrollTo("放弃关卡", {320, 250}, {320, 650});
    wait(0.5);
    // The time is read again after the scroll, because ticks have passed meanwhile; the texts
    // below are built from this value.
    const int left = nodeOf<LLAdventureEventLayer>()->secondsLeft();
    EXPECT_LT(left, 3599);
    const std::string shown = "剩余时间: " + ui::clockText(left);
    shows(shown);
    // The 100 seconds away don't change the text at once. The next tick takes them off together
    // with its own second, so 3597 would become 3496.
    background(100);
    shows(shown);
    wait(1);
    shows("剩余时间: " + ui::clockText(left - 101));
}

TEST_F(Adventure, TheRecruitsBottomPanelWritesItsCaptionsOrangeItsNoteAndFiguresYellowAndThePriceGreen) {
    logIn();
    openAdventure(*this);
    tap("adventure_jxz_icon.png");
    until("可以消耗1个刷新令或10元宝刷新");
    auto* shop = nodeOf<LLMeritShopLayer>();
    ASSERT_NE(shop, nullptr);
    expectColours({
        {"我的战功:", palette::kCaption},
        {Thing(wire.answered("recruitwarrior")["myexploit"].toText()).exactly().near("我的战功:"), palette::kValue},
        {"自动刷新:", palette::kCaption},
        {Thing(ui::clockText(shop->secondsLeft())).exactly(), palette::kValue},
        {"可以消耗1个刷新令或10元宝刷新", palette::kValue},
        {"刷新令:3", palette::kGreen},
        {"刷 新", palette::kValue},
    });
}

TEST_F(Adventure, TheRecruitsSellAGeneralAndKeepTheirCountdown) {
    logIn();
    openAdventure(*this);
    tap("adventure_jxz_icon.png");
    until("可以消耗1个刷新令或10元宝刷新");
    shows("刷新令:3");
    auto* shop = nodeOf<LLMeritShopLayer>();
    ASSERT_NE(shop, nullptr);
    // The flag is cleared first, so that finding it set afterwards can be put down to the
    // purchase.
    player().setShouldReloadRoleCard(false);
    tap(Thing("兑 换").nth(0));
    until("恭喜大哥，兑换成功");
    EXPECT_EQ(wire.sent("recruit")["id"].toInt(), wire.answered("recruitwarrior")["warriors"][0]["id"].toInt());
    EXPECT_TRUE(player().getShouldReloadRoleCard());
    // A general who was exchanged gets a disabled button. The hero mound differs: there the button
    // can still be tapped and answers with a message.
    EXPECT_FALSE(shop->cell(0)->exchangeButton()->isEnabled());

    tap("刷 新");
    EXPECT_EQ(wire.sent("recruitwarrior")["type"].toInt(), 1);
    shows("刷新令:2");
    background(30);
    // The three requests are the opening, the paid refresh and the return from the background. The
    // last is of type 0, so coming back doesn't spend a token.
    until([&] { return wire.count("recruitwarrior") == 3; });
    EXPECT_EQ(wire.sent("recruitwarrior")["type"].toInt(), 0) << "the return from the background refreshes";
}

TEST_F(Adventure, TheHeroMoundGreysWhatWasExchangedAndShowsThePlaceholderWithoutAButtonForAnEmptyOffer) {
    logIn();
    openAdventure(*this);
    wire.changeNext("heromound", [](Json::Value& answer) {
        // Each cell gets a different case: state 2 is already exchanged, state 0 has no button,
        // and an empty object has no offer at all. With no tokens the price turns to 元宝, and a
        // time of 2 lets the countdown run out within the test.
        answer["pieces"][0]["state"] = 2;
        answer["pieces"][1]["state"] = 0;
        answer["pieces"][2] = jsonObject();
        answer["refreshtokennum"] = 0;
        answer["time"] = 2;
    });
    tap("adventure_whg_icon.png");
    until("我的军衔:");
    shows("元宝:10");
    auto* shop = nodeOf<LLMeritShopLayer>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->cell(1)->exchangeButton(), nullptr);
    EXPECT_EQ(shop->cell(2)->exchangeButton(), nullptr);
    EXPECT_EQ(nodesUnder<LLCardIconSprite>(shop->cell(2)).size(), 1u) << "the placeholder card";
    tap(shop->cell(0)->exchangeButton());
    shows("大哥，已经兑换该碎片，请刷新");
    // The message comes from the client alone; an offer that was already exchanged sends no
    // request.
    EXPECT_EQ(wire.count("heromoundExchange"), 0);
    wait(3);
    EXPECT_EQ(wire.sent("heromound")["type"].toInt(), 0) << "the countdown ran out";
    background(10);
    wait(1);
    // The two requests are the opening and the refresh when the countdown ran out. The recruits
    // would have sent another on returning from the background.
    EXPECT_EQ(wire.count("heromound"), 2) << "no refresh on the return";
    tap("common_closebtn.png");
    until("探索次数:");
}

// Each adventure screen words its own lost answer: the explore screen and the recruits with an ASCII comma, the
// event with a full-width one, and the hero mound with the toolkit's interface text.
TEST_F(Adventure, EachScreenWordsItsOwnLostAnswer) {
    logIn();
    findEvents(*this, 1);
    openAdventure(*this);
    wire.loseNext("adventureexplore");
    tap("adventure_search_btn.png");
    // The match is exact because the wordings differ by as little as the kind of comma. Waiting
    // for the message to go keeps the next check from being met by this one when the recruits show
    // the same text.
    until(Thing("大哥,你的网络不给力啊").exactly());
    untilGone("大哥,你的网络不给力啊");

    tap("adventure_jxz_icon.png");
    until("可以消耗1个刷新令或10元宝刷新");
    wire.loseNext("recruit");
    tap(Thing("兑 换").nth(0));
    until(Thing("大哥,你的网络不给力啊").exactly());
    untilGone("大哥,你的网络不给力啊");
    tap("common_closebtn.png");
    until("探索次数:");

    // State 1 makes the first piece open to exchange whatever the server had there, so that the
    // tap surely sends the request whose answer is to be lost.
    wire.changeNext("heromound", [](Json::Value& answer) { answer["pieces"][0]["state"] = 1; });
    tap("adventure_whg_icon.png");
    until("我的军衔:");
    wire.loseNext("heromoundExchange");
    tap(nodeOf<LLMeritShopLayer>()->cell(0)->exchangeButton());
    until(Thing(LLTools::getUItextForKey("request_error_msg")).exactly());
    tap("common_closebtn.png");
    until("探索次数:");

    tap(Thing("adventure_event_h.png").nth(0));
    until("奇遇关卡");
    wire.loseNext("adventurefight");
    tap("开 战");
    until(Thing(kNetworkFailure).exactly());
    // A lost answer to the fight leaves the player on the event screen, free to try again.
    EXPECT_EQ(hub().currentType(), kLayerAdventureEvent);
}

class MeritShopAtSize : public GameTest, public testing::WithParamInterface<Size> {
protected:
    // Starts the game at the size given by the parameter, so that the layout below is tested at
    // each one.
    MeritShopAtSize() : GameTest(GetParam()) {}
};

// The first line of the bottom panel stands its shop's distance under the panel's top, the second 20 under it from
// 20 in, or just right of the chat button where that rests beside it; the price keeps above the exchange button.
TEST_P(MeritShopAtSize, TheBottomPanelsLinesStandWhereTheShopPutsThemAndClearOfTheChatButton) {
    logIn();
    openAdventure(*this);
    const struct {
        const char* entry;
        const char* second;
        float firstBelowTop;
        bool priceRight;  // ending 10 before the panel's right end, else 80 after the second line's text
    } shops[] = {{"adventure_jxz_icon.png", "可以消耗1个刷新令或10元宝刷新", 30, false},
                 {"adventure_whg_icon.png", "我的军衔:", 24, true}};
    for (const auto& shop : shops) {
        tap(shop.entry);
        until(shop.second);
        wait(0.5);
        const Rect panel = rectOf("common_titlebg_transparent.png");
        const Rect first = rectOf("我的战功:");
        const Rect second = rectOf(shop.second);
        const Rect chat = hub().chatButtonCorner();
        // The chat button is in the way when it overlaps the second line's height and reaches past
        // the line's usual start, 20 in from the panel. Then the line is expected to start 6 to
        // the right of the button instead.
        const bool besideChat = second.y < chat.top() && second.top() > chat.y && panel.x + 20 < chat.right();
        // Here y grows upwards, so a place further down is a subtraction: the recruits' first line
        // has its top at the panel's top minus 30, and the second its top at the first's lower
        // edge minus 20.
        expectPlaces({{"the first line under the top", first.top(), panel.top() - shop.firstBelowTop},
                      {"from 20 in", first.x, panel.x + 20},
                      {"the second line under the first", second.top(), first.y - 20},
                      {"the second line's start", second.x, besideChat ? chat.right() + 6 : panel.x + 20}},
                     1, std::string(shop.entry) + ": ");
        // The button must be in the way at a width of 640 and at no other, which keeps the
        // computed condition above from quietly choosing the wrong start.
        EXPECT_EQ(besideChat, GetParam().width == 640) << shop.entry;
        const Rect price = rectOf("刷新令:");
        // In the recruits the price is measured from the line's usual start at 20 in, even where
        // the chat button has pushed the line itself to the right.
        EXPECT_NEAR(shop.priceRight ? price.right() : price.x,
                    shop.priceRight ? panel.right() - 10 : panel.x + 20 + second.width + 80, 1)
            << shop.entry << ": the refresh price";
        EXPECT_NEAR(price.center().y, second.center().y, 1) << shop.entry;
        auto* shopLayer = nodeOf<LLMeritShopLayer>();
        ASSERT_TRUE(shopLayer);
        LLCellMenu* exchange = shopLayer->cell(0)->exchangeButton();
        ASSERT_TRUE(exchange);
        // Walks up through the parents, so that a label at any depth inside the exchange button
        // counts as part of it. The other labels of the cell must stay above the button's top
        // edge.
        const auto inButton = [exchange](const Node* node) {
            for (; node; node = node->parent()) {
                if (node == exchange) return true;
            }
            return false;
        };
        for (Label* label : nodesUnder<Label>(shopLayer->cell(0))) {
            if (!inButton(label)) {
                EXPECT_GE(label->worldBounds().y, exchange->worldBounds().top()) << shop.entry << " " << label->text();
            }
        }
        tap("common_closebtn.png");
        until("探索次数:");
    }
}

// The size becomes the test's name suffix, width by height in whole numbers. It has to differ for
// each size, because GoogleTest doesn't accept duplicate parameter names.
INSTANTIATE_TEST_SUITE_P(AtEachSize, MeritShopAtSize, testing::Values(kSmallPhone, kTallPhone, kTablet),
                         [](const auto& info) { return strf("%.0fx%.0f", info.param.width, info.param.height); });

}  // namespace
}  // namespace drel
