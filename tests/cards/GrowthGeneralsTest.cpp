// Levelling generals by sacrifice, the sacrifice picker, advancement and crowning, against the dev server.
#include "battle/result/LLBattleLoseLayer.h"
#include "cards/choose/MultiCardChooser.h"
#include "cards/growth/general/LLCardUseChooseLayer.h"
#include "cards/growth/general/LLRoleNirvanaLayer.h"
#include "cards/growth/general/LLRoleUpLevelLayer.h"
#include "core/data/UiText.h"
#include "core/net/LLRequest.h"
#include "core/net/Server.h"
#include "desktop/headless/OffscreenSurface.h"
#include "hub/LLNavigationLayer.h"
#include "tests/cards/GrowthFlows.h"
#include "tests/support/GameTest.h"
#include "tests/support/Places.h"
#include "ui/layout/Design.h"

namespace drel {
namespace {

using ::testing::ElementsAre;

// Reaches the levelling screen through the camp and reads the layers on stage. Levelling uses the
// starter general, whose package id is 1; advancing and crowning seat one of their own with
// seatGeneral before the login.
class GrowthGenerals : public GameTest {
protected:
    void openLevelling() {
        tap("nav_camp.png");
        tap("升 级");
    }
    // Looked up at each call, so it must not be used before openLevelling or after the screen is
    // left.
    LLRoleUpLevelLayer& levelling() { return *nodeOf<LLRoleUpLevelLayer>(); }
    std::vector<int> ticked() { return idsOf(nodeOf<MultiCardChooser>()->selection()); }

    // A general of that round in the first seat, in place of the starter.
    void seatGeneral(int id, int round, const server::Rewards& goods = {}) {
        // Level and silver are set high enough to pay for an advancement, which leaves the card
        // and the goods to decide the outcome.
        devServer().edit([=](server::Player& player) {
            player.setLevel(60);
            player.account.silver = 1'000'000;
            player.place(player.addCard(id, 30, round), 0);
            player.grant(goods);
        });
    }
};

TEST_F(GrowthGenerals, LevellingGivesTheGeneralWhatThePreviewShowedAndTheNextFightUsesIt) {
    logInWithSpares(*this, {kSoldier, kArcher, kSmallScarecrow, kScarecrow, kGuanPing, kMerchant});
    const int attackBefore = firstUnitAttack(*this).second;
    openLevelling();
    tap("自动添加");
    // Neither the order given nor the whole bag: the three-star general and the merchant are left
    // out.
    EXPECT_THAT(idsOf(levelling().offerings()), ElementsAre(kSoldier, kSmallScarecrow, kArcher, kScarecrow));
    const growth::LevelUpPreview preview = levelling().preview();
    // The step up from level n takes 200 times n, so levels 1 to 9 take 7200. The four are worth
    // 7700 together, which leaves 500 of the 1800 to level 10, and each costs 100 silver.
    EXPECT_EQ(std::tuple(preview.level, int(preview.expAfter), int(preview.silverCost)), std::tuple(9, 500, 400));
    shows("500/1800");

    tap("升 级");
    EXPECT_EQ(wire.sent("cardgrade")["target"].toInt(), 1);
    // Package ids in the order of the slots. The small scarecrow was the third spare given, so its
    // 4 comes before the archer's 3.
    EXPECT_EQ(wire.sent("cardgrade")["cards"].toText(), "2,4,3,5");
    // The client's card and the server's must both land on what was previewed; the three are
    // worked out in different places.
    EXPECT_EQ(std::tuple(bagCard(1)->getLevel(), bagCard(1)->getExp()), std::tuple(9, 500));
    EXPECT_EQ(std::tuple(serverCard(*this, 1).level, serverCard(*this, 1).exp), std::tuple(9, 500));
    EXPECT_EQ(bagCard(2), nullptr);
    EXPECT_EQ(player().getCopper(), devServer().account().silver);
    // The generals in the slots no longer exist, so the slots have to be emptied with them.
    EXPECT_THAT(levelling().offerings(), ::testing::IsEmpty());

    const auto [serverAttack, clientAttack] = firstUnitAttack(*this);
    EXPECT_EQ(serverAttack, clientAttack);
    EXPECT_GT(clientAttack, attackBefore);
    relaunch();
    logIn(Profile::pastGuide);
    // After a new start the figures come from the server's store, not from the preview.
    EXPECT_EQ(std::tuple(bagCard(1)->getLevel(), bagCard(1)->getExp()), std::tuple(9, 500));
}

TEST_F(GrowthGenerals, ARefusedOrLostLevelUpChangesNothing) {
    logInWithSpares(*this, {kSoldier, kArcher});
    openLevelling();
    tap("自动添加");
    const int silver = player().getCopper();
    // A lost answer and a refusal are tried in turn on the same offerings. The second tap works
    // without adding them again, which already shows that the first left them in place.
    wire.loseNext("cardgrade");
    tap("升 级");
    shows(kNetworkFailure);
    wire.refuseNext("cardgrade", 1001, "大哥,不能升级");
    tap("升 级");
    shows("大哥,不能升级");
    // Read from the client alone: with the answer lost, the server may have gone on by itself.
    EXPECT_EQ(std::tuple(bagCard(1)->getLevel(), bagCard(1)->getExp(), player().getCopper()), std::tuple(1, 0, silver));
    EXPECT_EQ(levelling().offerings().size(), 2u);
    EXPECT_NE(bagCard(2), nullptr);
}

TEST_F(GrowthGenerals, TheScreenRefusesWhatTheGeneralOrTheSilverCannotTake) {
    devServer().edit([](server::Player& player) { player.account.silver = 0; });
    logInWithSpares(*this, {kSoldier});
    openLevelling();
    tap("自动添加");
    // Every general offered adds to the price, so with no silver the automatic choice ends before
    // its first.
    EXPECT_THAT(levelling().offerings(), ::testing::IsEmpty()) << "no silver for even one, and no toast";
    tap("升 级");
    shows("大哥,请先选择献祭武将");

    tap("nav_home.png");
    // Opened through the hub with no general handed over, the screen asks for one and offers no
    // automatic choice.
    open(kLayerRoleUpLevel);
    shows("选择升级武将");
    absent("自动添加");
}

// An empty slot is a framed socket of warm wood, not a black square: its field between the arms of the "+" is lit.
TEST_F(GrowthGenerals, AnEmptySlotIsALitFieldInAFrame) {
    logIn();
    openLevelling();
    const Rect slot = rectOf(Thing("item_cell2.png"));
    // Colours are judged from the drawn picture, as the node's place and size would be the same
    // for a black square.
    const Snapshot shot = pixels();
    int sum = 0;
    int count = 0;
    // A square in one corner, from 20 to 40 % of each side, which keeps off both the frame and the
    // arms of the "+".
    for (float fx = 0.2f; fx < 0.4f; fx += 0.02f) {
        for (float fy = 0.2f; fy < 0.4f; fy += 0.02f) {
            const Color pixel =
                shot.at(static_cast<int>(slot.x + slot.width * fx), static_cast<int>(slot.y + slot.height * fy));
            sum += pixel.r + pixel.g + pixel.b;
            // Counted as it goes, since steps of 0.02 in floats may give one sample more or less
            // than expected.
            ++count;
        }
    }
    // The sum is of three channels, so 120 asks for an average of 40 out of 255 in each.
    EXPECT_GT(sum / count, 120) << "the slot's field is too dark to read as a slot";
}

TEST_F(GrowthGenerals, TheLevellingRowsStandOnTheirLines) {
    logIn();
    openLevelling();
    const Size window = winSize();
    // The left edge of the design's own area, from which the rows are measured.
    const float left = pointWithPlank(0, 0).x;
    const Rect lv = rectOf("lv.png");
    const Rect topSlot = rectOf(Thing("item_cell2.png").nth(0));
    expectPlaces(
        {
            {"the target's slots about 57 % up: the top one", topSlot.center().y, window.height * 0.57f + 110 + 25},
            {"\"lv.png\" from 90 in", lv.x, left + 90},
            {"\"lv.png\" standing on 33 % of the height", lv.y, window.height * 0.33f},
            {"\"经验:\" from 320 in", rectOf("经验:").x, left + 320},
            {"\"经验:\" on the level's line", rectOf("经验:").y, window.height * 0.33f},
            {"\"银币消耗:\" 40 under \"lv.png\"", rectOf("银币消耗:").y, lv.y - 40},
            {"attack 40 under the silver", rectOf("atk_icon.png").y, lv.y - 80},
            {"defence 260 right of \"lv.png\"", rectOf("def_icon.png").x, lv.x + 260},
        },
        2);  // "lv.png" stands centred in its row, 1.5 above the bottom of the taller figures beside it
}

// Each its title's size, and its close button's right edge that far in from the bar's, at that part of its height.
TEST_F(GrowthGenerals, EachGrowthScreenHasItsTitleSizeAndItsClosePlace) {
    logIn();
    struct Screen {
        LLLayerType type;
        const char* title;
        float size;
        float closeIn;
        float closeHeight;
    };
    const Screen screens[] = {{kLayerRoleUpLevel, "武将升级", 30, 10, 0.5f},
                              {kLayerRoleNirvana, "武将进阶", 30, 10, 0.5f},
                              {kLayerEquipUpLevel, "装备升级", 30, 15, 0.55f},
                              {kLayerTemperEquip, "装备淬炼", 34, 15, 0.55f}};
    for (const Screen& screen : screens) {
        open(screen.type);
        // Waits for the title, so that the lookup after it has something to find.
        until(Thing(screen.title).exactly());
        // A lookup gives a plain node, and the font size can be asked of a label only.
        const auto* label = dynamic_cast<const Label*>(Thing(screen.title).exactly().find()->node);
        ASSERT_NE(label, nullptr) << screen.title;
        EXPECT_EQ(label->fontSize(), screen.size) << screen.title;
        const Rect bar = rectOf("common_topbar.png");
        const Rect close = rectOf("common_closebtn.png");
        EXPECT_NEAR(bar.right() - close.right(), screen.closeIn, 0.5) << screen.title;
        // 0.5 is the bar's middle, and 0.55 a little above it.
        EXPECT_NEAR(close.center().y, bar.y + bar.height * screen.closeHeight, 0.5) << screen.title;
    }
}

TEST_F(GrowthGenerals, ThePickerPreselectsFodderAndAsksBeforeARareGeneralGoes) {
    logInWithSpares(*this, {kGuanPing, kSoldier, kScarecrow, kMerchant, kSoul});
    openLevelling();
    tap(Thing("+").exactly());
    // Not the order of the bag, where Guan Ping came first; the soul is no candidate for levelling
    // at all.
    EXPECT_THAT(idsOf(nodeOf<MultiCardChooser>()->candidates()),
                ElementsAre(kScarecrow, kSoldier, kGuanPing, kMerchant));
    EXPECT_THAT(ticked(), ElementsAre(kScarecrow, kSoldier));
    // The experience offered starts where its picture ends.
    const auto& parts = nodeOf<LLCardMixCell>()->children();
    // Checked before the index below, as 2 taken from a smaller unsigned size would wrap round to
    // a huge one.
    ASSERT_GE(parts.size(), 2u);
    // The cell adds the picture last but one and its figure last, so a part added after them would
    // break this lookup.
    const Node* exp = parts[parts.size() - 2].get();
    ASSERT_NE(dynamic_cast<const Sprite*>(exp), nullptr);
    EXPECT_FLOAT_EQ(parts.back()->bounds().x, exp->bounds().right());
    // The third row is Guan Ping, the first candidate that was not ticked beforehand.
    tap(Thing("选中").exactly().nth(2));
    tap(Thing("确 定").exactly());
    tap("不 要");
    // Saying no goes back to the picker with the choice as it was, so the same button can ask
    // again.
    EXPECT_THAT(ticked(), ElementsAre(kScarecrow, kSoldier, kGuanPing));
    tap(Thing("确 定").exactly());
    tap(Thing("要").exactly());
    EXPECT_THAT(idsOf(levelling().offerings()), ElementsAre(kScarecrow, kSoldier, kGuanPing));
    shows("1000/1600");  // 5000 + 400 + 1200 from level 1 are level 8 and 1000 towards level 9
}

TEST_F(GrowthGenerals, ThePickerAsksForAStaleBagItselfAndALostAnswerLeavesItWithoutRows) {
    logInWithSpares(*this, {kSoldier});
    openLevelling();
    const int asked = wire.count("bag");
    // Marks the generals as out of date, which makes the picker ask for the bag instead of using
    // what the login loaded.
    player().setShouldReloadRoleCard(true);
    wire.loseNext("bag");
    hub().pushLayer(LLCardUseChooseLayer::create());
    until("大哥你的网络不给力啊");
    EXPECT_EQ(wire.count("bag"), asked + 1) << "outside the guide, once";
    EXPECT_TRUE(nodeOf<MultiCardChooser>()->candidates().empty());
    // The picker sets the timeout on the request that the whole client shares, so it stays after
    // the answer is lost.
    EXPECT_EQ(LLRequest::shareRequest()->getTimeoutForConnect(), 5) << "and the shared request keeps it";

    hub().popLayer();
    // A lost answer leaves the mark in place, so a new picker asks once more and this time gets
    // its row.
    hub().pushLayer(LLCardUseChooseLayer::create());
    until([&] { return !nodeOf<MultiCardChooser>()->candidates().empty(); });
    EXPECT_EQ(wire.count("bag"), asked + 2);
    EXPECT_THAT(idsOf(nodeOf<MultiCardChooser>()->candidates()), ElementsAre(kSoldier));
}

TEST_F(GrowthGenerals, ThePickerTakesSixAtMost) {
    // Seven spares for six places, the last of them under a name of its own so that its row can be
    // told apart.
    logInWithSpares(*this, {kSoldier, kSoldier, kSoldier, kSoldier, kSoldier, kSoldier, 11901});
    openLevelling();
    tap(Thing("+").exactly());
    EXPECT_EQ(ticked().size(), 6u);
    scrollTo("魏军盾卫", pointWithPlank(320, 300), pointWithPlank(320, 600));
    // Lets the list come to rest, or the tap would go to where the row was.
    wait(1);
    tap(Thing("选中").exactly().near("魏军盾卫"));
    shows("只能选择6个武将");
    // Over the limit the new tick is turned down; it does not push out an earlier one.
    EXPECT_EQ(ticked().size(), 6u);
}

TEST_F(GrowthGenerals, AdvancingTakesACopyAndSilverAndTheRoundGoesToTheServerAndTheFight) {
    seatGeneral(kGuanPing, 0);
    logInWithSpares(*this, {kGuanPing, kSoul});
    // Measured with the general already seated at round 0, so that the gain comes from the round
    // alone.
    const int attackBefore = firstUnitAttack(*this).second;
    tap("nav_camp.png");
    tap("进 阶");
    // Of the two possible offerings, the copy is put forward before the soul.
    shows("关平 Lv1");
    const int silver = player().getCopper();
    tap("进 阶");
    // Two cards have the same name here, so their parts are taken from the request.
    const int target = wire.sent("nirvana")["target"].toInt();
    const int used = wire.sent("nirvana")["oblation"].toInt();
    EXPECT_EQ(bagCard(target)->getRound(), 1);
    EXPECT_EQ(serverCard(*this, target).round, 1);
    EXPECT_EQ(bagCard(used), nullptr);
    EXPECT_EQ(player().getCopper(), silver - 10799);
    EXPECT_EQ(devServer().account().silver, silver - 10799);
    // With the copy used up, the soul moves into its place for the next round.
    shows("三星将魂 Lv1");

    const auto [serverAttack, clientAttack] = firstUnitAttack(*this);
    EXPECT_EQ(serverAttack, clientAttack);
    EXPECT_GT(clientAttack, attackBefore);
    relaunch();
    logIn(Profile::pastGuide);
    EXPECT_EQ(bagCard(target)->getRound(), 1);
}

TEST_F(GrowthGenerals, ALostAdvancementIsToldInTheToolkitsWordsAndKeepsTheOffering) {
    seatGeneral(kGuanPing, 0);
    logInWithSpares(*this, {kGuanPing, kSoul});
    tap("nav_camp.png");
    tap("进 阶");
    shows("关平 Lv1");
    wire.loseNext("nirvana");
    tap("进 阶");
    until(Thing(LLTools::getUItextForKey("request_error_msg")).exactly());
    // The request is on record although its answer was lost, so it still tells which cards were
    // meant.
    const int target = wire.sent("nirvana")["target"].toInt();
    EXPECT_EQ(bagCard(target)->getRound(), 0);
    EXPECT_NE(bagCard(wire.sent("nirvana")["oblation"].toInt()), nullptr);
}

TEST_F(GrowthGenerals, TheAdvancementScreensOfferingAndStatsStandWhereTheyShould) {
    seatGeneral(kGuanPing, 0);
    logInWithSpares(*this, {kGuanPing});
    tap("nav_camp.png");
    tap("进 阶");
    const Rect name = rectOf("关平 Lv1");
    const Rect hint = rectOf("点击切换祭品");
    // Found by the hint under it, as the same frame may surround other icons on the screen.
    const Rect offering = rectOf(Thing("iconframe_3.png").near("点击切换祭品"));
    const Rect attack = rectOf("atk_icon.png");
    expectPlaces({
        {"the offering at 0.6 of its 200", offering.width, 120},
        {"its name 14 under its icon", name.top(), offering.y - 14},
        {"the hint 26 under the name", hint.top(), name.y - 26},
        {"the attack 10 right of its icon", rectOf(Thing("385").exactly().near("atk_icon.png")).x, attack.right() + 10},
    });
    // The price is one text, caption and figure in the value colour.
    EXPECT_EQ(Thing("银币:").exactly().find()->node->color(), palette::kValue);
}

TEST_F(GrowthGenerals, CrowningTakesTheItemsAndLeavesTheOthers) {
    // The crowning takes 2 of 21059 and one is given, so this single item holds it back.
    seatGeneral(kGuanPing, 12, {{21057, 5}, {21058, 5}, {21059, 1}, {21060, 4}, {21061, 3}});
    logIn(Profile::pastGuide);
    tap("nav_camp.png");
    tap("进 阶");
    tap("封 神");
    shows("大哥,条件不足");
    // The missing item is noticed by the client, and nothing is sent.
    EXPECT_EQ(wire.count("cardcrowned"), 0);

    // Changes the server's account while the client is running. The screen is closed and opened
    // again below so that it loads the new amount.
    devServer().edit([](server::Player& player) { player.grant(server::Reward{21059, 1}); });
    tap("common_closebtn.png");
    tap("进 阶");
    tap("封 神");
    const LLRoleNirvanaLayer& screen = *nodeOf<LLRoleNirvanaLayer>();
    EXPECT_EQ(screen.target()->getRound(), 13);
    EXPECT_EQ(screen.target()->getCardName(), "神·关平");
    std::map<int, int> held;
    // Gathered by id, so the order of the list does not matter. An item left in it with an amount
    // of 0 would still make the maps differ, so those used up must be gone.
    for (const LLBaseCardData* item : screen.heldItems()) held[item->getCardId()] = item->getNum();
    EXPECT_EQ(held, (std::map<int, int>{{21060, 4}, {21061, 1}}));
    // 3 less the 2 spent, while the four of 21060 are not touched.
    EXPECT_EQ(devServer().account().amountOf(21061), 1);
    EXPECT_EQ(devServer().account().amountOf(21057), 0);
    shows("3星转生卡");
}

TEST_F(GrowthGenerals, TheLoseScreenLeadsToBothLevellingScreens) {
    logIn(Profile::pastGuide);
    for (const auto& [button, title] :
         {std::pair("rolelevelup.png", "武将升级"), std::pair("equiplevelup.png", "装备升级")}) {
        // Built afresh for each button, since the tap before led away from it; the battle's answer
        // is the bare code of a success.
        show(LLBattleLoseLayer::create(kBattleTypeTask, kSceneInitSubTask, LLJson::parse(R"({"code":1000})")));
        tap(button);
        until(title);
    }
}

}  // namespace
}  // namespace drel
