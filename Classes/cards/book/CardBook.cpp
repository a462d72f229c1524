/*
 * Sorts the general and equipment entries that aren't hidden into one list per category, best
 * first. The owned ids are kept apart in owned_ and don't affect which cards are listed.
 */
#include "cards/book/CardBook.h"

#include <algorithm>

#include "model/card/CardDatabase.h"
#include "model/card/LLBaseCardData.h"

namespace drel {
namespace {

// The position in kCategories is also the index into categories_; -1 stands for a subtype the book
// doesn't show.
int categoryOf(eCardSubType subType) {
    const auto* found = std::ranges::find(CardBook::kCategories, subType);
    return found == CardBook::kCategories.end() ? -1 : static_cast<int>(found - CardBook::kCategories.begin());
}

}  // namespace

CardBook::CardBook(const std::vector<CardEntry>& entries, const std::vector<int>& hidden, const LLJson& owned) {
    const std::unordered_set<int> left(hidden.begin(), hidden.end());
    for (LLJson id : owned) owned_.insert(id.toInt());

    for (const CardEntry& entry : entries) {
        const eCardType type = LLTools::cardTypeByCardid(entry.id);
        if ((type != kCardTypeRole && type != kCardTypeEquip) || left.contains(entry.id)) continue;
        LLBaseCardData* card = CardDatabase::makeCard(entry.id, entry);
        // No card, or one of a subtype outside the book, gives -1 and is skipped.
        const int category = card ? categoryOf(card->getCardSubType()) : -1;
        if (category >= 0) categories_[category].push_back(card);
    }
    for (CardArray& cards : categories_) {
        // The negated star puts higher stars first while ids still rise: 5 stars with id 30, 5
        // with id 40, then 3 with id 10.
        std::ranges::sort(cards, [](const auto& left, const auto& right) {
            return std::pair(-left->getStar(), left->getCardId()) < std::pair(-right->getStar(), right->getCardId());
        });
    }
}

const CardArray& CardBook::cardsOf(eCardSubType subType) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const CardArray kNone;
    const int category = categoryOf(subType);
    return category < 0 ? kNone : categories_[category];
}

}  // namespace drel
