// The activity pages beyond the simple claims: tiers, the monthly card, the audience, the calendar, the bind-phone
// gift, the shake, the wish, the bet and the weekly exchange.
#include <algorithm>

#include "activity/centre/ActivityState.h"
#include "activity/centre/LLActivityLayer.h"
#include "activity/pages/AudiencePages.h"
#include "activity/pages/BetPage.h"
#include "activity/pages/BindPhonePage.h"
#include "activity/pages/ExchangePage.h"
#include "activity/pages/MonthCardPage.h"
#include "activity/pages/ShakeCoolDown.h"
#include "activity/pages/ShakePage.h"
#include "activity/pages/SimplePages.h"
#include "activity/pages/TierPages.h"
#include "activity/pages/WishPage.h"
#include "activity/shop/LLPriceListLayer.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "devserver/DevServer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLRandCardData.h"
#include "platform/pay/LLRechargeMgr.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"

namespace drel {
namespace {

using ActivityPages = GameTest;

// As the layer is dereferenced unchecked, a test opens the centre first, for instance with
// openPage.
LLActivityLayer& centre(Tester& tester) { return *tester.nodeOf<LLActivityLayer>(); }

// Reads the entry from the centre's list at the selected place, so it shows what a page has
// written back and not what the page holds for itself. The page of that type must be the selected
// one.
LLJson shownSlice(Tester& tester, int type) {
    LLActivityLayer& shown = centre(tester);
    return LLJson(shown.getJsonValue(type, shown.selectedIndex()));
}

// The place in the centre's list of the first entry of a type.
int placeOf(Tester& tester, int type) {
    const Json::Value& list = centre(tester).list();
    for (unsigned place = 0; place < list.size(); ++place) {
        if (list[place]["type"].asInt() == type) return static_cast<int>(place);
    }
    // No entry has the type. The result is a place for iconBtnOnTouched only when it isn't -1.
    return -1;
}

// Shows another page of the centre, then the page of a type again, built from the centre's list as it stands.
void showAgain(Tester& tester, int type) {
    const int place = placeOf(tester, type);
    // Any other entry will do, and the first is taken unless it is the wanted one itself. The list
    // therefore needs two entries, and the type must be among them.
    centre(tester).iconBtnOnTouched(place == 0 ? 1 : 0);
    centre(tester).iconBtnOnTouched(place);
}

// Opens the centre on the page of a type, as another screen does.
void openPage(Tester& tester, int type) {
    // The type is set before the layer opens, because the centre reads it when it chooses its
    // first page.
    activityState().setFUNCTION_GUIDER_EID(type);
    tester.open(kLayerActivity);
    // Waits for the page as well as the layer, since tests go on to use the page at once. The
    // layer is tested first, as it may not be there yet.
    tester.until([&] { return tester.nodeOf<LLActivityLayer>() && tester.nodeOf<LLActivityLayer>()->page(); });
}

TEST_F(ActivityPages, TierCaptionsAndTheTimesATierIsLeft) {
    // Tier captions keep one decimal of the ten thousands and drop it when it is zero: 15000 is
    // 1.5万, 20000 is 2万. Below 10000 the number is written out.
    EXPECT_EQ(LLActivity_9::rewardCaption("银币", 15000), "银币x1.5万");
    EXPECT_EQ(LLActivity_9::rewardCaption("银币", 20000), "银币x2万");
    EXPECT_EQ(LLActivity_9::rewardCaption("银币", 9999), "银币x9999");
    struct Case {
        Json::Value row;
        int state;
        int left;
    };
    const auto row = [](int left) {
        Json::Value value = jsonObject({{"state", 1}});
        // The value -99 marks a row that has no "remaintimes" at all, which differs from a row
        // with none left.
        if (left != -99) value["remaintimes"] = left;
        return value;
    };
    // A claim takes one time off and the row stays claimable while some remain: 3 leaves 2 and
    // state 1, 1 leaves 0 and state 0. Counts of 0 and below end at 0 and never go negative.
    for (Case& test : std::vector<Case>{{row(3), 1, 2}, {row(1), 0, 0}, {row(0), 0, 0}, {row(-2), 0, 0}}) {
        LLActivity_9::markClaimed(test.row, true);
        EXPECT_EQ(test.row["state"].asInt(), test.state);
        EXPECT_EQ(test.row["remaintimes"].asInt(), test.left);
    }
    Json::Value once = row(-99);
    // Without a count the row can be claimed once, so it goes straight to state 2.
    LLActivity_9::markClaimed(once, true);
    EXPECT_EQ(once["state"].asInt(), 2);
    Json::Value spending = row(3);
    // With false as the second argument the count doesn't matter: three times left still end in
    // state 2.
    LLActivity_9::markClaimed(spending, false);
    EXPECT_EQ(spending["state"].asInt(), 2);
}

TEST_F(ActivityPages, EveryTierRowTakesTenPointsUnderIt) {
    logIn();
    // A plain row, a choice, a choice with rewards and rewards alone: 180, 210, 360 and 180 high.
    wire.changeNext("eventlist", [](Json::Value& answer) {
        const Json::Value reward = jsonObject({{"tid", 10104}, {"num", 1}});
        const Json::Value rewards = toJson(std::vector<Json::Value>{reward, reward});
        for (Json::Value& entry : answer["event"]) {
            if (entry["type"].asInt() != 60000) continue;
            Json::Value rows(Json::arrayValue);
            for (const Json::Value& given :
                 {Json::Value(Json::objectValue), jsonObject({{"choose", rewards}}),
                  jsonObject({{"normal", rewards}, {"choose", rewards}}), jsonObject({{"normal", rewards}})}) {
                // The eid is worked out before the row is added, so the four rows get 6000001 to
                // 6000004.
                rows.append(
                    jsonObject({{"eid", 6000001 + rows.size()}, {"desc", "充值"}, {"state", 0}, {"reward", given}}));
            }
            entry["content"] = rows;
        }
    });
    openPage(*this, 60000);
    LLScrollView& list = *nodeOf<LLActivity_9>()->list();
    // The cells are measured only when all four exist; a list still being filled would give other
    // heights.
    until([&] { return nodesUnder<LLActivity_9_Cell>(list.getContainer()).size() == 4; });
    // The first number is the content's height, 180 + 210 + 360 + 180 and four gaps of 10, which
    // makes 970. The tops follow: 970, then 970 - 190 = 780, 780 - 220 = 560 and 560 - 370 = 190.
    // The last row ends at 10, above its own gap.
    EXPECT_EQ(contentAndTops(list, nodesUnder<LLActivity_9_Cell>(list.getContainer())),
              (std::vector<float>{970, 970, 780, 560, 190}));
    // The list is 580 wide and reaches up to the description's frame.
    const Rect shown = list.worldBounds();
    EXPECT_NEAR(shown.width, 580, 1);
    EXPECT_NEAR(shown.top(), rectOf("touming_frame.png").y, 1);
}

TEST_F(ActivityPages, EveryExchangeRowTakesTwentyPointsUnderIt) {
    logIn();
    openPage(*this, 45000);
    until("act_2_exchange.png");
    const std::vector<LLActivity_2_Cell*> rows = nodesUnder<LLActivity_2_Cell>(nodeOf<LLActivity_2_new>());
    // Stops the test before rows[0] is used on an empty list, and asks for enough rows to show the
    // gap between them.
    ASSERT_GT(rows.size(), 2u);
    // Each row is 220 high and has 20 under it, the last one too, so a row takes 240 of the
    // content.
    EXPECT_EQ(contentAndTops(rows),
              rowsWithGapAfterEach(std::vector<float>(rows.size(), 220), 20, scrollViewAbove(rows[0])->height()));

    // Its description panel is as high as both texts wrapped at 560 points in size 30, and 20 more, and the list
    // reaches up to 10 points under it, also where it is hidden for want of both texts.
    for (const bool texts : {true, false}) {
        SCOPED_TRACE(texts ? "with texts" : "without");
        if (!texts) {
            wire.changeNext("eventlist", [](Json::Value& answer) {
                for (Json::Value& entry : answer["event"]) {
                    if (entry["type"].asInt() != 45000) continue;
                    entry.removeMember("des");
                    entry.removeMember("duration");
                }
            });
            // The centre is left and opened again, so that the page is built from a list without
            // the two texts. The change was set before, as it touches the next answer only.
            tap("nav_home.png");
            until("home_bg.png");
            openPage(*this, 45000);
            until("act_2_exchange.png");
        }
        const LLJson slice = shownSlice(*this, 45000);
        // The expected height is measured from labels made like the page's own, so it follows the
        // font and the wrapping. Where the texts are missing the same sum is made from empty
        // labels.
        float height = 20;
        for (const char* key : {"des", "duration"})
            height += ui::label(slice[key].toText(), 30).box(560).get()->height();
        Node* page = nodeOf<LLActivity_2_new>();
        // The panel has no name to look for, so it is told by its kind and its width of 600 among
        // the page's direct children.
        const auto panel = std::ranges::find_if(page->children(), [&](const RefPtr<Node>& child) {
            return dynamic_cast<NinePatch*>(child.get()) && child->width() == 600;
        });
        ASSERT_NE(panel, page->children().end());
        EXPECT_EQ((*panel)->height(), height);
        EXPECT_EQ((*panel)->isVisible(), texts);
        const LLScrollView* list = scrollViewAbove(nodesUnder<LLActivity_2_Cell>(page).at(0));
        // Checked in both rounds: a hidden panel keeps its height and still holds the list's upper
        // edge down.
        EXPECT_NEAR(list->worldBounds().top(), (*panel)->worldBounds().y - 10, 0.5);
    }
}

TEST_F(ActivityPages, AChoiceTierWantsAChoiceAndSendsItsPlace) {
    logIn();
    openPage(*this, 60000);
    until("act_9_title.png");
    // The second tier offers a choice only.
    tap(Thing("act_get_btn.png").nth(1));
    shows("大哥,请选择一个奖励物品");
    // The missing choice is caught on the page, before any request goes out.
    EXPECT_EQ(wire.count("receivereward"), 0);
    tap("s_161110.png");
    tap(Thing("act_get_btn.png").nth(1));
    until("获得物品详情");
    EXPECT_EQ(wire.sent("receivereward")["eid"].toInt(), 6000001);
    // The choice goes out as its place in "rewardid", beside the eid that names the tier.
    EXPECT_EQ(wire.sent("receivereward")["rewardid"].toInt(), 1);
    EXPECT_TRUE(player().getShouldReloadEquipCard());
    EXPECT_EQ(shownSlice(*this, 60000)["content"][1]["state"].toInt(), 2);

    // The repeatable tier is claimable again while it has times left.
    tap("common_closebtn.png");
    const int left = shownSlice(*this, 60000)["content"][4]["remaintimes"].toInt();
    // With only one time left the claim would end in state 0, and the check for a tier that can be
    // claimed again would fail.
    ASSERT_GT(left, 1);
    centre(*this).page();
    // The page is asked directly, so the fifth row needn't be scrolled into view to be pressed.
    nodeOf<LLActivity_9>()->requestForReward(6000004, -1, 1, false);
    until("获得物品详情");
    EXPECT_EQ(shownSlice(*this, 60000)["content"][4]["remaintimes"].toInt(), left - 1);
    EXPECT_EQ(shownSlice(*this, 60000)["content"][4]["state"].toInt(), 1);
}

TEST_F(ActivityPages, ASpendingTierNotReachedTakesThePressInSilence) {
    logIn();
    openPage(*this, 90000);
    until("act_13_title.png");
    tap(Thing("act_get_btn.png").nth(0));
    // Gives a request or the recharge screen time to appear, as the two checks below look for
    // something that must not happen.
    wait(0.5);
    EXPECT_EQ(wire.count("receivereward"), 0);
    absent("recharge_title.png");
}

TEST_F(ActivityPages, ARechargeThroughTheChannelBringsTheMonthlyCardWhosePageBuiltAgainOffersTheGoldAgain) {
    logIn();
    openPage(*this, 62000);
    until("yueka_title_30.png");
    tap(Thing("rechargenow_btn.png").nth(0));
    until("recharge_title.png");
    tap(Thing("充 值").nth(1));
    until(Thing("确认支付"));
    tap(Thing("确认支付"));
    // The purchase counts once the role data has been fetched again. Leaving earlier could open
    // the page before the card has arrived.
    until([&] { return wire.count("refreshroledata") == 1; });
    tap("common_closebtn.png");
    // Going home first closes the centre, so the next opening builds the page anew, now with the
    // title of the running card.
    hub().jumpToLayer(kLayerHome);
    openPage(*this, 62000);
    until("yueka_title_50.png");
    EXPECT_EQ(shownSlice(*this, 62000)["state"].toInt(), 1);
    tap("act_get_btn.png");
    shows("成功领取元宝奖励");
    shows("act_geted_btn.png");
    // The claimed button answers with the button sound alone.
    const auto clicks = std::ranges::count(sounds(), "bs_50.mp3");
    tap("act_geted_btn.png");
    wait(0.5);
    EXPECT_EQ(std::ranges::count(sounds(), "bs_50.mp3"), clicks + 1);
    EXPECT_EQ(wire.count("receivereward"), 1);
    // The claim leaves the centre's list as it came: built again from it, the page offers the day's gold again and
    // the server turns the second claim down.
    EXPECT_EQ(shownSlice(*this, 62000)["state"].toInt(), 1);
    showAgain(*this, 62000);
    until("yueka_title_50.png");
    // The page built from the unchanged list takes its state from there and not from the claim
    // just made. A second request can thus leave the page, and the server's answer decides.
    EXPECT_EQ(nodeOf<LLActivity_14>()->state(), 1);
    tap("act_get_btn.png");
    shows("大哥,今天的月卡元宝已经领过了");
    EXPECT_EQ(wire.count("receivereward"), 2);
}

TEST_F(ActivityPages, TheFifthAudienceOpensTheBoxWhoseCardsReloadTheBags) {
    logIn();
    wire.changeNext("eventlist", [](Json::Value& answer) {
        for (Json::Value& entry : answer["event"]) {
            if (entry["type"].asInt() != 50700) continue;
            // Four days attended make the next attendance the fifth. Only the answer is changed,
            // so the server's own count stays as it was.
            entry["content"]["day"] = 4;
            entry["content"]["emperor"] = "天下第一的长名字皇帝陛下";
        }
    });
    openPage(*this, 50700);
    until("act17_visited.png");
    EXPECT_EQ(countOf("act17_visited.png"), 4);
    // A long name ends inside its bar, short of the box.
    EXPECT_LE(rectOf("天下第一的长名字皇帝陛下").right(), rectOf("common_titlebg_opaque.png").right());
    EXPECT_LT(rectOf("天下第一的长名字皇帝陛下").right(), rectOf("act17_boxclose.png").x);
    tap("觐 见");
    shows("觐见成功");
    EXPECT_EQ(countOf("act17_visited.png"), 5);
    // The box goes from 1, ready to open, to 2, opened. The attendance brings it to 1, and only an
    // accepted claim takes it on to 2.
    EXPECT_EQ(shownSlice(*this, 50700)["content"]["boxState"].toInt(), 1);
    shows("act17_boxopen.png");

    // The server counts its own days: one attended so far, so it refuses the box.
    wire.refuseNext("receivereward", 1001, "大哥,连续觐见5天才能开启宝箱");
    tap("act17_boxopen.png");
    shows("大哥,连续觐见5天才能开启宝箱");
    // Replaces the whole answer with a success that carries one card, so the page goes through the
    // opening although the server's own day count is too low.
    wire.changeNext("receivereward", [](Json::Value& answer) {
        answer = jsonObject(
            {{"code", 1000}, {"cards", toJson(std::vector<Json::Value>{jsonObject({{"tid", 10104}, {"num", 1}})})}});
    });
    // Cleared just before, so that the flag found set afterwards comes from the box and not from
    // logging in or attending.
    player().setShouldReloadRoleCard(false);
    // Measured after the attendance and before the box opens: a reload that raised the marks a
    // second time would show as a difference.
    const float raised = rectOf(Thing("act17_visited.png").nth(0)).y;
    tap("act17_boxopen.png");
    until("领取物品详情");
    EXPECT_TRUE(player().getShouldReloadRoleCard());
    EXPECT_EQ(shownSlice(*this, 50700)["content"]["boxState"].toInt(), 2);
    // The box's reload leaves the attended days raised once, where the attendance put them.
    EXPECT_FLOAT_EQ(rectOf(Thing("act17_visited.png").nth(0)).y, raised);
}

TEST_F(ActivityPages, TheCalendarSignsTodayAndKeepsAVipDayOpenBelowItsLevel) {
    // Five days stand in a row and a started row counts as whole: 30 days fill 6 rows, the 31st
    // opens a seventh.
    EXPECT_EQ(LLActivity_18::rowsFor(30), 6);
    EXPECT_EQ(LLActivity_18::rowsFor(31), 7);
    logIn();
    openPage(*this, 64300);
    until("greenCellBg.png");
    // The count's box has its top left 10 in and 62 up in its black frame.
    const Rect frame = rectOf(Thing("common_blackframe.png").near("已经累计签到"));
    // Takes the bounds of the label's node, which are the box that is placed, and not the drawn
    // text's rectangle.
    const Rect count = Thing("已经累计签到").find()->node->worldBounds();
    EXPECT_NEAR(count.x - frame.x, 10, 0.5);
    EXPECT_NEAR(count.top() - frame.y, 62, 0.5);
    tap(Thing("greenCellBg.png"));
    until("获得物品详情");
    EXPECT_EQ(wire.sent("receivereward")["eid"].toInt(), 6430000);
    shows("已经累计签到1次");
    EXPECT_EQ(shownSlice(*this, 64300)["content"][0]["state"].toInt(), 2);
    tap("common_closebtn.png");
    // A day already signed is answered with a message alone.
    tap(Thing("hadSignTick.png"));
    shows("大哥，你已经领取到签到奖励");

    // A VIP-2 day, claimed with a slice of VIP 1, stays claimable.
    Json::Value slice = centre(*this).getJsonValue(64300, centre(*this).selectedIndex());
    slice["vipLv"] = 1;
    slice["content"][1]["state"] = 1;
    slice["content"][1]["vipLv"] = 2;
    centre(*this).setNewJsonValue(slice, 64300, centre(*this).selectedIndex());
    nodeOf<LLActivity_18>()->reload();
    wire.changeNext("receivereward", [](Json::Value& answer) { answer = jsonObject({{"code", 1000}, {"times", 2}}); });
    nodeOf<LLActivity_18>()->requestReward(1);
    // Waits for the new count in the list, which shows that the answer has been worked in. Only
    // then does the unchanged state of the day mean anything.
    until([&] { return shownSlice(*this, 64300)["times"].toInt() == 2; });
    EXPECT_EQ(shownSlice(*this, 64300)["content"][1]["state"].toInt(), 1);
}

TEST_F(ActivityPages, EveryCalendarCountStaysOnItsTile) {
    logIn();
    openPage(*this, 64300);
    until("greenCellBg.png");
    const std::vector<desktop::Shown> shown = desktop::everythingShown();
    int longCounts = 0;
    for (const desktop::Shown& count : shown) {
        if (!count.text.starts_with(':')) continue;
        // The size is in bytes and includes the colon, so 6 stands for five digits, as in
        // ":10000".
        longCounts += count.text.size() >= 6;
        const Point middle = count.rect.center();
        // A count belongs to the tile under its middle. Looking for a tile that holds the whole
        // text would miss just the counts that stick out.
        const auto tile = std::ranges::find_if(shown, [&](const desktop::Shown& tile) {
            return tile.picture.ends_with("CellBg.png") && tile.rect.contains(middle);
        });
        ASSERT_NE(tile, shown.end()) << count.describe();
        EXPECT_GE(count.rect.x, tile->rect.x + 4) << count.describe() << " on " << tile->describe();
        EXPECT_LE(count.rect.right(), tile->rect.right()) << count.describe() << " on " << tile->describe();
    }
    // Short counts would fit anyway, so without a long one the checks above would prove little.
    EXPECT_GT(longCounts, 0) << "The calendar shows no count of five digits";
}

TEST_F(ActivityPages, ThePhoneNumberIsCheckedBeforeItIsBound) {
    const std::string good = "13812345678";
    // The checks run in order: an empty number first, then its form, then the repetition. Two
    // equal but malformed numbers are therefore refused for their form.
    EXPECT_EQ(LLBindPhoneAlert::refusalFor("", ""), "大哥,请输入手机号码");
    // The refused forms are ten digits, a first digit other than 1, and a letter in the eleventh
    // place.
    EXPECT_EQ(LLBindPhoneAlert::refusalFor("1381234567", "1381234567"), "大哥,请输入正确的手机号码");
    EXPECT_EQ(LLBindPhoneAlert::refusalFor("23812345678", "23812345678"), "大哥,请输入正确的手机号码");
    EXPECT_EQ(LLBindPhoneAlert::refusalFor("1381234567a", "1381234567a"), "大哥,请输入正确的手机号码");
    EXPECT_EQ(LLBindPhoneAlert::refusalFor(good, ""), "大哥,两次输入的手机号码不一致");
    EXPECT_EQ(LLBindPhoneAlert::refusalFor(good, "13812345679"), "大哥,两次输入的手机号码不一致");
    // An empty text means that the number is accepted.
    EXPECT_EQ(LLBindPhoneAlert::refusalFor(good, good), "");

    logIn();
    activityState().setShowBindPhone(true);
    openPage(*this, 64000);
    tap("act15_bindbtn.png");
    until("act15_bindphone.png");
    tap("common_closebtn.png");
    // Closing the panel clears the flag, so a request to show it is answered once. The phone is
    // still unbound, hence no recharge button below.
    EXPECT_FALSE(activityState().getShowBindPhone());
    absent("rechargenow_btn.png");

    tap("act15_bindbtn.png");
    until("act15_bindphone.png");
    auto* alert = nodeOf<LLBindPhoneAlert>();
    const Rect panel = alert->frame()->worldBounds();
    const Rect close = rectOf("common_closebtn.png");
    const struct {
        const char* what;
        float shown, expected;
    } places[] = {
        {"the panel is 600 wide", panel.width, 600},
        {"and 540 high", panel.height, 540},
        {"the title's top stands 30 below the panel's", rectOf("act15_bindphone.png").top(), panel.top() - 30},
        {"the close button stands 50 from the right", close.center().x, panel.right() - 50},
        {"and 40 from the top", close.center().y, panel.top() - 40},
    };
    for (const auto& [what, shown, expected] : places) EXPECT_NEAR(shown, expected, 1) << what;
    // Hands the number to the panel directly, past the two input fields, whose check is covered
    // above.
    alert->requestForBind(good);
    until("手机号:");
    EXPECT_EQ(wire.sent("bindphoneno")["phoneNo"].toText(), good);
    shows(good);
    shows("rechargenow_btn.png");
    // The number is written back to the centre's list too, so a page built again from it knows the
    // phone as bound.
    EXPECT_EQ(shownSlice(*this, 64000)["phoneNo"].toText(), good);
    tap("rechargenow_btn.png");
    until("recharge_title.png");
}

TEST_F(ActivityPages, AShakeClaimsOnceAndCoolsDown) {
    // The limit lies between 1 and 1.2 on all three axes. A device lying still measures about 1 on
    // one axis and must not count as shaken.
    EXPECT_TRUE(LLActivity_5::isShake({1.2, 1.2, 1.2}));
    EXPECT_FALSE(LLActivity_5::isShake({1, 1, 1}));
    EXPECT_FALSE(LLActivity_5::isShake({0, 0, 1}));
    EXPECT_EQ(LLActivity_5::formatCoolTime(0), "00: 00: 00");
    // Time below zero is shown as zero, so a late tick can't bring out a negative clock.
    EXPECT_EQ(LLActivity_5::formatCoolTime(-5), "00: 00: 00");
    EXPECT_EQ(LLActivity_5::formatCoolTime(3600), "01: 00: 00");

    logIn();
    LLAccount::Instance()->setAnimationState(kSwitchOff);
    openPage(*this, 50400);
    until("act5_btn.png");
    shake();
    // The second shake comes while the first is being worked on and must not send a claim of its
    // own. The wait of a second below would let such a claim show up.
    shake();
    until("nav_playinfo_bg.png");
    until([&] { return wire.count("receivereward") == 1; });
    wait(1);
    EXPECT_EQ(wire.count("receivereward"), 1);
    EXPECT_FALSE(nodeOf<LLActivity_5>()->canShake());
    // Only the start of the seconds is given, so anything from 50 to 59 matches: shortly after the
    // claim, a cool-down of half an hour has just begun to run.
    shows("00: 29: 5");
    tap("act5_btn.png");
    EXPECT_EQ(wire.count("receivereward"), 1);
}

TEST_F(ActivityPages, TheEndOfAShakeCoolDownIsWrittenAsAFlagThatAPageBuiltAgainReads) {
    logIn();
    openPage(*this, 50400);
    until("act5_btn.png");
    // Set before the page is built again, so that the new page starts inside a cool-down of two
    // seconds. The wait of 3.5 seconds then runs past its end.
    shakeCoolDown().setShakeCD(2);
    showAgain(*this, 50400);
    shows("后可再摇");
    wait(3.5);
    absent("后可再摇");
    const LLJson written = shownSlice(*this, 50400);
    // The type is checked as well as the value: here the state is written as a true boolean, while
    // other pages write numbers into the same field.
    EXPECT_TRUE(written["state"].value().isBool()) << written.write();
    EXPECT_TRUE(written["state"].toBool());
    EXPECT_EQ(written["time"].toInt(), 0);
    showAgain(*this, 50400);
    EXPECT_TRUE(nodeOf<LLActivity_5>()->canShake()) << "ready at once, without waiting for a tick";
    absent("后可再摇");
}

TEST_F(ActivityPages, AWishNeedsAHeroAndRollsToWhatTheServerGave) {
    // The number is looked at before the tid: three pieces give kWishOwnPieces although 1010400 is
    // 10104 * 100. A single piece is told by its tid, and a match with the card makes it the
    // target's.
    EXPECT_EQ(LLActivity_7::rewardKind(LLJson(jsonObject({{"tid", 1010400}, {"num", 3}})), 10104), kWishOwnPieces);
    EXPECT_EQ(LLActivity_7::rewardKind(LLJson(jsonObject({{"tid", 1010400}, {"num", 1}})), 10104), kWishTargetPiece);
    EXPECT_EQ(LLActivity_7::rewardKind(LLJson(jsonObject({{"tid", 1400000}, {"num", 1}})), 10104), kWishOwnPiece);
    // Two whole turns are 4 * pi, so the roll ends at the very angle at which the arrow rests for
    // that reward.
    EXPECT_NEAR(LLWishTreeAniLayer::restingAngle(kWishOwnPieces) + 4 * 3.14159265358979,
                LLWishTreeAniLayer::endAngle(kWishOwnPieces), 1e-9);

    logIn();
    // The pair is kept in the account store, so it is emptied first; a stored hero would open the
    // page with the choice already made.
    LLAccount::Instance()->saveWishCardId(0, 0);
    LLAccount::Instance()->setAnimationState(kSwitchOff);
    openPage(*this, 50500);
    tap("act7_wishrole_btn.png");
    until("选择许愿武将");
    // Confirming with nothing chosen is refused and leaves the selection open, so the same button
    // is pressed again after a choice.
    tap("确 定");
    shows("大哥,请选择许愿武将");
    tap(Thing("选中").nth(0));
    tap("确 定");
    until("act7_btn.png");
    EXPECT_GT(wire.sent("wishinfo")["tid"].toInt(), 0);
    auto* page = nodeOf<LLActivity_7>();
    ASSERT_NE(page->target(), nullptr);
    // The target is stored as the tid of its piece, the card's id times 100, as in 10104 and
    // 1010400.
    EXPECT_EQ(LLAccount::Instance()->getWishCardId().target, page->target()->getCardId() * 100);
    tap("act7_btn.png");
    until("common_closebtn.png");
    EXPECT_EQ(wire.sent("wish")["tid"].toInt(), page->wishHero()->getCardId());
    EXPECT_EQ(shownSlice(*this, 50500)["times"].toInt(), 1);
    tap("common_closebtn.png");
    tap("act7_btn.png");
    // With one wish allowed, the press above is the one too many and gets the hint. With more it
    // is a wish like the first.
    if (page->allowed() == 1) shows("充值成为VIP4每天可多许愿一次哦");
}

TEST_F(ActivityPages, ALostHeroForgetsThePairAndEveryRechargeSeenAddsAWish) {
    logIn();
    // The points are taken away before the page opens, so that it starts from VIP level 0; the
    // check below makes sure of it.
    devServer().edit([](server::Player& player) { player.account.vipPoints = 0; });
    LLAccount::Instance()->saveWishCardId(10104, 1010400);
    openPage(*this, 50500);
    until("act50500_bg.png");
    auto* page = nodeOf<LLActivity_7>();
    ASSERT_EQ(player().getVipLv(), 0);
    const int allowed = page->allowed();

    // Each recharge seen while the page is shown allows one more wish, whatever VIP level it brings.
    player().setVipLv(2);
    notices().post(kNoticeRoleRefreshedAfterRecharge);
    notices().post(kNoticeRoleRefreshedAfterRecharge);
    EXPECT_EQ(page->allowed(), allowed + 2);
    shows(strf("%d / %d", page->used(), allowed + 2));

    // The page has taken its hero from the stored pair, without a selection being opened.
    ASSERT_NE(page->wishHero(), nullptr);
    wire.refuseNext("wish", 1001, "大哥,许愿武将已经不在了,请重新选择");
    tap("act7_btn.png");
    shows("大哥,许愿武将已经不在了,请重新选择");
    // The refusal clears the pair in both places, on the page and in the store. Left in the store,
    // the lost hero would come back with the next page.
    EXPECT_EQ(page->wishHero(), nullptr);
    EXPECT_EQ(LLAccount::Instance()->getWishCardId().source, 0);
    shows("act7_wishrole_btn.png");
}

TEST_F(ActivityPages, TheBetRollsToTheWinAndThePollKeepsToItsOwnRequest) {
    // Five digits with zeros in front. Amounts below zero show as 0, and those with more than five
    // digits as 99999.
    EXPECT_EQ(LLActivity_6::getRewardNumArray(1234), (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(LLActivity_6::getRewardNumArray(0), (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(LLActivity_6::getRewardNumArray(-7), (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(LLActivity_6::getRewardNumArray(123456), (std::array<int, 5>{9, 9, 9, 9, 9}));
    std::deque<std::string> pending;
    Json::Value many(Json::arrayValue);
    for (int record = 0; record < 25; ++record) many.append(std::to_string(record));
    LLActivity_6::addRecords(pending, LLJson(many));
    // The queue keeps the newest 20: of the records 0 to 24 the first five are dropped, so 5
    // stands in front.
    EXPECT_EQ(pending.size(), 20u);
    EXPECT_EQ(pending.front(), "5");

    logIn();
    openPage(*this, 50300);
    until("act6_frame1.png");
    const Rect counter = rectOf("act6_frame1.png");
    const Rect stake = rectOf("act6_btn.png");
    const Rect ticker = rectOf(Thing("act_c9_bg1.png").near("act6_btn.png"));
    const struct {
        const char* what;
        // Distances inside the counter shrink with it: 20 under its centre becomes 16 on screen,
        // and its width 420 becomes 336.
        float shown, expected;
    } places[] = {
        {"the counter is 0.8 of its size on a low window", counter.width, 420 * 0.8f},
        {"and stands 90 above the window's centre", counter.center().y, winSize().height / 2 + 90},
        {"the number frame stands 20 under its centre", rectOf("act6_numframe.png").center().y,
         counter.center().y - 20 * 0.8f},
        {"the ticker's panel is 560 wide", ticker.width, 560},
        {"and reaches from 110 above the bottom", ticker.y, 110},
        {"to the stake button's lower edge", ticker.top(), stake.y},
        {"whose records stand 20 in from its edge", rectOf("财神下注获得").x, ticker.x + 20},
        {"the stake stands on the gold's line", rectOf("下注元宝:").center().y, rectOf("现有元宝:").center().y},
        {"from the window's centre plus 70", rectOf("下注元宝:").x, winSize().width / 2 + 70},
        {"and its button's top 20 under that line", stake.top(), rectOf("下注元宝:").center().y - 20},
    };
    for (const auto& [what, shown, expected] : places) EXPECT_NEAR(shown, expected, 1) << what;
    const int gold = devServer().account().gold;
    // The win is set in the answer alone. The server books its own result, so its gold must stay
    // below what 1234 more would make.
    wire.changeNext("receivereward", [](Json::Value& answer) { answer["reward"] = 1234; });
    tap("act6_btn.png");
    until([&] { return nodeOf<LLActivity_6>()->isRolling(); });
    // The answer has long come by then, yet the digits must still be rolling; the message appears
    // only when they have stopped.
    wait(1.5);
    EXPECT_TRUE(nodeOf<LLActivity_6>()->isRolling());
    until("大哥,本次下注获得1234元宝");
    EXPECT_EQ(nodeOf<LLActivity_6>()->digits(), (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_LT(devServer().account().gold, gold + 1234);
    EXPECT_EQ(shownSlice(*this, 50300)["gold"].toInt(), 50);

    // The poll goes out on its own every ten seconds, and a failed one says so.
    const int polls = wire.count("gamblerecord");
    // Half a second more than the interval, which is room for one poll and not for two.
    wait(10.5);
    EXPECT_EQ(wire.count("gamblerecord"), polls + 1);
    wire.loseNext("gamblerecord");
    // The next poll can be ten seconds away, so the limit is set above that.
    until("大哥,你的网络不给力啊", 12);
}

TEST_F(ActivityPages, ALeavingBetPageTakesItsBlockerAlong) {
    logIn();
    openPage(*this, 50300);
    until("act6_frame1.png");
    tap("act6_btn.png");
    until([&] { return nodeOf<LLActivity_6>()->isRolling(); });
    // The page is taken away in the middle of the roll, while touches are still being held back.
    nodeOf<LLActivity_6>()->removeFromParent();
    // Nothing is left to take the touches: the tabs answer.
    wait(0.5);
    tap("nav_home.png");
    until("home_bg.png");
}

TEST_F(ActivityPages, AnExchangeUsesTheItemsAndWritesBackOnlyItsCount) {
    auto need = drel::create<LLRandCardData>();
    need->setCardType(kCardTypeRandomRole);
    // The wanted card is a pattern: a random role card stands for any role, and its level is a
    // minimum. Level 12 meets 10, level 9 doesn't.
    need->setStar(3);
    need->setLevel(10);
    auto have = drel::create<LLRandCardData>();
    have->setCardType(kCardTypeRole);
    have->setStar(3);
    have->setLevel(12);
    EXPECT_TRUE(LLActivity_2_Cell::fits(*need, *have));
    have->setLevel(9);
    EXPECT_FALSE(LLActivity_2_Cell::fits(*need, *have));

    logIn();
    // The items are set before the page opens, because it starts counting from the holdings that
    // come with the list.
    devServer().edit([](server::Player& player) {
        player.account.items[21024] = 7;
        player.account.items[21025] = 2;
    });
    openPage(*this, 45000);
    until("act_2_exchange.png");
    tap(Thing("act_2_exchange.png").nth(0));
    until("common_closebtn.png");
    // Only items are used up here, so no card ids are sent.
    EXPECT_EQ(wire.sent("weekexchange")["cids"].toText(), "");
    EXPECT_EQ(wire.sent("weekexchange")["eid"].toInt(), 4500000);
    // The exchange costs 5 of the 7, and the server takes them off its own account.
    EXPECT_EQ(devServer().account().items.at(21024), 2);
    tap("common_closebtn.png");
    const LLJson slice = shownSlice(*this, 45000);
    EXPECT_EQ(slice["content"][0]["times"].toInt(), 1);
    // The holdings in the list stay as they came; the page counts from its own.
    for (LLJson item : slice["luggage"]["item"]) {
        if (item["tid"].toInt() == 21024) EXPECT_EQ(item["num"].toInt(), 7);
    }
    // The row needs 5 again and 2 are left: it doesn't fit.
    tap(Thing("act_2_exchange.png").nth(0));
    shows("兑换条件未满足");
}

}  // namespace
}  // namespace drel

namespace drel {
namespace {

TEST_F(ActivityPages, TakenGrainIsOfferedAgainOnThePageBuiltAgainAndTheBetCountsFromItsPagesTime) {
    logIn();
    wire.changeNext("eventlist", [](Json::Value& answer) {
        for (Json::Value& entry : answer["event"]) {
            // 90062 seconds are 1 day, 1 hour, 1 minute and 2 seconds.
            if (entry["type"].asInt() == 50300) entry["content"]["time"] = 90062;
        }
    });
    openPage(*this, 50000);
    until("act50000_bg.png");
    const int food = devServer().account().food;
    tap("act1_btn.png");
    shows("恭喜大哥,得到 50 粮草");
    EXPECT_EQ(devServer().account().food, food + 50);
    // The claim is noted in the shared state and on the page, but not in the centre's list, which
    // the next page is built from.
    EXPECT_TRUE(activityState().getIsGetFood());
    EXPECT_FALSE(nodeOf<LLActivity_1>()->claimable());
    // The centre's list keeps the grain claimable: the page built again offers it, and the server refuses it.
    EXPECT_EQ(shownSlice(*this, 50000)["state"].toInt(), 1);
    showAgain(*this, 50000);
    until("act50000_bg.png");
    EXPECT_TRUE(nodeOf<LLActivity_1>()->claimable());
    tap("act1_btn.png");
    shows("大哥,这顿粮草已经领过了");
    EXPECT_EQ(devServer().account().food, food + 50);

    // Thirty seconds after the list came, the bet's page is built for the first time: it takes one second off the
    // page's "time" at once, whenever the list came, and the background at the next tick.
    wait(30);
    // Looks up the place of the bet's entry, which must be in the list. Choosing it builds the
    // page, and its time starts to run from there.
    centre(*this).iconBtnOnTouched(static_cast<int>(std::distance(
        centre(*this).list().begin(), std::ranges::find_if(centre(*this).list(), [](const Json::Value& entry) {
            return entry["type"].asInt() == 50300;
        }))));
    until("act6_frame1.png");
    // One second is gone at once, 2 to 1, while the thirty seconds spent on the other page aren't
    // taken off.
    EXPECT_EQ(nodeOf<LLActivity_6>()->timeShown(), "1 天 1 小时 1 分钟 1 秒");
    wait(1);
    EXPECT_EQ(nodeOf<LLActivity_6>()->timeShown(), "1 天 1 小时 1 分钟 0 秒");
    background(100);
    EXPECT_EQ(nodeOf<LLActivity_6>()->timeShown(), "1 天 1 小时 1 分钟 0 秒");
    wait(1);
    // 90060 seconds were left. The 100 in the background and the tick itself make it 89959, which
    // is 1 day, 59 minutes and 19 seconds.
    EXPECT_EQ(nodeOf<LLActivity_6>()->timeShown(), "1 天 0 小时 59 分钟 19 秒");
}

// Each page of the centre, drawn in few calls.
TEST_F(ActivityPages, EveryPageDrawsInAtMostTwentyCalls) {
    logIn();
    for (int type : {45000, 50000, 50100, 50200, 50300, 50400, 50500, 50700, 50800, 60000, 62000, 64000, 64300, 72000,
                     90000, 99999}) {
        // Leaves the centre between two types, so that openPage opens it anew and takes up the
        // type just set.
        hub().jumpToLayer(kLayerHome);
        openPage(*this, type);
        wait(1);
        screenshot("draw-calls");
        EXPECT_LE(renderer().counters().drawCalls, 20) << type;
    }
}

// Only the first task of a target moves, and only from the state before.
TEST(GoldTasks, MoveOnOneStateAtATime) {
    ActivityState& state = activityState();
    // The state is shared by the whole program, so the test puts in its own list first. Two tasks
    // have the target 20, to show which of them moves.
    state.setTaskGoldValue(LLJson::parse(R"([{"target": 10, "state": 0}, {"target": 20, "state": 1},
                                             {"target": 20, "state": 0}])"));
    // Gives the states of the three tasks as one digit each. The list isn't reset between calls,
    // so each step starts from what the last one left.
    const auto statesAfter = [&](int target, int step) {
        state.updateTaskGoldValueState(target, step);
        std::string states;
        for (LLJson task : state.getTaskGoldValue()) states += std::to_string(task["state"].toInt());
        return states;
    };
    // From 0 the state can't jump to 2; it has to pass through 1, as the next step does.
    EXPECT_EQ(statesAfter(10, 2), "010");
    EXPECT_EQ(statesAfter(10, 1), "110");
    // The first task with target 20 is already at 1, so nothing moves. The second, still at 0,
    // isn't tried in its place.
    EXPECT_EQ(statesAfter(20, 1), "110");
    EXPECT_EQ(statesAfter(20, 2), "120");
    EXPECT_EQ(statesAfter(10, 3), "120");
    // No task has the target 30, and the list stays as it is.
    EXPECT_EQ(statesAfter(30, 1), "120");
}

}  // namespace
}  // namespace drel
