// A few well-known cards, and a small bag made of them, for the tests of lists and choosers.
#pragma once

#include "devserver/DevServer.h"
#include "devserver/rules/Player.h"
#include "model/card/LLCardDataFactory.h"
#include "tests/support/Tester.h"

namespace drel {

inline constexpr int kSoldier = 10900;   // one star
inline constexpr int kArcher = 10901;    // two
inline constexpr int kGuanPing = 10008;  // three
inline constexpr int kMaChao = 10003;    // five
inline constexpr int kSmallScarecrow = 15400;
inline constexpr int kScarecrow = 15000;
inline constexpr int kMerchant = 15001;
inline constexpr int kTycoon = 15201;  // the merchant of five stars
inline constexpr int kSoul = 15002;
inline constexpr int kIronSword = 16001;

inline CardArray cardsOf(const std::vector<int>& ids) {
    CardArray cards;
    for (int id : ids) cards.push_back(makeCard(id));
    return cards;
}

inline std::vector<int> idsOf(const CardArray& cards) {
    std::vector<int> ids;
    for (const LLBaseCardData* card : cards) ids.push_back(card->getCardId());
    return ids;
}

// One general in the formation, and these cards beside him with the package ids 2, 3 and so on.
inline void logInWithSpares(Tester& tester, const std::vector<int>& ids, int round = 0) {
    constexpr int kLevelOfAllGrowth = 60;
    tester.devServer().edit([=](server::Player& player) {
        player.setLevel(kLevelOfAllGrowth);
        for (int id : ids) player.addCard(id, 1, round);
    });
    tester.logIn(Profile::pastGuide);
}

}  // namespace drel
