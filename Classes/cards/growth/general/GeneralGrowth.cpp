/*
 * Computes what offerings would do for a general and picks offerings for the player, without
 * changing the target or the lists passed in. Prices and experience rest on a few small helpers,
 * so the previews and the automatic choices follow the same sums. Experience is added up in 64
 * bits and cut to the unsigned range at the end, so large sums can't wrap round. The picker's
 * functions work in sequence: pickerCandidates orders the rows, and pickerPreselection then
 * chooses from them.
 */
#include "cards/growth/general/GeneralGrowth.h"

#include <algorithm>

#include "cards/choose/CardArrays.h"
#include "model/card/Formulas.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"

namespace drel::growth {
namespace {

constexpr int kHighestCommonStar = 2;

// Null, a card that isn't a general and a negative value all count as 0, so no card can lower a
// sum.
unsigned offerExpOf(const LLBaseCardData* card) {
    const auto* role = card ? card->as<LLRoleCardData>() : nullptr;
    return role ? static_cast<unsigned>(std::max(role->offerExp(), 0)) : 0;
}

// A scarecrow qualifies whatever its stars; any other card needs at most two stars and must not be
// one that isFushang reports.
bool isFodder(const LLBaseCardData& card) {
    if (LLCardPicker::isDaocaoren(&card)) return true;
    return card.getStar() <= kHighestCommonStar && !LLCardPicker::isFushang(&card);
}

// Compares ids, so two objects for one card in the bag count as the same. Null matches nothing,
// not even null.
bool samePackageId(const LLBaseCardData* card, const LLBaseCardData* other) {
    return card && other && card->getIdInPackage() == other->getIdInPackage();
}

}  // namespace

unsigned expToMaxLevel(const LLRoleCardData& target) {
    const int maxLevel = target.getMaxLevel();
    const int level = target.getLevel();
    // Also keeps levels below 1 away from the experience formula.
    if (level >= maxLevel || level < 1) return 0;
    const unsigned round = static_cast<unsigned>(std::max(target.getRound(), 0));
    // At level 3 of 6 this is the need of level 3 less the experience held, and the loop adds
    // levels 4 and 5. The sum is signed because the experience held may exceed the need; the clamp
    // then gives 0.
    std::int64_t lacking = std::int64_t{LLTools::expToUpRoleLv(level, round)} - std::max(target.getExp(), 0);
    for (int next = level + 1; next < maxLevel; ++next) lacking += LLTools::expToUpRoleLv(next, round);
    return static_cast<unsigned>(std::clamp<std::int64_t>(lacking, 0, UINT32_MAX));
}

unsigned offeredExp(const CardArray& offerings) {
    std::uint64_t sum = 0;
    for (const LLBaseCardData* card : offerings) sum += offerExpOf(card);
    return static_cast<unsigned>(std::min<std::uint64_t>(sum, UINT32_MAX));
}

unsigned silverForOfferings(int count, const LLRoleCardData& target) {
    return LLTools::copperOfRoleCardUpLevel(std::max(count, 0), std::max(target.getLevel(), 0));
}

LevelUpPreview previewLevelUp(const LLRoleCardData* target, const CardArray& offerings) {
    LevelUpPreview preview;
    if (!target) return preview;
    const unsigned level = std::max(target->getLevel(), 0);
    const unsigned round = std::max(target->getRound(), 0);
    const unsigned maxLevel = std::max(target->getMaxLevel(), 0);
    preview.expToMaxLevel = expToMaxLevel(*target);
    // With nothing offered the cost stays 0 and the formula isn't asked.
    if (!offerings.empty()) preview.silverCost = silverForOfferings(static_cast<int>(offerings.size()), *target);

    // The experience already held goes in with the offerings, because the climb is counted from
    // the start of the present level.
    const std::uint64_t total =
        std::uint64_t{static_cast<unsigned>(std::max(target->getExp(), 0))} + offeredExp(offerings);
    const LevelProgress reached = LLTools::canUpLevelOfRole(
        level, maxLevel, round, static_cast<unsigned>(std::min<std::uint64_t>(total, UINT32_MAX)));
    preview.level = reached.level;
    preview.levelsGained = reached.level - static_cast<int>(level);
    preview.expAfter = static_cast<unsigned>(reached.exp);
    // At the highest level expOfLevel keeps its 0, which is what reachesMaxLevel tests.
    if (static_cast<unsigned>(reached.level) < maxLevel)
        preview.expOfLevel = LLTools::expToUpRoleLv(reached.level, round);
    // The level is the one reached, but the round stays the present one: offerings raise no round
    // here.
    preview.attributes = target->attributesAt(reached.level, target->getRound(), target->getRoundPercent());
    return preview;
}

CardArray quickSelectPool(const LLRoleCardData& target, const CardArray& spare) {
    CardArray pool = LLCardPicker::pick(
        spare, [&](const LLBaseCardData& card) { return !samePackageId(&card, &target) && isFodder(card); });
    return LLPackage::sortedByStar(std::move(pool), kSortedOrderAscending);
}

CardArray quickSelect(const LLRoleCardData& target, const CardArray& pool, int silver) {
    const unsigned cap = expToMaxLevel(target);
    CardArray chosen;
    std::uint64_t sum = 0;
    for (const auto& card : pool) {
        // The price is for one card more than are chosen, so the choice stops before the silver
        // falls short.
        if (silverForOfferings(static_cast<int>(chosen.size()) + 1, target) >
            static_cast<unsigned>(std::max(silver, 0)))
            break;
        // Tests the sum before this card, so the card that crosses the cap is still taken. With a
        // cap of 100, cards worth 60 stop after two at 120; cards worth 50 go on to a third, since
        // 100 isn't over the cap.
        if (sum > cap) break;
        chosen.push_back(card);
        if (std::ssize(chosen) == kMostOfferings) break;
        sum += offerExpOf(card);
    }
    return chosen;
}

CardArray pickerCandidates(const CardArray& spare, const LLRoleCardData* target) {
    // The order matters: the list is sorted and filtered first, and both the scarecrows and the
    // others are drawn from what remains. The others keep their ascending order while the
    // scarecrows are sorted again, most stars first.
    CardArray ascending = LLPackage::sortedByStar(spare, kSortedOrderAscending);
    LLCardPicker::filterNirvanaNamesake(ascending);
    CardArray candidates =
        LLCardPicker::pick(ascending, [](const LLBaseCardData& card) { return LLCardPicker::isDaocaoren(&card); });
    LLCardPicker::sortCardByStar(candidates, kSortedOrderDescending);
    for (const auto& card : ascending) {
        if (!LLCardPicker::isDaocaoren(card) && !samePackageId(card, target)) candidates.push_back(card);
    }
    return candidates;
}

CardArray pickerPreselection(const LLRoleCardData* target, const CardArray& candidates, const CardArray& handedIn,
                             int silver, unsigned cap, bool guideRuns) {
    CardArray chosen;
    std::uint64_t sum = 0;
    // Without a target there is no price, so anything is affordable.
    const auto affords = [&](size_t count) {
        return !target ||
               silverForOfferings(static_cast<int>(count), *target) <= static_cast<unsigned>(std::max(silver, 0));
    };
    const auto choose = [&](const RefPtr<LLBaseCardData>& card) {
        chosen.push_back(card);
        sum += offerExpOf(card);
    };

    // Cards handed in keep their order and needn't be fodder. Here the choice ends once the sum
    // reaches the cap: with a cap of 100, two cards worth 50 are enough, where quickSelect would
    // take a third.
    for (const auto& card : handedIn) {
        if (!card || !affords(chosen.size() + 1) || sum >= cap) break;
        choose(card);
    }
    if (!target) return chosen;
    // The guide's branch returns whether or not a scarecrow was found, so no other fodder is
    // ticked while it runs.
    if (guideRuns) {
        const auto scarecrow = std::ranges::find_if(
            candidates, [&](const auto& card) { return LLCardPicker::isDaocaoren(card) && !holdsCard(chosen, card); });
        if (scarecrow != candidates.end() && std::ssize(chosen) < kMostOfferings && affords(chosen.size() + 1) &&
            sum < cap) {
            choose(*scarecrow);
        }
        return chosen;
    }
    for (const auto& card : candidates) {
        if (std::ssize(chosen) >= kMostOfferings) break;
        // An unsuitable card is passed over, but lack of silver or a full cap ends the loop,
        // because neither depends on which card comes next.
        if (!card || holdsCard(chosen, card) || !isFodder(*card)) continue;
        if (!affords(chosen.size() + 1) || sum >= cap) break;
        choose(card);
    }
    return chosen;
}

CardArray advanceOfferings(const LLRoleCardData& target, const CardArray& spare) {
    CardArray offerings = LLCardPicker::pick(spare, [&](const LLBaseCardData& card) {
        // Soul cards are matched by star and the rest by card id. The target is kept out both by
        // pointer and by package id.
        if (LLCardPicker::isNirvanaNamesake(&card)) return card.getStar() == target.getStar();
        return card.getCardId() == target.getCardId() && &card != &target && !samePackageId(&card, &target);
    });
    // The round weighs more than the level: round 0 at level 30 comes before round 1 at level 1.
    // Equal cards keep their order from the bag.
    std::ranges::stable_sort(offerings, [](const auto& one, const auto& other) {
        if (one->getRound() != other->getRound()) return one->getRound() < other->getRound();
        return one->getLevel() < other->getLevel();
    });
    return offerings;
}

std::vector<ItemNeed> crowningItems(int star, int round) {
    struct Row {
        int star;
        int round;
        int first;
        int second;
        ItemNeed third;
        int charms;
    };
    constexpr int kDivine = LLRoleCardData::kLastMortalRound;
    constexpr int kSacred = LLRoleCardData::kLastDivineRound;
    // Each row is one star at one crowning round. Four stars at kDivine need 20 of 21057, 20 of
    // 21058, 5 of 21059 and 8 of 21061. Three stars have no row at kSacred, so the result there is
    // empty.
    constexpr Row kRows[] = {
        {3, kDivine, 5, 5, {21059, 2}, 2},     {4, kDivine, 20, 20, {21059, 5}, 8},
        {5, kDivine, 30, 30, {21059, 8}, 12},  {4, kSacred, 40, 40, {21060, 10}, 16},
        {5, kSacred, 60, 60, {21060, 16}, 24},
    };
    for (const Row& row : kRows) {
        if (row.star == star && row.round == round) {
            return {{21057, row.first}, {21058, row.second}, row.third, {21061, row.charms}};
        }
    }
    return {};
}

AdvanceMode advanceMode(const LLRoleCardData& target) {
    // The last round is tested first, so it wins even if one of the crowning checks would hold.
    if (target.getRound() >= target.maxRound()) return AdvanceMode::highest;
    if (target.canFengShen() || target.canFengSheng()) return AdvanceMode::crown;
    return AdvanceMode::advance;
}

}  // namespace drel::growth
