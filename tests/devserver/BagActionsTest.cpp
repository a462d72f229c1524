// The dev server's item bag and card book: what each use takes and gives, and what the book remembers.
#include "devserver/rules/Records.h"
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using BagActions = ServerTest;

constexpr int kSilverChest = 21028;
constexpr int kSilverKey = 21031;
constexpr int kGoldChest = 21029;
// Gift lids are counted from Gift::kFirstLid, so this is the one right after the first.
constexpr int kVeteransGift = Gift::kFirstLid + 1;

TEST_F(BagActions, AChestAndItsKeyGoTogether) {
    role();
    // A copy, so that it keeps the amounts from before the key is used.
    const Account before = server->account();
    const LLJson opened = ask("useprops", {{"lid", kSilverKey}});
    ASSERT_EQ(opened["code"].toInt(), 1000) << opened.write();
    const Account& after = server->account();
    EXPECT_EQ(after.amountOf(kSilverChest), before.amountOf(kSilverChest) - 1);
    EXPECT_EQ(after.amountOf(kSilverKey), before.amountOf(kSilverKey) - 1);
    // One use of the key takes one key and one chest and gives two cards, of which exactly one is
    // equipment.
    EXPECT_EQ(opened["cards"].size(), 2u);
    EXPECT_EQ(after.cardCount(kCardTypeEquip), before.cardCount(kCardTypeEquip) + 1);
    EXPECT_EQ(opened["luggage"], LLJson(luggageRecord(after)));

    // This time the chest is used instead of the key. The veteran has no gold key, so the message
    // names it and the chest stays in the bag.
    const LLJson refused = ask("useprops", {{"lid", kGoldChest}});
    EXPECT_EQ(refused["errorMsg"].toText(), "大哥，需要“金钥匙”才能开启");
    EXPECT_EQ(server->account().amountOf(kGoldChest), before.amountOf(kGoldChest));
}

TEST_F(BagActions, APackGivesWhatItHoldsOnce) {
    const int gold = role()["gold"].toInt();
    const LLJson opened = ask("useprops", {{"lid", kVeteransGift}});
    ASSERT_EQ(opened["code"].toInt(), 1000) << opened.write();
    EXPECT_EQ(opened["role"]["gold"].toInt(), gold + 200);
    EXPECT_EQ(opened["cards"].size(), 4u);
    EXPECT_EQ(opened["luggage"]["spree"].size(), 0u);
    // The first use took the pack out of the bag, so the same lid is refused now.
    EXPECT_EQ(codeOf("useprops", {{"lid", kVeteransGift}}), kCodeRefused);
}

TEST_F(BagActions, OnlyHeldItemsThatDoSomethingCanBeUsed) {
    role();
    for (int lid : {21024, 21032, 10000, 0, 999999}) EXPECT_NE(codeOf("useprops", {{"lid", lid}}), 1000) << lid;
    // A lid that isn't a number is a bad request, unlike the lids above, where any code but 1000
    // will do.
    EXPECT_EQ(codeOf("useprops", {{"lid", "x"}}), kCodeBadRequest);
    const int capacity = server->account().generalCapacity;
    EXPECT_EQ(codeOf("useprops", {{"lid", 21007}}), 1000);
    EXPECT_EQ(server->account().generalCapacity, capacity + 1);
}

TEST_F(BagActions, TheBookRemembersCardsThatAreGone) {
    role();
    // Copied by value, because the split takes this card out of the account's list and a reference
    // into it would dangle.
    const Card spare = server->account().cards.back();
    EXPECT_THAT(ask("manual")["content"].toInts(), testing::Contains(spare.tid));
    ASSERT_EQ(codeOf("splitcard", {{"cards", std::to_string(spare.cid)}}), 1000);
    // The book has to come back from the saved records, not from the memory of the server that saw
    // the card.
    restart();
    EXPECT_THAT(ask("manual")["content"].toInts(), testing::Contains(spare.tid));
}

}  // namespace
TEST_F(BagActions, ItemsAreBoughtAsManyAsTheGoldPaysFor) {
    constexpr int kFoodPack = 21014;  // 20 gold each
    role();
    server->edit([](Player& player) { player.account.gold = 200'000; });
    const int held = server->account().amountOf(kFoodPack);
    // 10,000 packs at 20 gold cost 200,000, exactly what he has, so the purchase goes through and
    // leaves 0.
    const LLJson bought = ask("buygoods", {{"goodsid", kFoodPack}, {"num", 10'000}});
    ASSERT_EQ(bought["code"].toInt(), 1000) << bought.write();
    EXPECT_EQ(bought["role"]["gold"].toInt(), 0);
    EXPECT_EQ(server->account().amountOf(kFoodPack), held + 10'000);

    server->edit([](Player& player) { player.account.gold = 199; });
    // Ten packs cost 200, one more than he has. 999,999,999 packs cost 19,999,999,980, which in 32
    // bits would wrap to -1,474,836,500, a price that 199 gold would cover, so the product needs a
    // wider type.
    for (int num : {10, 999'999'999}) {
        const LLJson refused = ask("buygoods", {{"goodsid", kFoodPack}, {"num", num}});
        EXPECT_EQ(refused["errorMsg"].toText(), "大哥,元宝不足") << num;
        EXPECT_EQ(server->account().gold, 199) << num;
    }
}

}  // namespace drel::server
