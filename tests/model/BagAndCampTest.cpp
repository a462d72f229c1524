/*
 * Loads small JSON records into the player's bag and camp and checks the objects that result. Bag
 * and camp share them: a general found through the camp is the very object the bag holds. Steps
 * within a test build on one another, so their order matters. The last test sets up separate camps
 * and adds up attribute totals.
 */
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "model/card/LLCamp.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"
#include "tests/model/SmallDatabase.h"

namespace drel {
namespace {

using ::testing::ElementsAre;

class Bag : public SmallDatabase {
protected:
    Bag() {
        LLGameManager::init();
        player().setLevel(9);  // three units
    }

    static LLPackage& bag() { return *player().getPackage(); }
    static LLCamp& camp() { return *player().getCamp(); }
    static void load(std::string_view records) { LLGameManager::initPackageData(LLJson::parse(records)); }

    template <class T = LLRoleCardData>
    static T* held(int packageId) {
        // The id must be in the bag, as cardByPid gives nullptr for others and the result is used
        // at once.
        return bag().cardByPid(packageId)->as<T>();
    }
};

TEST_F(Bag, ARefetchMergesIntoTheHeldObjects) {
    load(R"([{"tid": 10001, "cid": 1, "lv": 2, "floc": 0}, {"tid": 21005, "cid": 2, "num": 3}, {"cid": 3}, 7])");
    LLRoleCardData* general = held(1);
    load(R"([{"tid": 10001, "cid": 1, "lv": 5, "exp": 40, "round": 1, "roundrate": 1.5},
             {"tid": 21005, "cid": 2, "num": 2}, {"tid": 19001, "cid": 4, "lv": 1}])");

    // The same pointer must come back, since a caller may hold it across a refetch.
    EXPECT_EQ(held(1), general);
    EXPECT_EQ(std::tuple(general->getLevel(), general->getExp(), general->getRoundPercent(), general->getCampIdx()),
              std::tuple(5, 40, 1.5, 0));
    // Counts add up, 3 + 2, whereas level and experience are overwritten.
    EXPECT_EQ(bag().cardByPid(2)->getNum(), 5);
    EXPECT_EQ(bag().cardByPid(3), nullptr) << "a placeholder is not kept";
    EXPECT_EQ(bag().cardByPid(4)->getLevel(), 9) << "a horse has its owner's level";

    bag().removeCard(1);
    bag().removeCard(2);
    EXPECT_EQ(bag().cardByPid(1), nullptr);
    EXPECT_NE(bag().cardByPid(2), nullptr);
}

TEST_F(Bag, ListsGoByRoundedStarThenRoundLevelAndId) {
    load(R"([{"tid": 10001, "cid": 1, "lv": 1}, {"tid": 10002, "cid": 2, "lv": 1, "floc": 1},
             {"tid": 10001, "cid": 3, "lv": 1, "round": 13}, {"tid": 15001, "cid": 4, "lv": 1},
             {"tid": 11001, "cid": 5, "lv": 1}, {"tid": 10001, "cid": 6, "lv": 9, "floc": 0},
             {"tid": 10001, "cid": 7, "lv": 1}])");
    CardArray cards = bag().cardArrayByType(kCardTypeRole);
    // Card 3 is at round 13, where 10001 has 3.5 stars; that rounds to 4 and puts it level with
    // card 2, ahead by its round. Among the three-star cards 6 leads by level, and 1 precedes 7 by
    // id.
    EXPECT_THAT(packageIds(cards), ElementsAre(5, 4, 3, 2, 6, 1, 7));
    // Only the star order turns round; within one star the cards keep the order of round, level
    // and id.
    EXPECT_THAT(packageIds(LLPackage::sortedByStar(cards, kSortedOrderAscending)), ElementsAre(6, 1, 7, 3, 2, 5, 4));
    EXPECT_THAT(packageIds(bag().cardArrayBySubType(kCardSubTypeShu)), ElementsAre(1, 2, 3, 6, 7));
    EXPECT_THAT(packageIds(bag().unEquipCardsBy(kCardTypeRole, kCardSubTypeShu, 3)), ElementsAre(3, 1, 7));
    EXPECT_THAT(packageIds(LLPackage::bringCardInCampToFront(cards)), ElementsAre(2, 6, 5, 4, 3, 1, 7));
    // The call took the two camp cards out of the list it was given, so only its result is
    // complete.
    EXPECT_THAT(packageIds(cards), ElementsAre(5, 4, 3, 1, 7));
}

TEST_F(Bag, ThePickerSparesAndWarns) {
    using namespace LLCardPicker;
    load(R"([{"tid": 15400, "cid": 1}, {"tid": 15001, "cid": 2}, {"tid": 12001, "cid": 3}, {"tid": 10001, "cid": 4},
             {"tid": 10002, "cid": 5}, {"tid": 16001, "cid": 6}, {"tid": 16002, "cid": 7}, {"tid": 19001, "cid": 8}])");
    held(5)->setFightIdx(2);
    CardArray generals = bag().cardArrayByType(kCardTypeRole);

    EXPECT_THAT(packageIds(pickupCardsByStarLowerThan(3, generals)), ElementsAre(3));
    EXPECT_THAT(packageIds(pickupSourceCardsForGodAnimal(generals)), ElementsAre(3, 4));
    EXPECT_THAT(packageIds(filterCardsForWishTree(generals, 10001)), ElementsAre(5, 3));
    EXPECT_THAT(packageIds(pickupCardsTemperable()), ElementsAre(6));
    EXPECT_THAT(packageIds(filterDaocaoren(generals)), ElementsAre(2, 5, 4, 3));

    // A match is reported as the card's id, so the result works as a condition too; 0 stands for
    // no match, also for a null card.
    EXPECT_EQ(std::tuple(isFushang(held(2)), isFushang(held(3)), isDaocaoren(nullptr)), std::tuple(15001, 0, 0));
    const CardArray chosen{held(2), held(3)};
    EXPECT_FALSE(containSpecialCardWhenSell(chosen));
    EXPECT_TRUE(containSpecialCardWhenXianji(chosen));
    held(3)->setRound(1);
    EXPECT_TRUE(containSpecialCardWhenSell(chosen));
}

using Camp = Bag;

TEST_F(Camp, LoadingPacksTheGeneralsButNotTheirEquipment) {
    const LLJson role = LLJson::parse(R"({"battle": {"7": 1, "4": 2, "5": 99, "12": 3, "1": 3},
        "troop": [[{"tid": 10001, "cid": 1}, null, {}], [], [{"tid": 10002, "cid": 2}, {"tid": 16001, "cid": 3}]],
        "godanimal": {"hp": {"lv": 4, "exp": 2}}})");
    EXPECT_FALSE(LLGameManager::initCampData({}, role["battle"], role["godanimal"]));
    // No bag is loaded first: the troop records themselves put the cards into it.
    ASSERT_TRUE(LLGameManager::initCampData(role["troop"], role["battle"], role["godanimal"]));

    // The second troop is empty, so the general of the third moves up to unit 1, while his sword
    // stays at unit 2.
    EXPECT_EQ(camp().roleAtIndex(1), held(2));
    EXPECT_EQ(camp().unitAtIndex(2).weapon->getRoundPercent(), 0);
    EXPECT_EQ(camp().totalAtkOfUnit(2), 0) << "a unit without a general";
    EXPECT_EQ(camp().legatusUnits().size(), 2u);
    EXPECT_EQ(camp().roleAtPosition(7), held(1));
    EXPECT_EQ(camp().roleAtPosition(1), nullptr);
    EXPECT_EQ(held(2)->getFightIdx(), 4);
    EXPECT_EQ(camp().getGodAnimal(GodAnimal::hp), (LevelProgress{4, 2}));
    EXPECT_TRUE(player().getIsFinishLoadCamp());
}

TEST_F(Camp, ANewcomerInheritsPositionAndEquipment) {
    load(R"([{"tid": 10001, "cid": 1}, {"tid": 10002, "cid": 2}, {"tid": 11001, "cid": 3}, {"tid": 12001, "cid": 4},
             {"tid": 16001, "cid": 5}, {"tid": 16002, "cid": 6}])");
    auto* sword = held<LLEquipCardData>(5);
    auto* knife = held<LLEquipCardData>(6);
    // There is no unit 5, so a newcomer goes to the next free one; the third lands in unit 2 at
    // position 3.
    for (int packageId : {1, 2, 3}) camp().replaceCardAtIndex(5, held(packageId));
    EXPECT_EQ(std::pair(held(3)->getCampIdx(), held(3)->getFightIdx()), std::pair(2, 3));

    camp().replaceCardFightIndex(7, held(3));
    camp().replaceCardAtIndex(2, sword);
    // All three units are taken now, so the same index 5 means the last one; card 4 gets position
    // 7 and the sword from card 3.
    camp().replaceCardAtIndex(5, held(4));
    EXPECT_EQ(camp().roleAtPosition(7), held(4));
    EXPECT_EQ(camp().roleAtPosition(3), nullptr);
    EXPECT_EQ(std::pair(held(3)->getCampIdx(), held(3)->getFightIdx()), std::pair(kNoUnit, kNoPosition));
    EXPECT_EQ(sword->getOwnerId(), 4);

    camp().replaceCardAtIndex(0, knife);
    // The sword leaves unit 2 for unit 0 and pushes out the knife, which then has no owner or
    // unit.
    camp().replaceCardAtIndex(0, sword);
    EXPECT_EQ(camp().unitAtIndex(2).weapon, nullptr);
    EXPECT_EQ(std::pair(sword->getOwnerId(), sword->getCampIdx()), std::pair(1, 0));
    EXPECT_EQ(std::pair(knife->getOwnerId(), knife->getCampIdx()), std::pair(0, kNoUnit));
}

TEST_F(Camp, TotalsAddRelationsEquipmentAndBeasts) {
    // The argument is spliced in after the first unit, so it must be one or more unit arrays
    // parted by commas.
    const auto totalsBeside = [](std::string_view others) {
        auto* rival = create<LLBaseCamp>();
        EXPECT_TRUE(rival->initWithJsonValue(LLJson::parse(
            R"({"rolelv": 11, "godanimal": {"atk": {"lv": 7}}, "troop": [[{"tid": 10001, "lv": 1, "loc": 2},
                {"tid": 16001, "lv": 1}, {"tid": 19001, "lv": 1}, {"tid": 21005}], )" +
            std::string(others) + "]}")));
        EXPECT_EQ(rival->totalsOfUnit(6), Attributes<int>());
        return rival->totalsOfUnit(0);
    };
    // 100 and a quarter for the sword, its own 23, and 17 from the beast; a weapon's defence doesn't count.
    EXPECT_EQ(totalsBeside(R"([{"tid": 10002}])"),
              (Attributes<int>{.atk = 165, .def = 50, .hp = 500, .speed = 1060, .crit = 130, .dodge = 60}));
    // The 10% relation needs both companions, 10002 and 11001; with the second one present, a
    // tenth of 100 is added to 165.
    EXPECT_EQ(totalsBeside(R"([{"tid": 10002}], [], [{"tid": 11001}])").atk, 175);
    EXPECT_FALSE(create<LLBaseCamp>()->initWithJsonValue(LLJson::parse(R"({"troop": []})")));
}

}  // namespace
}  // namespace drel
