/*
 * Holds the player's cards in three lists and answers queries by filtering them. Cards enter
 * through addCard, which merges a card whose package id is known into the held object, so pointers
 * kept elsewhere stay in use. The queries build on one another: the list of a type or sub type is
 * narrowed by star or card id, then by leaving out what is in the camp. Their results are new
 * arrays, so reordering one leaves the bag alone, but the cards in them are the bag's own.
 */
#include "model/card/LLPackage.h"

#include <algorithm>

#include "core/Arithmetic.h"
#include "core/player/LLPlayerManager.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLFightCardData.h"

namespace drel {
namespace {

using LLCardPicker::pick;

CardArray withStar(const CardArray& cards, int star) {
    return pick(cards, [&](const LLBaseCardData& card) { return card.getStar() == star; });
}

CardArray withSubType(const CardArray& cards, eCardSubType subType) {
    return pick(cards, [&](const LLBaseCardData& card) { return card.getCardSubType() == subType; });
}

CardArray outsideCamp(const CardArray& cards) { return pick(cards, std::not_fn(&LLBaseCardData::isInCamp)); }

bool isHorse(const LLBaseCardData& card) { return card.getCardSubType() == kCardSubTypeHorse; }

// Just these four values pass over. A camp index read into the fresh card is not among them.
void takeGrowth(LLFightCardData& held, const LLFightCardData& fresh) {
    held.setExp(fresh.getExp());
    held.setLevel(fresh.getLevel());
    held.setRoundPercent(static_cast<float>(fresh.getRoundPercent()));
    held.setRound(fresh.getRound());
}

}  // namespace

void LLPackage::setRoleCapacity(int capacity) { roleCapacity_ = std::max(roleCapacity_, capacity); }

void LLPackage::setEquipCapacity(int capacity) { equipCapacity_ = std::max(equipCapacity_, capacity); }

void LLPackage::addCard(LLBaseCardData* card) {
    if (!card) return;
    if (card->getCardType() == kCardTypeItem) return addItem(*card);
    auto* fresh = card->as<LLFightCardData>();
    if (!fresh) return;

    // A horse has the player's level, not the record's. It must be set before the merge, which
    // copies the fresh level into the held horse.
    if (isHorse(*fresh)) fresh->setLevel(player().getLevel());
    // Both lists searched here are filled only with LLFightCardData, so the cast of a held card
    // cannot give null.
    if (LLBaseCardData* held = containCard(fresh->getIdInPackage())) {
        takeGrowth(*held->as<LLFightCardData>(), *fresh);
    } else if (fresh->getCardType() == kCardTypeRole) {
        // A fight card that is neither a general nor equipment, such as a piece, matches no branch
        // and is not kept.
        roles_.push_back(fresh);
    } else if (fresh->getCardType() == kCardTypeEquip) {
        equipment_.push_back(fresh);
    }
}

void LLPackage::addItem(LLBaseCardData& item) {
    if (LLBaseCardData* held = cardByPid(items_, item.getIdInPackage())) {
        // Added in double and clamped: 2000000000 and 2000000000 give 2147483647, where an int sum
        // would overflow.
        held->setNum(truncated<int>(static_cast<double>(held->getNum()) + item.getNum()));
    } else {
        items_.push_back(&item);
    }
}

void LLPackage::removeCard(int packageId) {
    LLBaseCardData* card = cardByPid(packageId);
    if (!card) return;
    AutoreleasePool::add(card);  // the caller may still be looking at it
    std::erase(roles_, card);
    std::erase(equipment_, card);
}

void LLPackage::removeCardsInArray(const CardArray& cards) {
    for (const LLBaseCardData* card : cards) {
        if (card) removeCard(card->getIdInPackage());
    }
}

void LLPackage::adjustAllHorseLevelByPlayerLv(int level) {
    for (LLBaseCardData* horse : pick(equipment_, isHorse)) horse->setLevel(level);
}

LLBaseCardData* LLPackage::cardByPid(const CardArray& cards, int packageId) {
    // Null entries are skipped, and the first match wins.
    const auto found = std::ranges::find_if(
        cards, [&](const LLBaseCardData* card) { return card && card->getIdInPackage() == packageId; });
    return found == cards.end() ? nullptr : found->get();
}

LLBaseCardData* LLPackage::cardByPid(int packageId) const {
    // The order decides when an id occurs in more than one list: a general comes before equipment,
    // and both before an item.
    for (const CardArray* list : {&roles_, &equipment_, &items_}) {
        if (LLBaseCardData* card = cardByPid(*list, packageId)) return card;
    }
    return nullptr;
}

LLBaseCardData* LLPackage::containCard(int packageId) const {
    LLBaseCardData* equip = cardByPid(equipment_, packageId);
    return equip ? equip : cardByPid(roles_, packageId);
}

const CardArray& LLPackage::listOf(eCardType type) const {
    // Static, because the function returns a reference that must outlive the call.
    static const CardArray kNoCards;
    switch (type) {
        case kCardTypeRole: return roles_;
        case kCardTypeEquip: return equipment_;
        case kCardTypeItem: return items_;
        default: return kNoCards;
    }
}

CardArray LLPackage::cardArrayByType(eCardType type) const {
    // The list is copied into the by-value parameter, so sorting does not disturb the order of
    // arrival in the bag.
    return sortedByStar(listOf(type), kSortedOrderDescending);
}

CardArray LLPackage::cardArrayBySubType(eCardSubType subType) const {
    return withSubType(isRoleSubType(subType) ? roles_ : equipment_, subType);
}

CardArray LLPackage::cardArrayByStar(int star, eCardType type) const { return withStar(cardArrayByType(type), star); }

CardArray LLPackage::cardArrayByStar(int star, eCardSubType subType) const {
    return withStar(cardArrayBySubType(subType), star);
}

CardArray LLPackage::cardArrayByCardId(int cardId) const {
    // The card id alone tells the type, so one list is enough to search.
    return pick(cardArrayByType(LLTools::cardTypeByCardid(cardId)),
                [&](const LLBaseCardData& card) { return card.getCardId() == cardId; });
}

CardArray LLPackage::unEquipCardsByType(eCardType type) const { return outsideCamp(cardArrayByType(type)); }

CardArray LLPackage::unEquipCardsBySubType(eCardSubType subType) const {
    return outsideCamp(cardArrayBySubType(subType));
}

CardArray LLPackage::unEquipCardsBy(eCardType type, eCardSubType subType, int star) const {
    const CardArray cards = unEquipCardArrayByStar(star, type);
    return subType == kCardSubTypeNone ? cards : withSubType(cards, subType);
}

CardArray LLPackage::unEquipCardArrayByStar(int star, eCardType type) const {
    return outsideCamp(cardArrayByStar(star, type));
}

CardArray LLPackage::unEquipCardArrayByStar(int star, eCardSubType subType) const {
    return outsideCamp(cardArrayByStar(star, subType));
}

CardArray LLPackage::unEquipCardByCardid(int cardId) const { return outsideCamp(cardArrayByCardId(cardId)); }

CardArray LLPackage::sortedByStar(CardArray cards, eSortedOrder order) {
    LLCardPicker::sortCardByStar(cards, order);
    return cards;
}

CardArray LLPackage::bringCardInCampToFront(CardArray& cards) {
    // The camp's cards must be picked before the next line overwrites the array. With A and C in
    // the camp, A B C D returns A C B D and leaves B D in the caller's array.
    CardArray ordered = pick(cards, std::mem_fn(&LLBaseCardData::isInCamp));
    cards = outsideCamp(cards);
    ordered.insert(ordered.end(), cards.begin(), cards.end());
    return ordered;
}

}  // namespace drel
