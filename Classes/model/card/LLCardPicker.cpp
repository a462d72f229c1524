/*
 * Selects, orders and checks lists of cards by star, round, id and group. The pickup functions and
 * filterCardsForWishTree return new arrays, while the sorts, bringSynthesisableToFront and the
 * three group filters change the array they are given. The sorts share sortBy and differ only in
 * the key they build for a card. The groups are fixed lists of card ids, tested through idIfOneOf.
 */
#include "model/card/LLCardPicker.h"

#include <array>

#include "core/player/LLPlayerManager.h"
#include "model/card/LLPackage.h"
#include "model/card/LLPieceCardData.h"
#include "model/card/LLRoleCardData.h"

namespace drel::LLCardPicker {
namespace {

constexpr int kBestDaocaoren = 15400;
// Shared by the warnings and pickupCardsTemperable, so a change moves both.
constexpr int kLowestValuableStar = 3;

using GroupTest = int (*)(const LLBaseCardData*);

// Compared left to right, the lower first.
using SortKey = std::array<std::int64_t, 4>;

// The id doubles as the truth value, which lets the group tests serve as predicates.
int idIfOneOf(const LLBaseCardData* card, std::initializer_list<int> cardIds) {
    return card && std::ranges::find(cardIds, card->getCardId()) != cardIds.end() ? card->getCardId() : 0;
}

bool isInAnyGroup(const LLBaseCardData& card) {
    return isDaocaoren(&card) || isFushang(&card) || isNirvanaNamesake(&card);
}

bool containsValuable(const CardArray& cards, GroupTest isExempt) {
    return std::ranges::any_of(cards, [&](const LLBaseCardData* card) {
        // The plain star counts here, not the real one. A two-star card of round 0 passes
        // unnoticed; at round 1 it counts.
        return card && !isExempt(card) && (card->getStar() >= kLowestValuableStar || card->getRound() > 0);
    });
}

CardArray& removeGroup(CardArray& cards, GroupTest isMember) {
    // Null entries stay, since the group tests give 0 for them.
    std::erase_if(cards, isMember);
    return cards;
}

// What a value is multiplied by so that the lower key comes first; 0 for an order that isn't one.
std::int64_t directionOf(eSortedOrder order) {
    if (order == kSortedOrderDescending) return -1;
    return order == kSortedOrderAscending ? 1 : 0;
}

// Widened before the sign changes, since the lowest int has no positive counterpart.
std::int64_t higherFirst(int value) { return -std::int64_t{value}; }

// Stable. Each card's key is worked out once.
template <class KeyOf>
void sortBy(CardArray& cards, eSortedOrder order, KeyOf keyOf) {
    const std::int64_t direction = directionOf(order);
    // Leaves the array wholly untouched, null entries included.
    if (direction == 0) return;
    std::erase_if(cards, [](const LLBaseCardData* card) { return !card; });

    std::vector<std::pair<SortKey, std::size_t>> keys;
    keys.reserve(cards.size());
    // The second part is the card's index in the list. It is compared after the key, so it settles
    // equal keys and makes an otherwise unstable sort keep their order.
    for (const auto& card : cards) keys.emplace_back(keyOf(*card, direction), keys.size());
    std::ranges::sort(keys);

    CardArray sorted;
    sorted.reserve(cards.size());
    for (const auto& [key, place] : keys) sorted.push_back(std::move(cards[place]));
    cards = std::move(sorted);
}

}  // namespace

int isDaocaoren(const LLBaseCardData* card) { return idIfOneOf(card, {15000, 15100, 15200, kBestDaocaoren}); }

int isFushang(const LLBaseCardData* card) { return idIfOneOf(card, {15001, 15101, 15201, 15401}); }

int isNirvanaNamesake(const LLBaseCardData* card) { return idIfOneOf(card, {15002, 15103, 15202}); }

void sortCardByStar(CardArray& cards, eSortedOrder order) {
    sortBy(cards, order, [](const LLBaseCardData& card, std::int64_t direction) {
        // Only the star takes the direction. Descending, stars 5 and 3 become -5 and -3, so 5
        // leads; rounds 2 and 1 become -2 and -1 in either order.
        return SortKey{direction * card.getIntRealStar(), higherFirst(card.getRound()), higherFirst(card.getLevel()),
                       card.getCardId()};
    });
}

void sortCardByStar2(CardArray& cards, eSortedOrder order) {
    sortBy(cards, order, [](const LLBaseCardData& card, std::int64_t direction) {
        // The parts left out are zero in each key, so further ties keep their old order.
        return SortKey{direction * card.getIntRealStar(), higherFirst(card.getRound())};
    });
}

void sortCardByCardId(CardArray& cards, eSortedOrder order) {
    sortBy(cards, order,
           [](const LLBaseCardData& card, std::int64_t direction) { return SortKey{direction * card.getCardId()}; });
}

void bringSynthesisableToFront(CardArray& pieces) {
    std::ranges::stable_partition(pieces, [](const LLBaseCardData* card) {
        const auto* piece = dynamic_cast<const LLPieceCardData*>(card);
        // Exactly enough will do: 10 of 10 goes to the front, 9 of 10 to the end. Cards that
        // aren't fragments count as ready.
        return !piece || piece->getNum() >= piece->getTnum();
    });
}

CardArray pickupCardsByStarLowerThan(int star, const CardArray& cards) {
    return pick(
        cards, [&](const LLBaseCardData& card) { return card.getStar() < star && card.getCardId() != kBestDaocaoren; });
}

CardArray pickupCardsFewerThan(const CardArray& cards, int count) {
    // Clamped, so that -1 gives no cards and 10 out of 4 gives all 4.
    return {cards.begin(), cards.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(cards))};
}

CardArray pickupCardsTemperable() {
    const LLPackage* bag = player().getPackage();
    if (!bag) return {};
    return pick(bag->cardArrayByType(kCardTypeEquip), [](const LLBaseCardData& card) {
        return card.getCardSubType() != kCardSubTypeHorse && card.getStar() >= kLowestValuableStar;
    });
}

CardArray pickupSourceCardsForGodAnimal(const CardArray& cards) {
    CardArray picked = pick(cards, [](const LLBaseCardData& card) {
        const auto* role = card.as<LLRoleCardData>();
        return role && role->getFightIdx() < 0 && !isInAnyGroup(card);
    });
    sortCardByStar(picked, kSortedOrderAscending);
    return picked;
}

CardArray filterCardsForWishTree(const CardArray& cards, int exceptCardId) {
    // Compares card ids, so each copy of that card is left out.
    return pick(cards,
                [&](const LLBaseCardData& card) { return card.getCardId() != exceptCardId && !isInAnyGroup(card); });
}

bool containSpecialCardWhenXianji(const CardArray& cards) { return containsValuable(cards, isDaocaoren); }

// Only the isFushang group is exempt here, so a three-star member of the isDaocaoren group still
// warns.
bool containSpecialCardWhenSell(const CardArray& cards) { return containsValuable(cards, isFushang); }

CardArray& filterDaocaoren(CardArray& cards) { return removeGroup(cards, isDaocaoren); }

CardArray& filterFushang(CardArray& cards) { return removeGroup(cards, isFushang); }

CardArray& filterNirvanaNamesake(CardArray& cards) { return removeGroup(cards, isNirvanaNamesake); }

}  // namespace drel::LLCardPicker
