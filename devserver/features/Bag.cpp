// The lists of generals, equipment and items, and buying more room for cards.
#include "devserver/Feature.h"

namespace drel::server {
namespace {

constexpr int kEnlargementPrice = 50;
constexpr int kEnlargementPlaces = 5;

// Both the list and the purchase read the type here, so a number outside the range gets the same
// treatment in each.
eCardType bagType(const Call& call) {
    return static_cast<eCardType>(call.params.whole("type", kCardTypeRole, kCardTypeEquip));
}

void bag(Call& call) {
    const eCardType type = bagType(call);
    call.answer["bag"] = jsonArray();
    for (const Card& card : call.account.cards) {
        if (card.type() == type) call.answer["bag"].append(cardRecord(call.catalogue, card));
    }
}

void luggage(Call& call) { call.answer["luggage"] = luggageRecord(call.account); }

void buyBagCapacity(Call& call) {
    // A reference into the account, so the addition below changes the account itself. Whatever
    // `bagType` lets through other than generals enlarges the room for equipment.
    int& capacity = bagType(call) == kCardTypeRole ? call.account.generalCapacity : call.account.equipCapacity;
    call.chargeGold(kEnlargementPrice);
    // Added after the charge, so that the room follows the payment.
    capacity += kEnlargementPlaces;
}

const bool added = addFeature({.actions = {{"bag", bag}, {"luggage", luggage}, {"buybagcapacity", buyBagCapacity}}});

}  // namespace
}  // namespace drel::server
