/*
 * Checks how cards are drawn and how the small prompts about bags, food and equipment behave.
 * UiCards loads the card data and reloads one view with card after card, since what is left from
 * the card before is the main risk. UiPrompts logs in first, because its prompts read the player
 * and send requests; the tests set the player's state, agree to a prompt, then compare the message
 * shown, the request on the wire and the callbacks run.
 */
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "model/card/Cards.h"
#include "model/card/LLCamp.h"
#include "model/card/LLPackage.h"
#include "tests/ui/UiTest.h"
#include "ui/HubLink.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLCardSprite.h"
#include "ui/card/LLUseItemRetAlertLayer.h"
#include "ui/dialog/LLSmallAlertMgr.h"

namespace drel {
namespace {

constexpr int kGuanYu = 10000;
constexpr int kArmour = 17000;
constexpr int kGold = 21001;

class UiCards : public UiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LLCardDataFactory::Instance()->loadCardJsonDB());
        emptyScene();
    }
};

TEST_F(UiCards, AnIconIsDressedAnewForEachCard) {
    LLCardIconSprite* icon = show(ui::cardIcon(kGuanYu).at(300, 300).get());
    shows("iconframe_5.png");
    EXPECT_TRUE(icon->getJonbIconSp());

    // Reloading the same piece twice must leave one cover, not a second laid over the first.
    for (int twice = 0; twice < 2; ++twice) icon->reload(makeCard(kGuanYu * kPieceIdFactor));
    EXPECT_EQ(countOf("piece_cover.png"), 1);
    EXPECT_TRUE(icon->getJonbIconSp());

    icon->reload(makeCard(kArmour));
    absent("piece_cover.png");
    EXPECT_FALSE(icon->getJonbIconSp());

    icon->reload(makeCard(kGold));
    EXPECT_EQ(icon->shownPicture(), makeCard(kGold)->getIconName());
    EXPECT_TRUE(icon->children().empty());
}

TEST_F(UiCards, AFaceShowsTheFormationsTotalsOnlyForItsOwnGeneral) {
    logIn();
    emptyScene();
    LLCamp* camp = player().getCamp();
    camp->setGodAnimal(GodAnimal::atk, {.level = 10});
    LLRoleCardData* leader = camp->roleAtIndex(0);
    LLRoleSpriteCard* face = show(ui::put(LLRoleSpriteCard::create()).at(320, 480).get());
    // The total is taken from the formation, whose god animal raises attack, so it differs from
    // the leader's own value. It is matched exactly, since a short number could also be found
    // inside a longer text.
    const Thing total = Thing(strf("%d", camp->totalAtkOfUnit(0))).exactly();

    face->reload(leader, camp);
    shows(total);
    face->reload(leader);
    absent(total);
    shows(Thing(strf("%d", leader->getAtk())).exactly());

    auto* general = makeCard<LLRoleCardData>(kGuanYu);
    general->setRound(3);
    general->setLevel(general->getMaxLevel());
    face->reload(general, camp);
    shows("+3");
    shows("--/--");
    // The plate starts 7 short of the flag's right edge and 5 below its top, and the name 5 right of the flag (12 into
    // the plate, clear of the flag over it); the round follows the name 3 points on.
    const Rect plate = rectOf("card_name.png");
    const Rect flag = rectOf("flag.png");
    const Rect name = rectOf("关羽");
    EXPECT_NEAR(name.x, flag.right() + 5, 1);
    EXPECT_NEAR(plate.x, flag.right() - 7, 1);
    EXPECT_NEAR(plate.top(), flag.top() - 5, 1);
    EXPECT_NEAR(rectOf("+3").x, name.right() + 3, 1);
    EXPECT_EQ(countOf("star.png"), 5);

    face->reload(nullptr);
    absent("关羽");
    absent("star.png");
    shows("+3");  // the round label stays as it was
    EXPECT_FALSE(face->getCardData());

    std::optional<CardEntry> damaged = LLCardDataFactory::Instance()->getCardInfoById(kGuanYu);
    ASSERT_TRUE(damaged);
    // The entry is a copy, so the absurd star count does not reach the loaded card data. The face
    // must cap its row at 10 stars instead of creating two thousand million.
    damaged->star = 2'000'000'000;
    face->reload(LLCardDataFactory::Instance()->getCardData(*damaged));
    EXPECT_EQ(countOf("star.png"), 10);
}

TEST_F(UiCards, TheRewardListShowsCardsAndPacksAndLetsTheGuideGoOn) {
    int guideRuns = 0;
    ui::hubLink().runGuide = [&] { ++guideRuns; };
    // Five entries give three rows: the gold, whose id comes as text, the pack, and one framed
    // placeholder. The other two leave no row and must not stop the list.
    ui::showRewards(LLJson::parse(R"([{"tid": "21001", "num": 3}, {"num": 1}, 7,
        {"spreeid": 5, "name": "新手礼包", "icon": 987654, "content": []}, {"tid": 0, "num": 1}])"));
    EXPECT_EQ(countOf("获得物品:"), 3);
    EXPECT_EQ(countOf("iconframe_1.png"), 1) << "only the placeholder is framed";
    shows("元宝");
    shows(Thing("3").exactly());
    shows("新手礼包");
    tap("common_closebtn.png");
    absent("获得物品详情");
    EXPECT_EQ(guideRuns, 1);
}

class UiPrompts : public UiTest {
protected:
    void SetUp() override {
        logIn();
        emptyScene();
    }

    // The match must be exact because the questions contain the same character, as in "是否要花费".
    void agree() { tap(Thing("要").exactly()); }

    LLSmallAlertMgr prompts;
};

TEST_F(UiPrompts, EnlargesTheBagForFiftyGold) {
    int refreshes = 0;
    prompts.onBagEnlarged([&] { ++refreshes; });
    // One gold short of the price of 50: the refusal comes from the client, so no request goes
    // out.
    player().setGold(49);
    prompts.showRoleBagFullAlert();
    tap("扩展背包");
    agree();
    shows("大哥，元宝不足，请充值后继续操作");
    EXPECT_EQ(wire.count("buybagcapacity"), 0);

    const int capacity = player().getPackage()->getEquipCapacity();
    player().setGold(50);
    prompts.showEquipBagEnlargeAlert();
    agree();
    EXPECT_EQ(wire.sent("buybagcapacity")["type"].toInt(), 2);
    shows(LLTools::getUItextForKey("enlarge_equippac_success"));
    EXPECT_GT(player().getPackage()->getEquipCapacity(), capacity);

    // A refusal shows the server's own words, and the refresh callback stays at the one run from
    // the successful purchase.
    wire.refuseNext("buybagcapacity", 1003, "已达上限");
    prompts.showRoleBagEnlargeAlert();
    agree();
    shows("已达上限");
    EXPECT_EQ(refreshes, 1);

    // The refusal's bar has to be gone first, so that the next message is seen on its own.
    untilGone("alertbar_bg.png");
    wire.loseNext("buybagcapacity");
    prompts.showRoleBagEnlargeAlert();
    agree();
    shows(Thing("大哥，你的网络不给力啊").exactly());
    EXPECT_EQ(refreshes, 1);
}

TEST_F(UiPrompts, BuysFoodWhilePurchasesAreLeft) {
    // The food is used up on the server, so that there is something to restore. The purchases left
    // are read before the prompt opens, because agreeing lowers them by one.
    devServer().edit([](server::Player& hungry) { hungry.chargeFood(60); });
    const int purchases = player().getBuyFoodTimes();
    prompts.showBuyFoodAlert();
    until(strf("还有%d次购买粮草的机会,是否要花费%d元宝", purchases, player().getGoldOfBuyFood()));
    agree();
    shows("大哥,粮草已经恢复完毕");
    EXPECT_EQ(player().getBuyFoodTimes(), purchases - 1);

    player().setBuyFoodTimes(0);
    prompts.showBuyFoodAlert();
    shows("今日购买粮草次数已经用完");
    absent("温馨提示");
}

TEST_F(UiPrompts, OffersTheSpareEquipmentWithTheFewestStarsFirst) {
    CardArray offered;
    // The cards are copied into offered, as the list is needed again after the callback has
    // returned, to empty the package of them.
    ui::hubLink().chooseEquipToDecompose = [&](const CardArray& cards) { offered = cards; };
    prompts.showEquipBagFullAlert();
    tap("分解装备");
    ASSERT_FALSE(offered.empty());
    EXPECT_TRUE(std::ranges::none_of(offered, &LLBaseCardData::isInCamp));
    EXPECT_TRUE(std::ranges::is_sorted(offered, {}, &LLBaseCardData::getStar));

    // With all the offered cards gone, what remains is not spare, so the same button gives a
    // notice instead of a choice.
    player().getPackage()->removeCardsInArray(offered);
    prompts.showEquipBagFullAlert();
    tap("分解装备");
    shows("当前无可分解装备");
}

}  // namespace
}  // namespace drel
