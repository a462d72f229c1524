// What the flows of the growth screens share: the server's view of a card and of the next fight.
#pragma once

#include "core/player/LLPlayerManager.h"
#include "devserver/Feature.h"
#include "model/card/LLCamp.h"
#include "model/card/LLPackage.h"
#include "tests/cards/SpareCards.h"

namespace drel {

inline server::Card serverCard(Tester& tester, int cid) {
    const server::Account account = tester.devServer().account();
    const server::Card* card = account.findCard(cid);
    return card ? *card : server::Card{};
}

template <class T = LLFightCardData>
T* bagCard(int cid) {
    LLBaseCardData* card = player().getPackage()->cardByPid(cid);
    return card ? card->as<T>() : nullptr;
}

// The attack of the formation's first unit as the server would send it into a fight, and as the client has it.
inline std::pair<int, int> firstUnitAttack(Tester& tester) {
    int server = 0;
    tester.devServer().edit([&](server::Player& player) {
        server = server::fightSide(player.catalogue, player.account)["troop"][0]["atk"].asInt();
    });
    return {server, player().getCamp()->totalAtkOfUnit(0)};
}

}  // namespace drel
