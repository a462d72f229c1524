// The catalogue that the card book shows: every general and piece of equipment, by faction and kind.
#pragma once

#include <array>
#include <unordered_set>
#include <vector>

#include "core/LLJson.h"
#include "model/card/CardEntry.h"
#include "model/card/CardKinds.h"

namespace drel {

class CardBook {
public:
    // In the order of the book's buttons: the six factions, then weapons, armour, ornaments and horses.
    static constexpr std::array<eCardSubType, 10> kCategories{
        kCardSubTypeShu,    kCardSubTypeWei,    kCardSubTypeWu,    kCardSubTypeJin,      kCardSubTypeWarlords,
        kCardSubTypeLegend, kCardSubTypeWeapon, kCardSubTypeArmor, kCardSubTypeOrnament, kCardSubTypeHorse,
    };

    // Leaves out the hidden ids and whatever is neither a general nor equipment. `owned` is an array of card ids.
    CardBook(const std::vector<CardEntry>& entries, const std::vector<int>& hidden, const LLJson& owned);

    // The most stars first, and among equal stars the lowest id. Empty for another sub type.
    const CardArray& cardsOf(eCardSubType subType) const;

    bool owns(int cardId) const { return owned_.contains(cardId); }

private:
    std::array<CardArray, kCategories.size()> categories_;
    std::unordered_set<int> owned_;
};

}  // namespace drel
