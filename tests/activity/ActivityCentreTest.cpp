// The activity centre: its strip, the pages of the simple claims, and what a claim writes back.
#include "activity/centre/ActivityState.h"
#include "activity/centre/LLActivityLayer.h"
#include "activity/pages/ClaimListPages.h"
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/LLNavigationLayer.h"
#include "tests/activity/ActivitySteps.h"
#include "tests/support/GameTest.h"
#include "tests/support/Places.h"

namespace drel {
namespace {

using ActivityCentre = GameTest;

// The layer is dereferenced unchecked, so the centre must be on screen when this is called.
LLActivityLayer& centre(Tester& tester) { return *tester.nodeOf<LLActivityLayer>(); }

// Goes through the selected place, as the list holds entries by place and not by type. The list
// must not be empty.
int selectedType(Tester& tester) {
    LLActivityLayer& shown = centre(tester);
    return LLJson(shown.list())[shown.selectedIndex()]["type"].toInt();
}

TEST_F(ActivityCentre, CaptionsAndTheDayOfARound) {
    // From 10000 on the amount is written in 万, ten thousands, and the rest is dropped: 25000
    // becomes 2万, not 2.5万.
    EXPECT_EQ(dayRewardCaption("银币", 9999), "银币\nx9999");
    EXPECT_EQ(dayRewardCaption("银币", 10000), "银币\nx1万");
    EXPECT_EQ(dayRewardCaption("银币", 25000), "银币\nx2万");
    // The day is what remains after whole rounds: 9 in rounds of 7 leaves 2, and 14 leaves 0. A
    // round of 0 days gives 0 instead of a division by zero.
    EXPECT_EQ(LLActivity_4::currentDay(9, 7), 2);
    EXPECT_EQ(LLActivity_4::currentDay(14, 7), 0);
    EXPECT_EQ(LLActivity_4::currentDay(5, 0), 0);
}

TEST_F(ActivityCentre, TheHomeScreensDailyGoldOpensItsPageAndAClaimStaysClaimed) {
    logIn();
    const int gold = devServer().account().gold;
    tap("home_rewardbtn_h.png");
    until("每日登录");
    EXPECT_EQ(selectedType(*this), 50800);
    // The wanted type is back at 0 once the centre has opened on it, so it doesn't steer a later
    // opening.
    EXPECT_EQ(activityState().getFUNCTION_GUIDER_EID(), 0);

    tap(Thing("act_get_btn.png").near("每日登录"));
    until("act_geted_btn.png");
    // The request names the row by its own eid, not by the page's type 50800.
    EXPECT_EQ(wire.sent("receivereward")["eid"].toInt(), 5080000);
    EXPECT_EQ(devServer().account().gold, gold + 20);
    EXPECT_TRUE(player().getShouldReloadRoleCard());

    // Another page and back: the written-back row is still claimed, and a second claim is refused by the server.
    tap("act_icon_50000.png");
    tap("act_icon_50800.png");
    until("act_geted_btn.png");
    // One claim button is left and it belongs to another row; a second one would mean that the
    // claimed row had been offered again.
    EXPECT_EQ(countOf(Thing("act_get_btn.png")), 1);
    EXPECT_EQ(LLJson(centre(*this).getJsonValue(50800, centre(*this).selectedIndex()))[0]["state"].toInt(), 2);
}

// A daily gold row: its ground at the row's origin, the icon 20 in from the ground's lower left corner, the name 30
// above the icon's middle and the gold 30 below it, the note 10 left of the button.
TEST_F(ActivityCentre, ADailyGoldRowStandsItsPartsInTheirPlaces) {
    logIn();
    tap("home_rewardbtn_h.png");
    until("每日登录");
    // The row is reached through its ground: the picture's node is found by the caption beside it,
    // and that node's parent is the row.
    const std::optional<desktop::Shown> ground = Thing("act_c9_bg1.png").near("每日登录").find();
    ASSERT_TRUE(ground);
    const Rect row = ground->node->parent()->worldBounds();
    const Rect icon = rectOf(Thing("s_210010.png").near("每日登录"));
    const Rect button = rectOf(Thing("act_get_btn.png").near("每日登录"));
    // The gold and the note are looked up by the texts in the list's own row, so the expected
    // places don't depend on their wording. Heights grow upwards: 30 above is +30.
    const LLJson first = LLJson(centre(*this).getJsonValue(50800, centre(*this).selectedIndex()))[0];
    expectPlaces({
        {"the ground at the row's left", ground->rect.x, row.x},
        {"the ground at the row's bottom", ground->rect.y, row.y},
        {"the icon 20 in", icon.x, ground->rect.x + 20},
        {"the icon 20 up", icon.y, ground->rect.y + 20},
        {"the name 30 above the icon's middle", rectOf("每日登录").center().y, icon.center().y + 30},
        {"the gold 30 below it", rectOf(first["reward"].toText()).center().y, icon.center().y - 30},
        {"the button level with the icon", button.center().y, icon.center().y},
        {"the note 10 left of the button", rectOf(first["des"].toText()).right(), button.x - 10},
    });
}

TEST_F(ActivityCentre, ARefusedOrLostClaimChangesNoRow) {
    logIn();
    open(kLayerActivity);
    tap("act_icon_50800.png");
    // The refusal holds for the next request only, so it is set before the press. The button must
    // survive it, as the lost claim below presses it again.
    wire.refuseNext("receivereward", 1001, "大哥,今天已经领过了");
    tap(Thing("act_get_btn.png").near("每日登录"));
    shows("大哥,今天已经领过了");
    absent("act_geted_btn.png");
    wire.loseNext("receivereward");
    tap(Thing("act_get_btn.png").near("每日登录"));
    shows("大哥，网络不给力啊");
    absent("act_geted_btn.png");
}

TEST_F(ActivityCentre, LevelGoldOpensAtTheFirstRowNotClaimed) {
    logIn();
    open(kLayerActivity);
    openPage(*this, "act_icon_50100.png");
    until("act50100_bg.png");
    tap(Thing("act_get_btn.png").nth(0));
    shows("恭喜大哥,得到 50 元宝");
    // The first claimed row has lost its claim button, so the first button found is now the second
    // row's, which gives 100.
    tap(Thing("act_get_btn.png").nth(0));
    shows("恭喜大哥,得到 100 元宝");
    // Built again, the page starts from the written-back rows: two claimed rows are scrolled past.
    openPage(*this, "act_icon_99999.png");
    openPage(*this, "act_icon_50100.png", Towards::start);
    until("act50100_bg.png");
    auto* table = nodeOf<LLTableView>();
    // Two rows of 124 put the offset 248 above its smallest value. The upper limit takes over
    // where the list is too short to scroll that far.
    EXPECT_FLOAT_EQ(table->getContentOffset().y,
                    std::min(table->minContainerOffset().y + 2 * 124, table->maxContainerOffset().y));
}

TEST_F(ActivityCentre, TheThirtiethSignOfTheOnlyEntryLeavesTheStripAndThePageAsTheyWere) {
    logIn();
    // The change is set before the centre opens, so that the centre is built from a list with this
    // one entry.
    wire.changeNext("eventlist", [](Json::Value& answer) {
        Json::Value kept(Json::arrayValue);
        for (const Json::Value& entry : answer["event"]) {
            if (entry["type"].asInt() == 50200) kept.append(entry);
        }
        kept[0]["content"]["times"] = 29;
        answer["event"] = kept;
    });
    open(kLayerActivity);
    until("act50200_bg.png");
    shows(Thing("29").exactly());
    // In rounds of seven, 29 signs are four full rounds and one day, so the next to sign is the
    // second day.
    tap(Thing("active_signbtn.png").near("第2天"));
    shows("奖励已发送，请查收");
    // The finished entry leaves the list while its icon and page stay on screen. From here the
    // selected index names no entry, so selectedType() can't be used.
    EXPECT_TRUE(centre(*this).list().empty());
    shows("act50200_bg.png");
    shows("act_icon_50200.png");
    EXPECT_NE(centre(*this).strip(), nullptr);
    EXPECT_NE(centre(*this).page(), nullptr);
}

TEST_F(ActivityCentre, ASignMovesTheCounterAndLocksTheDay) {
    logIn();
    open(kLayerActivity);
    tap("act_icon_50200.png");
    tap(Thing("active_signbtn.png").near("第1天"));
    shows("奖励已发送，请查收");
    shows(Thing("1").exactly());
    EXPECT_EQ(wire.sent("receivereward")["eid"].toInt(), 5020000);
    const LLJson slice(centre(*this).getJsonValue(50200, centre(*this).selectedIndex()));
    // The sign is written back to the entry in both fields: the count rises to 1 and the state
    // falls to 0, which locks the day.
    EXPECT_EQ(slice["times"].toInt(), 1);
    EXPECT_EQ(slice["state"].toInt(), 0);
    EXPECT_TRUE(player().getShouldReloadEquipCard());
}

TEST_F(ActivityCentre, ASwitchNoticeSelectsThePageOnTheCentreAlreadyShown) {
    logIn();
    open(kLayerActivity);
    until("act_icon_50200.png");
    // The notice carries no type, so the wanted one has to be in the state before it is posted.
    // The jump alone returns false, as the centre is already shown.
    activityState().setFUNCTION_GUIDER_EID(50100);
    EXPECT_FALSE(hub().jumpToLayer(kLayerActivity));
    notices().post(kNoticeSwitchActivity);
    until("act50100_bg.png");
    EXPECT_EQ(selectedType(*this), 50100);
}

TEST_F(ActivityCentre, ATypeWithoutAPageKeepsThePageShownAndCreationTakesTheLaterOfTwoMatches) {
    logIn();
    wire.changeNext("eventlist", [](Json::Value& answer) {
        Json::Value unknown;
        unknown["type"] = 12345;
        unknown["eventname"] = "未知";
        answer["event"].append(unknown);
        // The index is written 0u because a plain 0 could also be taken for a null string key. The
        // first entry only initialises the value; the loop replaces it with the grain entry.
        Json::Value grain = answer["event"][0u];
        for (const Json::Value& entry : answer["event"]) {
            if (entry["type"].asInt() == 50000) grain = entry;
        }
        // The copy goes in after the unknown entry, so the list ends with the unknown type and
        // then the second grain entry.
        answer["event"].append(grain);
    });
    warnings.expect("act_icon_12345.png");
    activityState().setFUNCTION_GUIDER_EID(50000);
    open(kLayerActivity);
    until("act50000_bg.png");
    const unsigned last = centre(*this).list().size() - 1;
    EXPECT_EQ(centre(*this).selectedIndex(), last);
    // The place before the last is the unknown type's. The short wait gives a wrong change of page
    // time to show.
    centre(*this).iconBtnOnTouched(static_cast<int>(last - 1));
    wait(0.1);
    shows("act50000_bg.png");
}

}  // namespace
}  // namespace drel
