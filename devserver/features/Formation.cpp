// Changing the formation: who sits in a seat, what he wears, and where the generals stand on the battle grid.
#include "devserver/Feature.h"

namespace drel::server {
namespace {

constexpr const char* kBadGrid = "大哥,这个阵型不对";

// The grid goes from battle position to card, and must give every general of the formation exactly one place.
void arrange(Call& call, const Params& grid) {
    for (Card& card : call.account.cards) card.position = kNoPosition;
    for (const std::string& key : grid.keys()) {
        const int position = leadingInt(key);
        require(position >= 1 && position <= LLBaseCamp::kPositionCount && key == std::to_string(position), kBadGrid);
        Card& general = call.card(grid.whole(key), kCardTypeRole);
        require(general.inFormation() && general.position == kNoPosition, kBadGrid);
        general.position = position;
    }
    for (const Card& card : call.account.cards) {
        require(!card.isGeneral() || !card.inFormation() || card.position != kNoPosition, kBadGrid);
    }
}

void seatGeneral(Call& call, Card& general, int seat) {
    require(seat == 0 || call.account.generalOf(seat - 1), "大哥,请先填满前面的阵位");
    for (const Card& other : call.account.cards) {
        require(other.tid != general.tid || !other.inFormation() || other.unit == seat, "大哥,已上阵其他同名武将了");
    }
    call.place(general, seat);
    arrange(call, call.params.object("battle"));
}

void changeTroop(Call& call) {
    Card& card = call.card(call.params.whole("cid"));
    const int seat = call.params.whole("seat", 0, LLBaseCamp::kUnitCount - 1);
    require(call.params.text("type") == LLTools::campSubTypeForReplace(card.subType()), "大哥,这张卡不能放在这里");
    if (card.isGeneral()) {
        seatGeneral(call, card, seat);
    } else {
        require(call.account.generalOf(seat), "大哥,这个阵位还没有武将");
        call.place(card, seat);
    }
    call.did(card.isGeneral() ? "changetroop:general" : "changetroop:equipment");
}

void changeBattle(Call& call) { arrange(call, call.params.object("battle")); }

const bool added = addFeature({.actions = {{"changetroop", changeTroop}, {"changebattle", changeBattle}}});

}  // namespace
}  // namespace drel::server
