// Decomposing generals and equipment, with the quick-select dialog and the rare-card confirmation.
#include "cards/choose/LLSmartChooseAlert.h"
#include "cards/choose/LLUseRareCardAlertLayer.h"
#include "cards/decompose/LLCardSellChooseLayer.h"
#include "cards/decompose/LLTemperEquipChooseLayer.h"
#include "core/data/UiText.h"
#include "core/net/Server.h"
#include "core/player/LLPlayerManager.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/Formulas.h"
#include "model/card/LLPackage.h"
#include "tests/cards/SpareCards.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "ui/dialog/LLSmallAlertMgr.h"
#include "ui/layout/Line.h"

namespace drel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the choosers as a player does and reads their state back as card ids. listed and ticked
// need a chooser on screen, and closeRewards needs the reward popup.
class Decompose : public GameTest {
protected:
    void openChooserFrom(const Thing& homeButton) {
        tap(homeButton);
        tap(Thing("分解").exactly());
    }

    // Rows count from 0 in the order of the list. Matching the whole caption keeps the bar's 选中数量:
    // from being taken for a row.
    void tick(int row) { tap(Thing("选中").exactly().nth(row)); }
    void decompose() { tap(Thing("分 解").exactly()); }
    void closeRewards() { nodeOf<LLAlertLayerNew>()->closeBtnOnTouched(); }
    std::vector<int> listed() { return idsOf(nodeOf<MultiCardChooser>()->candidates()); }
    std::vector<int> ticked() { return idsOf(nodeOf<MultiCardChooser>()->selection()); }
};

// On both choosers' bars the count stands 10 after "选中数量:".
TEST_F(Decompose, TheCountStandsTenAfterItsCaption) {
    logInWithSpares(*this, {16004});
    for (const char* home : {"home_rolebtn.png", "home_equipbtn.png"}) {
        openChooserFrom(home);
        until("选中数量:");
        const std::vector<ui::Field*> fields = nodesUnder<ui::Field>(nodeOf<MultiCardChooser>());
        ASSERT_EQ(fields.size(), 1u) << home;
        const Rect caption = fields[0]->caption()->bounds();
        EXPECT_FLOAT_EQ(fields[0]->value()->bounds().x - (caption.x + caption.width), 10) << home;
        open(kLayerHome);
    }
}

// The quick-select dialog's title stands 45 under its top, and its two buttons 100 in from its sides and 60
// above its foot.
TEST_F(Decompose, TheQuickSelectButtonsStandAHundredInAndSixtyUp) {
    logIn();
    LLSmartChooseAlert::create(cardsOf({kSoldier}))->show();
    // The dialog is 430 by 520 and centred, so this is its lower left corner. Measured from it,
    // the title's centre is 475 up and the right button's 330 across.
    const Point foot = winSize().center() - Point(430 / 2.0f, 520 / 2.0f);
    EXPECT_EQ(rectOf("智能选取").center(), foot + Point(430 / 2.0f, 520 - 45));
    EXPECT_EQ(rectOf("选择全部").center(), foot + Point(100, 60));
    EXPECT_EQ(rectOf("确 定").center(), foot + Point(430 - 100, 60));
}

TEST_F(Decompose, QuickSelectPicksByStarInTheOrderOfTicking) {
    logIn();
    // Opens a fresh dialog, makes the taps and returns what was confirmed. ids stays unset unless
    // the callback runs, which tells a closed dialog from one confirmed with an empty choice.
    const auto chosenAfter = [this](std::vector<const char*> taps) {
        std::optional<std::vector<int>> ids;
        const Owner owner;
        auto* alert = LLSmartChooseAlert::create(cardsOf({kMaChao, kGuanPing, kArcher, kSoldier}));
        alert->onConfirm(owner, [&](const CardArray& chosen) { ids = idsOf(chosen); });
        alert->show();
        for (const char* thing : taps) tap(thing);
        return ids;
    };
    // Confirmed untouched, the dialog still picks: the stars of kSoldier and kArcher are ticked
    // from the start.
    EXPECT_EQ(chosenAfter({"确 定"}), (std::vector{kSoldier, kArcher}));
    // A tap toggles a star: 3星 adds kGuanPing behind the two already picked, then 1星 takes
    // kSoldier out.
    EXPECT_EQ(chosenAfter({"3星", "1星", "确 定"}), (std::vector{kArcher, kGuanPing}));
    // Choosing all still leaves kMaChao out, and the rest come in the order they were passed in.
    EXPECT_EQ(chosenAfter({"选择全部", "确 定"}), (std::vector{kGuanPing, kArcher, kSoldier}));
    EXPECT_EQ(chosenAfter({"选择全部", "3星", "确 定"}), (std::vector{kArcher, kSoldier}));
    EXPECT_EQ(chosenAfter({"common_closebtn.png"}), std::nullopt);
}

TEST_F(Decompose, TheConfirmationNamesRareAndAdvancedCardsOnly) {
    logIn();
    // create gives null when no card needs asking about, so a caller must test the result before
    // showing it.
    EXPECT_EQ(LLUseRareCardAlertLayer::create(cardsOf({kSoldier, kArcher, kMerchant})), nullptr);

    const CardArray cards = cardsOf({kSoldier, kArcher, kGuanPing, kMerchant});
    // The rounds show in the names: kSoldier at 2 reads +2, while kGuanPing at 14 reads 神·关平 +1,
    // not +14.
    cards[0]->setRound(2);
    cards[2]->setRound(14);
    emptyScene();
    LLUseRareCardAlertLayer::create(cards)->show();
    EXPECT_EQ(Thing("神·关平 +1").find()->node->color(), palette::kPurple);
    EXPECT_LT(rectOf("神·关平 +1").x, rectOf("蜀军枪兵 +2").x);
    absent("蜀军弩手");
    absent("行商");
}

// The title's top stands 35 under the frame's, the line 280 wide 10 under the title, and the warning's top 30 under
// the line. The names scroll in a view 40 narrower than the warning, centred under it, 10 clear of the warning and of
// the buttons, in two columns from its left edge and its middle.
TEST_F(Decompose, TheRareCardDialogStandsItsPartsWhereTheyBelong) {
    logIn();
    emptyScene();
    LLUseRareCardAlertLayer::create(cardsOf({kGuanPing, kMaChao, kGuanPing}))->show();
    const float frameTop = winSize().height / 2 + 580 / 2.0f;
    const Rect title = rectOf("温馨提示");
    EXPECT_FLOAT_EQ(frameTop - title.top(), 35);
    const Rect line = rectOf("common_cellline.png");
    EXPECT_FLOAT_EQ(line.center().y, title.y - 10);
    EXPECT_FLOAT_EQ(line.width, 280);
    const Rect warning = rectOf("所选武将中");
    EXPECT_FLOAT_EQ(line.center().y - warning.top(), 30);

    const Rect view = nodesUnder<LLScrollView>(nodeOf<LLUseRareCardAlertLayer>())[0]->worldBounds();
    EXPECT_FLOAT_EQ(view.width, warning.width - 40);
    EXPECT_FLOAT_EQ(view.center().x, warning.center().x);
    EXPECT_FLOAT_EQ(warning.y - view.top(), 10);
    // The frame's foot is 580 / 2 = 290 under the middle and the buttons' top 45 + 70 = 115 above
    // that, so 175 under the middle. The view must end 165 under it.
    const float buttonsTop = winSize().height / 2 - 580 / 2.0f + 45 + 70;
    EXPECT_FLOAT_EQ(view.y - buttonsTop, 10);
    EXPECT_FLOAT_EQ(rectOf("马超").x, view.x);
    EXPECT_FLOAT_EQ(rectOf(Thing("关平").nth(0)).x, view.x + view.width / 2);
    EXPECT_FLOAT_EQ(rectOf(Thing("关平").nth(1)).x, view.x);
}

TEST_F(Decompose, EveryPairOfNamesTakesItsHeightAndTenPointsUnderIt) {
    logIn();
    CardArray cards = cardsOf(std::vector<int>(16, kSoldier));
    // A kSoldier that has not advanced goes unnamed, and with nobody to name create gives null, so
    // one round brings all sixteen in.
    for (const auto& card : cards) card->setRound(1);
    emptyScene();
    LLUseRareCardAlertLayer::create(cards)->show();
    LLScrollView* names = nodesUnder<LLScrollView>(nodeOf<LLUseRareCardAlertLayer>())[0];
    std::vector<Node*> lines;
    // Two names side by side share a parent, so taking a parent only when it differs from the last
    // one turns 16 labels into 8 lines.
    for (Label* name : nodesUnder<Label>(names->getContainer())) {
        if (lines.empty() || lines.back() != name->parent()) lines.push_back(name->parent());
    }
    ASSERT_EQ(lines.size(), 8u);
    const float height = lines[0]->height();
    EXPECT_EQ(height, ui::label("蜀军枪兵 +1", 26).get()->height());
    // The gap follows the last line too, so the lines take up 8 * (height + 10), not 8 * height +
    // 70.
    EXPECT_EQ(contentAndTops(*names, lines), rowsWithGapAfterEach(std::vector<float>(8, height), 10, names->height()));
}

TEST_F(Decompose, CommonGeneralsGoAtOnceInTheOrderOfTicking) {
    logInWithSpares(*this, {kSoldier, kArcher, kMerchant, kSoul, kSmallScarecrow});
    const int silver = player().getCopper();
    openChooserFrom("home_rolebtn.png");
    EXPECT_THAT(listed(), ElementsAre(kMerchant, kSoldier, kArcher, kSmallScarecrow));
    // Ids follow the order of the spares, from 2 on: kSoldier 2, kArcher 3, kMerchant 4. kMerchant
    // is ticked already, so rows 2 and 1 add 3 and then 2, giving a count of 3 and the text 4,3,2.
    tick(2);
    tick(1);
    EXPECT_EQ(textOf(Thing("3").exactly().near("选中数量:")), "3");
    decompose();
    EXPECT_EQ(wire.sent("splitcard")["cards"].toText(), "4,3,2");
    EXPECT_EQ(player().getCopper(), silver + 20000 + 1000 + 500);
    shows("21500");
    closeRewards();

    EXPECT_THAT(listed(), ElementsAre(kSmallScarecrow));
    tap("智能选取");
    shows("大哥,暂无可智能选取的武将");
    decompose();
    EXPECT_EQ(wire.count("splitcard"), 1);
    shows("3 / 50");
}

// The generals' chooser tells of a lost answer in the toolkit's words, the equipment's with a full-width comma; both
// keep their lists and selections.
TEST_F(Decompose, EachChooserWordsALostAnswerItsOwnWay) {
    logInWithSpares(*this, {kSoldier, kArcher, 16004, 16002});
    openChooserFrom("home_rolebtn.png");
    tick(0);
    wire.loseNext("splitcard");
    decompose();
    until(Thing(LLTools::getUItextForKey("request_error_msg")).exactly());
    EXPECT_EQ(ticked().size(), 1u);

    open(kLayerHome);
    tap("home_equipbtn.png");
    tap(Thing("分解").exactly());
    // Some equipment is ticked as the chooser opens. The assertion keeps the later comparison from
    // passing on two empty lists.
    const auto chosen = ticked();
    ASSERT_FALSE(chosen.empty());
    wire.loseNext("splitcard");
    decompose();
    until(Thing(kNetworkFailure).exactly());
    EXPECT_EQ(ticked(), chosen);
}

// An advanced general is no common one, whatever his stars: the dialog that asks names him.
TEST_F(Decompose, AnAdvancedTwoStarGeneralAsksFirst) {
    logInWithSpares(*this, {kSoldier});
    openChooserFrom("home_rolebtn.png");
    ASSERT_NE(player().getPackage()->cardByPid(2), nullptr);
    // The chooser is already open when the general advances, so whether to ask must be settled
    // from the card as it is when the button is pressed.
    player().getPackage()->cardByPid(2)->setRound(1);
    tick(0);
    decompose();
    shows("温馨提示");
    shows("蜀军枪兵 +1");
    EXPECT_EQ(wire.count("splitcard"), 0);
    tap("确   认");
    until([&] { return wire.count("splitcard") == 1; });
}

// The first decomposition gains an achievement, whose popup opens with the list of what it gave.
TEST_F(Decompose, TheAchievementGainedStandsClearOfTheRewards) {
    logInWithSpares(*this, {kSoldier});
    openChooserFrom("home_rolebtn.png");
    tick(0);
    decompose();
    shows("获得成就");
    wait(0.1);
    const Rect rewards = nodeOf<LLAlertLayerNew>()->frame()->worldBounds();
    const Rect achievement = rectOf("achieve_show_bg.png");
    EXPECT_TRUE(achievement.intersection(rewards).isEmpty());
    EXPECT_GE(achievement.y, 0);
    EXPECT_LE(achievement.top(), winSize().height);
}

TEST_F(Decompose, QuickSelectKeepsTheMerchantsTickedAndARareGeneralAsksFirst) {
    logInWithSpares(*this, {kSoldier, kGuanPing, kTycoon});
    openChooserFrom("home_rolebtn.png");
    // 1星 is ticked when the dialog opens, so this tap takes kSoldier out, while 3星 brings
    // kGuanPing in. The ticked cards then stand ahead of the rest.
    for (const char* button : {"智能选取", "1星", "3星", "确 定"}) tap(button);
    EXPECT_THAT(listed(), ElementsAre(kGuanPing, kTycoon, kSoldier));
    EXPECT_THAT(ticked(), ElementsAre(kGuanPing, kTycoon));

    decompose();
    tap("取   消");
    EXPECT_EQ(wire.count("splitcard"), 0);
    decompose();
    wire.refuseNext("splitcard", 1001, "不能分解");
    tap("确   认");
    shows("不能分解");
    EXPECT_THAT(ticked(), ElementsAre(kGuanPing, kTycoon));
    EXPECT_NE(player().getPackage()->cardByPid(3), nullptr);
}

TEST_F(Decompose, AnAnswerWithoutCardsStillTakesTheGenerals) {
    logInWithSpares(*this, {kSoldier}, 1);
    openChooserFrom("home_rolebtn.png");
    tick(0);
    decompose();
    // An answer without this field must not stop the client from dropping the general it sent: id
    // 2 still leaves the package.
    wire.changeNext("splitcard", [](Json::Value& answer) { answer.removeMember("cards"); });
    tap("确   认");
    shows("没有可以分解的武将");
    EXPECT_EQ(player().getPackage()->cardByPid(2), nullptr);
}

TEST_F(Decompose, TheEquipmentChooserHandsOnAllThatItGained) {
    logInWithSpares(*this, {16004, 16002, kIronSword, 16005});
    tap("home_equipbtn.png");
    std::map<int, int> gained;
    const Owner owner;
    auto* chooser = LLTemperEquipChooseLayer::create(player().getPackage()->cardByPid(5));
    chooser->setCallFunc(owner, [&](const CardArray& items) {
        // Assigns and does not add, so the check below holds only if the material comes as one
        // item with the whole sum; in parts, the last would overwrite the others.
        for (const LLBaseCardData* item : items) gained[item->getCardId()] = item->getNum();
    });
    hub().pushLayer(chooser);
    EXPECT_THAT(listed(), ElementsAre(kIronSword, 16002, 16004));
    EXPECT_THAT(ticked(), ElementsAre(kIronSword, 16002));
    decompose();
    closeRewards();

    tick(0);
    decompose();
    tap("不 要");
    EXPECT_EQ(wire.count("splitcard"), 1);
    decompose();
    tap(Thing("要").exactly());
    closeRewards();
    EXPECT_THAT(gained, IsEmpty());

    // The list is empty by now, so this press decomposes nothing. It brings the callback, silent
    // until here, the sum of the earlier rounds: 2 + 5 + 15 = 22.
    decompose();
    EXPECT_EQ(gained[kRefineMaterialLow], 2 + 5 + 15);
    EXPECT_EQ(devServer().account().amountOf(kRefineMaterialLow), 2 + 5 + 15);
    shows("1 / 50");
}

TEST_F(Decompose, WornEquipmentAndTheFormationCannotGo) {
    // Done before the login, so the worn sword has id 2 and the spare kSoldier gets 3.
    devServer().edit([](server::Player& player) { player.place(player.addCard(kIronSword), 0); });
    logInWithSpares(*this, {kSoldier});
    openChooserFrom("home_equipbtn.png");
    shows("当前无可分解装备");

    Server server;
    // Id 3 could go by itself. Joined by the formation's general, the worn sword, itself again or
    // an id no card has, it must stay too: one bad id refuses the whole request. An empty list
    // takes nothing either.
    for (const char* cards : {"3,1", "3,2", "3,3", "3,99", ""}) {
        server.call("splitcard", {{"cards", cards}});
        driver.settle();
        EXPECT_EQ(devServer().account().cards.size(), 3u) << cards;
    }
}

TEST_F(Decompose, TheBagFullPromptsLeadToTheChoosers) {
    logInWithSpares(*this, {kSoldier, 16004});
    LLSmallAlertMgr prompts;
    prompts.showRoleBagFullAlert();
    tap("分解武将");
    EXPECT_THAT(listed(), ElementsAre(kSoldier));
    decompose();

    prompts.showEquipBagFullAlert();
    tap("分解装备");
    EXPECT_THAT(listed(), ElementsAre(16004));
    decompose();
    // With nothing ticked the button leaves the chooser, which brings the home screen back.
    shows("home_rolebtn.png");
}

}  // namespace
}  // namespace drel
