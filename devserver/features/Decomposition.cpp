// Taking cards apart for silver and materials, and composing cards from fragments.
#include <algorithm>

#include "devserver/Feature.h"

namespace drel::server {
namespace {

// Dragon scale, phoenix feather, the two elixirs and the charm of fate.
constexpr struct {
    int tid;
    int weight;
} kCrowningMaterials[] = {{21057, 35}, {21058, 35}, {21059, 12}, {21060, 6}, {21061, 12}};

// From one star to five.
constexpr int kPiecesNeeded[] = {5, 10, 20, 30, 50};
// Percent by star, read through byStar: a one- or two-star card yields no crowning material, while
// a five-star card is certain to.
constexpr int kMaterialChance[] = {0, 0, 25, 50, 100};
constexpr Reward kCrystals[] = {{kRefineMaterialLow, 2},
                                {kRefineMaterialLow, 5},
                                {kRefineMaterialLow, 15},
                                {kRefineMaterialMiddle, 15},
                                {kRefineMaterialHigh, 15}};

template <class Value>
Value byStar(const Value (&values)[5], int star) {
    // Clamping keeps the index within the five entries: a star of 0 reads the first entry and a
    // star of 7 the last.
    return values[std::clamp(star, 1, 5) - 1];
}

// Rolls the dice, so two calls for the same card may differ; splitCards calls it once per card.
// Silver comes from the sell price, crystals are for equipment alone, and a crowning material may
// be added to either kind. A three-star piece of equipment at round 2 gives 15 * (1 + 2) = 45 low
// crystals.
Rewards yieldOf(Call& call, const Card& card) {
    const LLFightCardData* data = cardData(call.catalogue, card);
    const int star = data->getStar();
    Rewards yield{{kSilver, data->sellPrice()}};
    if (!card.isGeneral()) {
        const Reward crystals = byStar(kCrystals, star);
        yield.push_back({crystals.tid, crystals.num * (1 + card.round)});
    }
    if (call.dice.chance(byStar(kMaterialChance, star))) {
        yield.push_back({call.dice.pickWeighted(kCrowningMaterials).tid, 1});
    }
    return yield;
}

void splitCards(Call& call) {
    const std::vector<int> ids = call.params.ids("cards");
    require(!ids.empty(), "大哥,请先选择要分解的卡牌");

    // Summed by item before anything is granted, because the answer below is assigned by item id:
    // two cards that both give silver must end in one total, not in the last amount.
    std::map<int, int> obtained;
    for (int cid : ids) {
        // Held by value, so that yieldOf can still read the card once useUpCard has dealt with it.
        const Card card = call.useUpCard(cid);
        call.did(card.isGeneral() ? "splitcard:general" : "splitcard:equipment");
        for (Reward reward : yieldOf(call, card)) obtained[reward.tid] += reward.num;
    }
    for (const auto& [tid, num] : obtained) {
        call.grant(Reward{tid, num});
        call.answer["cards"][std::to_string(tid)] = num;
    }
}

// The price follows the star of the fragment's own catalogue entry, not that of the whole card: a
// four-star fragment needs 30.
int piecesNeeded(const Call& call, int pieceId) { return byStar(kPiecesNeeded, call.catalogue.entry(pieceId).star); }

eCardType typeComposedOf(int pieceId) { return LLTools::cardTypeByCardid(wholeCardId(pieceId)); }

void listPieces(Call& call) {
    const bool everyType = !call.params.has("type");
    const int type = everyType ? kCardTypeNone : call.params.whole("type", kCardTypeRole, kCardTypeEquip);
    call.answer["list"] = jsonArray();
    for (const auto& [tid, owned] : call.account.pieces) {
        // Fragments are filtered by the type of the card they compose, found by way of its whole
        // card id.
        if (!everyType && typeComposedOf(tid) != type) continue;
        call.answer["list"].append(jsonObject({{"tid", tid}, {"tnum", piecesNeeded(call, tid)}, {"cnum", owned}}));
    }
}

void composePieces(Call& call) {
    const int pieceId = call.params.whole("tid");
    require(call.account.pieces.contains(pieceId), "大哥,你没有这种碎片");
    // Room is checked before the charge, so that a full bag costs no fragments. The charge in turn
    // precedes the grant, so a refused charge gives no card.
    call.requireRoom(typeComposedOf(pieceId));
    call.charge(Reward{pieceId, piecesNeeded(call, pieceId)});
    call.grant(Reward{wholeCardId(pieceId), 1});
}

const bool added = addFeature(
    {.actions = {{"splitcard", splitCards}, {"cardpiecelist", listPieces}, {"cardpiececompound", composePieces}}});

}  // namespace
}  // namespace drel::server
