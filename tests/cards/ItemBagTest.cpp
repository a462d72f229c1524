// The item bag: its order, the chests and their keys, what a use reports, and the gift pack's contents.
#include "cards/bag/ItemUse.h"
#include "cards/bag/LLItemListLayer.h"
#include "cards/detail/LLBriefLayerFactory.h"
#include "cards/detail/LLGiftBriefLayer.h"
#include "core/player/LLPlayerManager.h"
#include "model/card/Cards.h"
#include "tests/cards/SpareCards.h"
#include "tests/hub/GuideSteps.h"
#include "tests/support/GameTest.h"
#include "ui/card/DrawResults.h"

namespace drel {
namespace {

// Card ids from the pack. Their numeric order matters below, as the bag's expected order is
// compared with it.
constexpr int kCopperChest = 21027;
constexpr int kCopperKey = 21030;
constexpr int kGoldChest = 21029;
constexpr int kGeneralsRoll = 21007;
constexpr int kSilverPurse = 21014;
constexpr int kRecruitOrder = 21053;
constexpr int kStrategistsBag = 21063;
constexpr int kCrystal = 21024;  // cannot be used

// Runs the game against the development server, whose account a test fills before or during play.
class ItemBag : public GameTest {
protected:
    // Replaces all the account's items, not adding to them, and does so before the login so that
    // the client starts out with exactly these. Returns once the bag's title is on the screen.
    void openBag(std::map<int, int> items) {
        devServer().edit([items](server::Player& player) { player.account.items = items; });
        logIn(Profile::pastGuide);
        tap("home_packagebtn.png");
        until("道具列表");
    }

    // Looks the layer up anew on each call, so no pointer to a closed bag is kept.
    LLItemListLayer* bag() { return nodeOf<LLItemListLayer>(); }

    static LLBaseCardData* card(int id, int num = 1) {
        LLBaseCardData* card = makeCard(id);
        card->setNum(num);
        return card;
    }
};

// Some items have a fixed report whatever came out. Otherwise a single plain reward of few stars
// makes a toast, while a better one, a general's pieces or several rewards open the list. An empty
// chest reports nothing, yet the strategist's bag opens its list even then, and a recruit order
// shows a card only for exactly one general.
TEST_F(ItemBag, EachUseHasItsReport) {
    logIn(Profile::pastGuide);
    // The pack has the same number as kGeneralsRoll. It must still get the reward list, so the
    // kind of card has to be looked at before the id.
    auto* pack = create<LLGiftCardData>(LLJson::parse(R"({"spreeid": 21007, "name": "礼", "content": []})"));
    const struct {
        LLBaseCardData* used;
        CardArray obtained;
        UseReport::Kind kind;
        std::string text;
    } cases[] = {
        {card(kGeneralsRoll), {card(kSilverPurse)}, UseReport::toast, "恭喜大哥,武将背包容量 + 1"},
        {card(21005), {}, UseReport::toast, "恭喜大哥,增加3次斗阵次数"},
        {card(kSilverPurse), {card(21000, 10000)}, UseReport::toast, "恭喜将军获得银币x10000"},
        {card(kCopperChest), {card(16002)}, UseReport::toast, "恭喜将军获得环首刀x1"},  // two stars
        {card(kCopperChest), {card(16006)}, UseReport::rewardList, ""},
        {card(kCopperChest), {card(kMaChao * kPieceIdFactor, 20)}, UseReport::rewardList, ""},
        {card(kCopperChest), {card(21000), card(16001)}, UseReport::rewardList, ""},
        {card(kCopperChest), {}, UseReport::nothing, ""},
        {pack, {card(21000)}, UseReport::rewardList, ""},
        {card(kRecruitOrder), {card(kMaChao)}, UseReport::drawnCard, ""},
        {card(kRecruitOrder), {card(kMaChao), card(kMaChao)}, UseReport::nothing, ""},
        {card(kStrategistsBag), {}, UseReport::rewardList, ""},
    };
    for (const auto& [used, obtained, kind, text] : cases) {
        const UseReport report = reportOfUse(*used, obtained);
        EXPECT_EQ(report.kind, kind) << used->getCardName() << " " << obtained.size();
        EXPECT_EQ(report.text, text);
    }
}

TEST_F(ItemBag, WhatCannotBeUsedComesLastWithoutAButton) {
    openBag({{kCrystal, 5}, {kSilverPurse, 2}, {kCopperChest, 1}});
    // By id the crystal, 21024, would stand between the purse, 21014, and the chest, 21027. It
    // comes last because it cannot be used, and so only two buttons are counted for three entries.
    EXPECT_THAT(idsOf(bag()->entries()), testing::ElementsAre(kSilverPurse, kCopperChest, kCrystal));
    EXPECT_EQ(countOf(Thing("使用").exactly()), 2);
    // The guide points at a fixed place on the screen, so the first row's button has to stay
    // there. The y is counted from the bottom: 960 - 260 = 700.
    const Point firstButton = rectOf(Thing("使用").exactly().near("银币袋")).center();
    EXPECT_NEAR(firstButton.x, 560, 2) << "under the guide's hole";
    EXPECT_NEAR(firstButton.y, 960 - 260, 2);
    shows(Thing("5").near("初级炼晶"));

    const Rect line = rectOf(Thing("common_cellline.png").near("银币袋"));
    EXPECT_NEAR(rectOf("银币袋").y, line.top(), 0.5) << "the name stands on the separator";
    EXPECT_NEAR(rectOf(Thing(makeCard(kSilverPurse)->getDesc()).exactly()).top(), line.y, 0.5)
        << "the description hangs from it";
}

TEST_F(ItemBag, AChestOpensOnlyWithItsKey) {
    openBag({{kGoldChest, 1}, {kCopperChest, 2}, {kCopperKey, 1}});
    tap(Thing("使用").exactly().near("金宝箱"));
    shows("大哥，需要“金钥匙”才能开启");
    // The lack of a key is noticed on the client, before any request goes out.
    EXPECT_EQ(wire.count("useprops"), 0);

    tap(Thing("使用").exactly().near("铜钥匙"));
    // Using the key sends the key's own id, and the server opens the matching chest: one key and
    // one of the two chests are gone afterwards.
    EXPECT_EQ(wire.sent("useprops")["lid"].toInt(), kCopperKey);
    shows("获得物品详情");
    tap("common_closebtn.png");
    absent(Thing("铜钥匙").exactly());
    shows(Thing("1").near("铜宝箱"));
    // Waits for the earlier message to leave, so the next one is seen by itself.
    untilGone("需要“金钥匙”");
    tap(Thing("使用").exactly().near("铜宝箱"));
    shows("大哥，需要“铜钥匙”才能开启");
    // Still the one request made with the key, so the second refusal sent nothing either.
    EXPECT_EQ(wire.count("useprops"), 1);

    // A fresh start takes the counts from the server again, which shows that the spent key and
    // chest were booked there and not just on the screen.
    relaunch();
    logIn();
    tap("home_packagebtn.png");
    shows(Thing("1").near("铜宝箱"));
    absent(Thing("铜钥匙").exactly());
}

TEST_F(ItemBag, AFixedReportIgnoresWhatCameOut) {
    openBag({{kGeneralsRoll, 2}});
    // Puts a general into the answer, which would otherwise call for a reward list.
    wire.changeNext("useprops", [](Json::Value& answer) {
        answer["cards"].append(jsonObject({{"tid", kMaChao}, {"num", 1}}));
    });
    tap(Thing("使用").exactly());
    shows("恭喜大哥,武将背包容量 + 1");
    absent("获得物品详情");
    shows(Thing("1").near("武将名册"));
    EXPECT_EQ(devServer().account().generalCapacity, 51);
}

TEST_F(ItemBag, ARecruitOrderShowsItsGeneralAndAPackItsRewards) {
    openBag({{kRecruitOrder, 1}});
    tap(Thing("使用").exactly());
    // The reference keeps the layer alive after the tap has taken it off the stage, so isOnStage()
    // can still be asked.
    const RefPtr<LLBuyCardRetLayer> drawn = nodeOf<LLBuyCardRetLayer>();
    EXPECT_EQ(drawn->getShowCard()->getCardId(), devServer().account().cards.back().tid);
    absent("再招一次");
    tap(Point(320, 100));
    EXPECT_FALSE(drawn->isOnStage());
    shows("包裹里空空如也");

    // The gift is granted while the game runs, so the bag is left and opened again to show it.
    devServer().edit([](server::Player& player) {
        player.grantGift({.id = 7, .name = "单品礼包", .icon = 21100, .content = {{kSilverPurse, 1}}});
    });
    open(kLayerHome);
    tap("home_packagebtn.png");
    absent("包裹里空空如也");
    tap(Thing("使用").exactly());
    shows("获得物品详情");
    shows("银币袋");
}

// Covers both ways a use can fail, an error answer and a lost one. In neither case may the client
// take an item off its own count.
TEST_F(ItemBag, ARefusedUseChangesNothing) {
    openBag({{kSilverPurse, 3}});
    wire.refuseNext("useprops", 1001, "大哥,道具已过期");
    tap(Thing("使用").exactly());
    shows("大哥,道具已过期");
    shows(Thing("3").near("银币袋"));
    wire.loseNext("useprops");
    tap(Thing("使用").exactly());
    shows("大哥，你的网络不给力啊");
    shows(Thing("3").near("银币袋"));
}

TEST_F(ItemBag, AUseKeepsTheListAsFarFromTheTopAsTheListAllows) {
    std::map<int, int> items{{kCopperKey, 1}};
    // Two of everything but the key: using a purse leaves its row in place, while using the only
    // key removes a row and shortens the list.
    for (int id : {21005, 21006, 21008, 21010, 21015, kSilverPurse, kCopperChest}) items[id] = 2;
    openBag(items);
    auto* table = nodeOf<ui::CardTable>();
    // The smallest offset is the top of the list, so the distance is 0 there and grows with
    // scrolling.
    const auto fromTop = [table] { return table->getContentOffset().y - table->minContainerOffset().y; };
    drag({320, 300}, {320, 420});
    // Lets the list come to rest, as an offset read while it still glides would not compare.
    wait(1);
    const float scrolled = fromTop();
    // At the top the comparison below would hold even if each use reset the list, so the drag must
    // have moved it.
    ASSERT_GT(scrolled, 0);
    tap(Thing("使用").exactly().near("银币袋"));
    shows("恭喜将军获得银币x10000");
    EXPECT_EQ(fromTop(), scrolled);

    scrollTo(Thing("铜钥匙").exactly(), {320, 200}, {320, 700});
    wait(1);
    tap(Thing("使用").exactly().near(Thing("铜钥匙").exactly()));
    untilGone(Thing("铜钥匙").exactly());
    wait(1);
    // The old distance from the top no longer exists in the shorter list, so it is held at the
    // nearest end.
    EXPECT_EQ(table->getContentOffset().y, table->maxContainerOffset().y) << "at the end of the shortened list";
}

TEST_F(ItemBag, DuringTheGuideTheListStandsStillButItsButtonsWork) {
    std::map<int, int> items;
    for (int id : {21005, 21006, 21008, 21010, 21015, kSilverPurse, kCopperChest, kCopperKey}) items[id] = 2;
    openBag(items);
    open(kLayerHome);
    runGuideWithoutMasks();
    tap("home_packagebtn.png");
    // The same kind of drag scrolls the list outside the guide. Here the first row must still be
    // in sight and its button must send its own id.
    drag({320, 300}, {320, 600});
    wait(1);
    shows("斗阵令");
    tap(Thing("使用").exactly().near("斗阵令"));
    EXPECT_EQ(wire.sent("useprops")["lid"].toInt(), 21005);
}

// A pack's contents, opened from its icon in the bag: title, captions and values all in the value colour.
TEST_F(ItemBag, APacksContentsStandInTheValueColour) {
    logIn();
    tap("home_packagebtn.png");
    tap(Thing("s_211020.png"));
    shows("礼包预览");
    for (const char* text : {"礼包预览", "名称:", "银币", "数量:", "50000"}) {
        const auto shown = Thing(text).exactly().find();
        ASSERT_TRUE(shown) << text;
        EXPECT_EQ(shown->node->color(), palette::kValue) << text;
    }
}

TEST_F(ItemBag, AsksForTheBagAgainWithoutScrolling) {
    openBag({{kSilverPurse, 3}});
    // Changes the account behind the client's back, so the crystals can appear only through the
    // new request. An item the bag does not hold counts as 0.
    devServer().edit([](server::Player& player) { player.account.items[kCrystal] = 9; });
    bag()->requestCards();
    until("初级炼晶");
    EXPECT_EQ(bag()->getNumOfItemById(kCrystal), 9);
    EXPECT_EQ(bag()->getNumOfItemById(kCopperKey), 0);
}

TEST_F(ItemBag, APackShowsWhatItHolds) {
    logIn(Profile::pastGuide);
    emptyScene();
    auto* pack = create<LLGiftCardData>(LLJson::parse(R"({"spreeid": 3, "name": "大礼", "icon": 21101, "content": [
        {"tid": 21014, "num": 4},
        {"spreeid": 4, "name": "小礼", "icon": 21100, "num": 2, "content": []},
        {"spreeid": 5, "name": "", "icon": 21100, "content": []}]})"));
    // Waiting for the screen runs frames that may release the pack, and it is used again at the
    // end of the test.
    const RefPtr<LLGiftCardData> kept(pack);
    LLGiftBriefLayer::create(pack)->show();
    shows("礼包预览");
    shows(Thing("4").near("银币袋"));
    shows(Thing("2").near("小礼"));
    // Both inner packs draw the picture of 21100, the one without a name or number included.
    EXPECT_EQ(countOf(makeCard(21100)->getIconName()), 2);
    absent("读取失败");
    tap("common_closebtn.png");
    absent("礼包预览");

    LLGiftBriefLayer::create(create<LLGiftCardData>(LLJson::parse(R"({"spreeid": 6, "content": []})")))->show();
    shows("礼包预览");
    absent("名称:");
    // Only a gift pack has contents to show, so any other card gives no layer and a caller has to
    // check for null.
    EXPECT_FALSE(LLGiftBriefLayer::create(makeCard(kSilverPurse)));
    tap("common_closebtn.png");

    // The detail factory leaves packs to the screens that show them, which open their contents themselves.
    EXPECT_FALSE(LLBriefLayerFactory::create(pack, nullptr));
    showCardDetail(pack);
    absent("礼包预览");
    showGiftDetail(pack);
    shows("礼包预览");
}

}  // namespace
}  // namespace drel
