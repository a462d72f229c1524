// The arithmetic of the growth screens, on the cards of the real pack and without a screen.
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "cards/growth/beasts/BeastGrowth.h"
#include "cards/growth/equipment/EquipGrowth.h"
#include "cards/growth/general/GeneralGrowth.h"
#include "core/Singleton.h"
#include "desktop/Folders.h"
#include "engine/io/Files.h"
#include "model/card/Cards.h"
#include "tests/cards/SpareCards.h"

namespace drel {
namespace {

using namespace growth;
using ::testing::ElementsAre;

// Loads the card database afresh for every test and tears the lifetimes down after it. The card
// helpers number what they make, so a test names its picks by order of making, which also tells
// copies of one card apart.
class GrowthRules : public ::testing::Test {
protected:
    // The search path has to point at the pack before the database is loaded, since the cards come
    // from there.
    GrowthRules() {
        files::setSearchPaths({desktop::packFolder()});
        LLCardDataFactory::Instance()->loadCardJsonDB();
    }
    // The login lifetime ends before the launch lifetime, and the pool is drained last, so that
    // nothing autoreleased in one test lives on into the next.
    ~GrowthRules() override {
        endLifetime(Lifetime::login);
        endLifetime(Lifetime::launch);
        AutoreleasePool::drain();
    }

    // Package ids count up from 1 in the order of making.
    template <class T = LLRoleCardData>
    T* card(int id, int level = 1, int round = 0, int exp = 0) {
        auto* made = makeCard<T>(id, level);
        made->setIdInPackage(++lastPid_);
        made->setRound(round);
        made->setExp(exp);
        // Only generals carry a round percent. For another T this branch is discarded at compile
        // time, so the type needs no such setter.
        if constexpr (std::is_same_v<T, LLRoleCardData>) made->setRoundPercent(LLTools::roleRoundPercent(round));
        return made;
    }

    // Makes one general per id, in order, at round 0 and without experience. A repeated id gives
    // separate cards with their own package ids.
    CardArray cards(const std::vector<int>& ids, int level = 1) {
        CardArray made;
        for (int id : ids) made.push_back(card(id, level));
        return made;
    }

    // Keeps the order of the array, so a comparison checks the sequence of the picks and not just
    // their set.
    static std::vector<int> pids(const CardArray& cards) {
        std::vector<int> ids;
        for (const LLBaseCardData* each : cards) ids.push_back(each->getIdInPackage());
        return ids;
    }

    // Raised before use, so the first card gets 1. Each test has its own fixture object and counts
    // from the start again.
    int lastPid_ = 0;
};

// The silver in the table is 100 x the level before feeding x the number of offerings: 3 x 100 x
// 79 = 23700. At round 0 a level takes 200 x its number, so level 79 takes 15800. In the fourth
// case 100 + 15000 + 800 + 400 = 16300 pays for that level and leaves 500, which is kept although
// level 80 has no further need.
TEST_F(GrowthRules, TheLevelUpPreviewWalksTheLevelsAndKeepsTheSurplusAtTheTop) {
    struct Case {
        int level, round, exp;
        std::vector<int> offerings;  // each at level 1
        int level2, exp2, expOfLevel;
        unsigned silver;
    } const cases[] = {
        {1, 0, 0, {kSoldier, kSoldier}, 3, 200, 600, 200},            // 800: 200 and 400 spent
        {10, 2, 500, {}, 10, 500, 4000, 0},                           // nothing offered
        {79, 0, 0, {15100, kArcher}, 80, 0, 0, 15800},                // 15000 + 800 to exactly the top
        {79, 0, 100, {15100, kArcher, kSoldier}, 80, 500, 0, 23700},  // the surplus stays
        {20, 0, 0, {kSoldier, kSoldier, kSoldier}, 20, 1200, 4000, 6000},
    };
    for (const Case& test : cases) {
        LLRoleCardData* target = card(kGuanPing, test.level, test.round, test.exp);
        const LevelUpPreview preview = previewLevelUp(target, cards(test.offerings));
        EXPECT_EQ(std::tuple(preview.level, int(preview.expAfter), int(preview.expOfLevel), preview.silverCost),
                  std::tuple(test.level2, test.exp2, test.expOfLevel, test.silver))
            << test.level;
        EXPECT_EQ(preview.levelsGained, test.level2 - test.level);
        // The expected attack comes from the card itself at the new level. The round and its
        // percent stay as they were, because feeding raises the level alone.
        EXPECT_EQ(preview.attributes.atk,
                  int(target->attributesAt(test.level2, test.round, target->getRoundPercent()).atk));
    }
    // Experience already held counts towards the top: 15800 - 100 = 15700. At level 80 nothing is
    // lacking, and a missing target gives a preview of level 0 instead of a crash.
    EXPECT_EQ(expToMaxLevel(*card(kGuanPing, 79, 0, 100)), 15700u);
    EXPECT_EQ(expToMaxLevel(*card(kGuanPing, 80)), 0u);
    EXPECT_EQ(previewLevelUp(nullptr, {}).level, 0);
}

TEST_F(GrowthRules, QuickSelectTakesFodderUpToTheCapTheSilverAndSix) {
    LLRoleCardData* target = card(kGuanPing, 79);  // lacks 15800
    // A braced list is evaluated from left to right, so after the target's 1 the ids run from 2
    // for the Guan Ping copy to 9 for 15100. Reordering the list changes the numbers expected
    // below.
    const CardArray spare{target,           card(kGuanPing), card(kMerchant), card(kSmallScarecrow),
                          card(kScarecrow), card(kArcher),   card(kSoldier),  card(15401),
                          card(15100)};
    const CardArray pool = quickSelectPool(*target, spare);
    EXPECT_THAT(pids(pool), ElementsAre(7, 4, 6, 5, 9)) << "fewest stars first, no target, merchant or 3-star general";

    // 1500 + 400 + 800 + 5000 = 7700, then 22700 passes the cap of 15800: the sum before the last one was below it.
    EXPECT_THAT(pids(quickSelect(*target, pool, 1'000'000)), ElementsAre(7, 4, 6, 5, 9));
    // One offering costs this target 100 x 79 = 7900 silver, so the money ends the walk after
    // three although the experience still falls short. With 7899 not even the first can be paid.
    EXPECT_THAT(pids(quickSelect(*target, pool, 3 * 7900)), ElementsAre(7, 4, 6)) << "silver for three";
    EXPECT_THAT(quickSelect(*target, pool, 7899), ::testing::IsEmpty());

    LLRoleCardData* small = card(kGuanPing, 1);  // lacks far more than eight soldiers give
    // Seven soldiers are offered and both silver and cap would allow them all, so the limit of six
    // is what stops the choice.
    EXPECT_EQ(
        quickSelect(*small, cards({kSoldier, kSoldier, kSoldier, kSoldier, kSoldier, kSoldier, kSoldier}), 1e6).size(),
        6u);

    // The walk stops only once the sum has passed what is lacking: 0 and then 400 are not above
    // 400, so two soldiers are taken, and at 800 the third is left.
    LLRoleCardData* nearTop = card(kGuanPing, 79, 0, 15400);  // lacks 400, what one soldier gives
    EXPECT_EQ(quickSelect(*nearTop, cards({kSoldier, kSoldier, kSoldier}), 1e6).size(), 2u)
        << "a sum equal to what is lacking still takes one more";
}

TEST_F(GrowthRules, ThePickerPutsScarecrowsFirstAndPreselectsWithinSilverAndCap) {
    // The target is card 1 and the spare cards are 2 to 7 and 8 in the order written, with the
    // target itself put last to show that it is filtered out.
    LLRoleCardData* target = card(kGuanPing, 10);
    const CardArray spare{card(kArcher), card(kSoldier),  card(kSmallScarecrow), card(kScarecrow),
                          card(kSoul),   card(kGuanPing), card(kMerchant),       target};
    const CardArray candidates = pickerCandidates(spare, target);
    EXPECT_THAT(pids(candidates), ElementsAre(5, 4, 3, 2, 7, 8)) << "no soul, and never the target";

    // Level 79 alone takes 15800, so this cap does not bind the scarecrows, soldier and archer,
    // which give 7700 together.
    const unsigned cap = expToMaxLevel(*target);
    // With nothing handed in, the three-star general and the merchant stay unselected although the
    // picker lists them. They come in only when the player has already chosen them, and then stand
    // first.
    EXPECT_THAT(pids(pickerPreselection(target, candidates, {}, 1e6, cap, false)), ElementsAre(5, 4, 3, 2));
    EXPECT_THAT(pids(pickerPreselection(target, candidates, {candidates[4]}, 1e6, cap, false)),
                ElementsAre(7, 5, 4, 3, 2));
    // An offering costs 100 x 10 = 1000 silver at this level, so the money covers card 7 and
    // neither card 8 nor any automatic addition.
    EXPECT_THAT(pids(pickerPreselection(target, candidates, {candidates[4], candidates[5]}, 1000, cap, false)),
                ElementsAre(7))
        << "the handed-in list is cut where the silver ends";
    EXPECT_THAT(pids(pickerPreselection(target, candidates, {candidates[5]}, 1e6, cap, true)), ElementsAre(8, 5))
        << "one scarecrow while the guide runs";
    // The scarecrow gives exactly 5000. Unlike quickSelect, which takes one more on an equal sum,
    // the preselection ends as soon as the cap is met.
    EXPECT_THAT(pids(pickerPreselection(target, candidates, {}, 1e6, 5000, false)), ElementsAre(5))
        << "a cap reached stops the walk";
}

TEST_F(GrowthRules, AdvancementTakesTheCheapestCopyOrSoulAndCrowningNeedsItsItems) {
    LLRoleCardData* target = card(kGuanPing, 30, 3);
    const CardArray spare{target,      card(kGuanPing, 20, 2), card(kGuanPing, 5, 2), card(kSoul, 1, 0),
                          card(15103), card(kMaChao)};
    // The soul comes first, then the copies from the lower level to the higher. The target and the
    // other generals are left out.
    EXPECT_THAT(pids(advanceOfferings(*target, spare)), ElementsAre(4, 3, 2));

    // Crowning stands at rounds 12 and 25, and between them a general advances as usual. Guan Ping
    // is finished at 25 where Ma Chao can be crowned again, and card 10901 is finished at 12
    // already.
    EXPECT_EQ(advanceMode(*card(10901, 1, 12)), AdvanceMode::highest);
    EXPECT_EQ(advanceMode(*card(kGuanPing, 1, 12)), AdvanceMode::crown);
    EXPECT_EQ(advanceMode(*card(kGuanPing, 1, 25)), AdvanceMode::highest);
    EXPECT_EQ(advanceMode(*card(kMaChao, 1, 25)), AdvanceMode::crown);
    EXPECT_EQ(advanceMode(*card(kMaChao, 1, 13)), AdvanceMode::advance);

    // Turns the needs into plain pairs, which can be compared and printed without operators on
    // ItemNeed.
    const auto counts = [](int star, int round) {
        std::vector<std::pair<int, int>> pairs;
        for (ItemNeed need : crowningItems(star, round)) pairs.emplace_back(need.itemId, need.count);
        return pairs;
    };
    using Needs = std::vector<std::pair<int, int>>;
    EXPECT_EQ(counts(3, 12), (Needs{{21057, 5}, {21058, 5}, {21059, 2}, {21061, 2}}));
    EXPECT_EQ(counts(5, 12).back(), std::pair(21061, 12));
    EXPECT_EQ(counts(5, 25)[2], std::pair(21060, 16));
    // No items are listed for a crowning that three stars do not reach, in line with
    // AdvanceMode::highest above.
    EXPECT_THAT(counts(3, 25), ::testing::IsEmpty());

    EXPECT_EQ(LLTools::needCopperToJinjie(1, 3), 10799u) << "one short of 3 x 3 x 0.6 x 2000";
    // The twelvefold price is 12 x 10800 in full, so the missing unit of the first price is not
    // multiplied along with it.
    EXPECT_EQ(LLTools::needCopperToJinjie(12, 3), 129600u);
    EXPECT_EQ(LLTools::needCopperToJinjie(1, 5), 30000u);
}

// The temper cost depends on both the equipment and its present round: 16004 needs 10 of the low
// material at round 0 and 22 at round 1. An amount of 0 still names a material.
TEST_F(GrowthRules, EquipmentPricesAndResults) {
    struct Temper {
        int id, round;
        RefineCost cost;
    } const tempers[] = {{16004, 0, {kRefineMaterialLow, 10}},
                         {16004, 1, {kRefineMaterialLow, 22}},
                         {16006, 2, {kRefineMaterialMiddle, 46}},
                         {16010, 2, {kRefineMaterialHigh, 28}},
                         {16001, 0, {kRefineMaterialLow, 0}}};
    for (const Temper& test : tempers) {
        EXPECT_EQ(temperCost(*card<LLEquipCardData>(test.id, 1, test.round)), test.cost)
            << test.id << " " << test.round;
    }
    // The rate is per round and the result a whole percent: 0.07 x 3 gives 21. The extra per ten
    // levels is cut down instead, so 0.5 x 5 = 2.5 gives 2.
    EXPECT_EQ(temperPercent(0.07, 3), 21);
    EXPECT_EQ(temperPercent(0.07, 4), 28);
    EXPECT_EQ(extraPerTenLevels(0.05, 3), 0) << "the floor of 0.15";
    EXPECT_EQ(extraPerTenLevels(0.5, 5), 2);

    // The card is handed over after its levelling, together with the levels gained: 13 - 3 = 10 is
    // the old level. The value after is therefore the card's own attack, while the value before is
    // worked out again for level 10.
    LLEquipCardData* axe = card<LLEquipCardData>(16004, 13);
    const EquipLevelResult three = equipLevelResult(*axe, 3);
    EXPECT_EQ(std::tuple(three.oldLevel, three.newLevel, three.icon), std::tuple(10, 13, std::string("atk_icon.png")));
    EXPECT_EQ(three.after, axe->getAtk());
    EXPECT_EQ(three.before, int(LLTools::equipAtk(26, 10, 3.0, 0, 0)));
    EXPECT_EQ(equipLevelResult(*card<LLEquipCardData>(16004, 2), 1).oldLevel, 1) << "a difference of 1 is not above 1";
    // A horse has no attribute icon here, so the name comes back empty and a caller has to cope
    // with that.
    EXPECT_TRUE(equipLevelResult(*card<LLEquipCardData>(19005, 40), 1).icon.empty());

    LLEquipCardData* horse = card<LLEquipCardData>(19005, 40, 2);
    // A price of -1 means none was given, and it is then worked out with the next round, 2 + 1 =
    // 3, as a factor. Any other price tested is passed through unchanged.
    EXPECT_EQ(horsePrice(*horse, -1), 3 * 16 * 12000);
    EXPECT_EQ(horsePrice(*horse, 777), 777);
    EXPECT_EQ(horseAfterStage(*horse).dodge, horse->getTemperAttr2AtRelv(3));
    // Stage 10 is the last one: a horse at round 9 moves to it, and a higher round is still read
    // at 10.
    EXPECT_EQ(horseAfterStage(*card<LLEquipCardData>(19005, 40, 9)).dodge,
              card<LLEquipCardData>(19005, 40, 10)->getTemperAttr2AtRelv(10));
}

// Rounds, levels and rates from a faulty server: nothing overflows, and what is shown stops at the ends.
TEST_F(GrowthRules, AbsurdRoundsLevelsAndRatesStopAtTheEnds) {
    // Converting a double outside the range of int is undefined in C++, so the value has to be
    // limited before the cast. Not-a-number has no nearer end and becomes 0.
    EXPECT_EQ(temperPercent(1e300, 5), INT_MAX);
    EXPECT_EQ(temperPercent(-1e300, 5), INT_MIN);
    EXPECT_EQ(temperPercent(std::nan(""), 5), 0);
    // 3e38 lies just below the largest float, so the product leaves the range of float as well as
    // that of int.
    EXPECT_EQ(extraPerTenLevels(3e38, INT_MAX), INT_MAX);
    EXPECT_EQ(extraPerTenLevels(3e38, INT_MIN), INT_MIN);
    EXPECT_EQ(temperCost(*card<LLEquipCardData>(16004, 1, INT_MAX)).material, kRefineMaterialLow);
    // Both differences leave the range of int: INT_MIN - INT_MAX ends at the lowest level, 1, and
    // 5 - INT_MIN, which is 5 + 2147483648, ends at INT_MAX.
    EXPECT_EQ(equipLevelResult(*card<LLEquipCardData>(16004, INT_MIN), INT_MAX).oldLevel, 1);
    EXPECT_EQ(equipLevelResult(*card<LLEquipCardData>(16004, 5), INT_MIN).oldLevel, INT_MAX);
    EXPECT_EQ(horseAfterStage(*card<LLEquipCardData>(19005, 40, INT_MAX)).dodge,
              card<LLEquipCardData>(19005, 40, 10)->getTemperAttr2AtRelv(10));
    // The call is itself the check and has no expected value. An overflow would show only in a
    // build that traps it.
    horsePrice(*card<LLEquipCardData>(19005, 40, INT_MAX), -1);  // the next round is no overflow
}

TEST_F(GrowthRules, TheMaterialsOfAHorseComePillsFirstAndNothingElseCounts) {
    // The answer mixes good and bad entries: 10008 is no pill, "x" is no object and 16004 is no
    // horse, so one pill and one horse remain. The horse takes its level from "rolelv", and its
    // round of 99 is cut to the highest.
    const CardArray materials = horseMaterials(LLJson::parse(R"({"num": 3, "rolelv": 44,
        "item": [{"ctid": 21062, "lid": 21062, "num": 5}, {"ctid": 10008, "lid": 1}, "x"],
        "horse": [{"tid": 19005, "cid": 9, "round": 99, "roundrate": 0.04}, {"tid": 16004, "cid": 8}]})"));
    // Stops the test on a wrong size, because the lines below index into the array.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(std::tuple(materials[0]->getCardId(), materials[0]->getNum()), std::tuple(21062, 5));
    EXPECT_EQ(std::tuple(materials[1]->getIdInPackage(), materials[1]->getLevel(), materials[1]->getRound()),
              std::tuple(9, 44, kHighestHorseRound));
}

// A level takes 5 x its number + 1: 1, 6, 11, 16, 21. Feeding 9 at level 0 pays 1 and 6 and leaves
// 2 of 11, and 10 + 6 meets the 16 of level 3 exactly, giving level 4 with 0. Negative progress
// counts as level 0 without experience.
TEST_F(GrowthRules, ABeastLevelsUpByItsOwnExperience) {
    struct Case {
        GodAnimal beast;
        LevelProgress now;
        int fed;
        BeastPreview expected;
    } const cases[] = {
        {GodAnimal::atk, {0, 0}, 9, {2, 2, 11, 5}},  // 1 for level 0, 6 for level 1
        {GodAnimal::atk, {3, 10}, 0, {3, 10, 16, 7}}, {GodAnimal::def, {3, 10}, 0, {3, 10, 16, 4}},
        {GodAnimal::hp, {3, 10}, 6, {4, 0, 21, 16}},  {GodAnimal::speed, {-2, -5}, 1, {1, 0, 6, 1}},
    };
    for (const Case& test : cases) {
        const BeastPreview preview = previewBeast(test.beast, test.now, test.fed);
        EXPECT_EQ(std::tuple(preview.level, preview.exp, preview.need, preview.bonus),
                  std::tuple(test.expected.level, test.expected.exp, test.expected.need, test.expected.bonus));
    }
    // What a general is worth to a beast is a power of three, not the experience the same card
    // gives another general.
    EXPECT_EQ(beastExpOf(cards({kSoldier, kArcher, kGuanPing, kMaChao})), 1 + 3 + 9 + 81);
    // A beast may grow while its level is below twice the player's: 39 is below 2 x 20 and 40 is
    // not. An index without a beast gives null.
    EXPECT_TRUE(beastMayGrow(39, 20));
    EXPECT_FALSE(beastMayGrow(40, 20));
    EXPECT_EQ(beastKind(5), nullptr);
}

TEST_F(GrowthRules, TheBeastsBarRunsOnceThroughEveryLevelPassed) {
    // The bar starts at 40 percent and is to end at 30 in every run, so only the levels and the
    // permission to grow vary.
    const auto runs = [](int from, int to, bool mayGrow) {
        std::vector<std::pair<float, float>> pairs;
        for (const BarStep& step : beastBarSteps(from, to, 40, 30, mayGrow)) {
            pairs.emplace_back(step.from, step.to);
        }
        return pairs;
    };
    EXPECT_THAT(runs(3, 3, true), ElementsAre(std::pair(40.0f, 30.0f)));
    EXPECT_THAT(runs(3, 5, true),
                ElementsAre(std::pair(40.0f, 100.0f), std::pair(0.0f, 100.0f), std::pair(0.0f, 30.0f)));
    // Going down, the bar empties first and then falls from full, the mirror of the way up.
    EXPECT_THAT(runs(5, 4, true), ElementsAre(std::pair(40.0f, 0.0f), std::pair(100.0f, 30.0f)));
    EXPECT_THAT(runs(4, 5, false), ElementsAre(std::pair(40.0f, 100.0f)))
        << "at twice the player's level it stops full";
    // Without a level passed there is no full run, and the closing partial step is dropped when
    // the beast may not grow, so nothing is left to play.
    EXPECT_TRUE(runs(4, 4, false).empty());
    const auto longRun = runs(0, 30, true);
    // Thirty levels give thirty runs to full and the closing one to 30. Index 29 is thus the last
    // full run.
    ASSERT_EQ(longRun.size(), 31u) << "a big feeding runs through every one of its levels";
    EXPECT_EQ(longRun[29], std::pair(0.0f, 100.0f));
    EXPECT_EQ(runs(19, 22, false).size(), 3u) << "past twice the player's level of 10, through every level too";
    // A damaged answer's level runs the bar no lower than 0 and through a thousand levels at most.
    EXPECT_EQ(runs(3, INT_MIN, true).size(), 4u);
    // INT_MIN counts as level 0, so from 3 there are three runs down and the closing one, four in
    // all. The limit of a thousand keeps a huge level from filling the memory with steps.
    EXPECT_EQ(runs(0, INT_MAX, false).size(), 1000u);
}

}  // namespace
}  // namespace drel
