/*
 * Turns a new account into one of three starting states. It goes through the methods of `Player`
 * for cards, rewards and seats, so ids, horse levels and stacks follow the usual rules, and writes
 * plain values such as the name straight into the account. The veteran is built from the tables of
 * seats, spares and goods. The hooks of the features run after the profile is complete.
 */
#include "devserver/rules/Profiles.h"

#include "core/player/Country.h"
#include "devserver/Feature.h"

namespace drel::server {
namespace {

// The row's place in the table is its unit, from 0. The four pieces must differ in subtype, or
// `place` would put a later one in the stead of an earlier, and no two rows may share a position.
struct Seat {
    int general;
    int level;
    int round;
    int position;
    std::array<int, 4> equipment;
};

constexpr Seat kVeteranSeats[] = {
    {10000, 85, 14, 2, {16010, 17007, 18007, 19008}},  // 关羽
    {10100, 80, 12, 1, {16011, 17006, 18006, 19004}},  // 张飞
    {10002, 78, 8, 3, {16012, 17004, 18004, 19007}},   // 赵云
    {10001, 76, 6, 5, {16009, 17005, 18005, 19006}},   // 诸葛亮
    {10101, 75, 5, 8, {16007, 17004, 18003, 19005}},   // 刘备
    {10004, 72, 3, 7, {16008, 17003, 18704, 19003}},   // 黄忠
};

// The defaults keep rows short: {15010} is one copy at level 1 and round 0, {10002, 2} is two such
// copies, and {16004, 2, 10} is two at level 10.
struct Spare {
    int tid;
    int copies = 1;
    int level = 1;
    int round = 0;
};

// Something of every faction, kind, star and tier, with namesakes to advance by and offerings to feed or sell.
constexpr Spare kVeteranSpares[] = {
    {14000, 1, 92, 26},
    {11001, 1, 60, 4},
    {12002, 1, 45, 2},
    {13001, 1, 30},
    {15010},
    {10003, 1, 50, 1},
    {10008, 1, 80, 12},
    {12005, 1, 82, 13},
    {10002, 2},
    {10004, 2},
    {10008, 2},
    {11006},
    {12008},
    {14008},
    {13008},
    {10012, 2},
    {14900, 3},
    {11901, 2},
    {15400, 2},
    {15000, 3},
    {15100},
    {15001, 2},
    {15101},
    {15002, 2},
    {15103, 2},
    {15202, 3},
    {16014, 1, 40, 2},
    {16013},
    {16006, 2},
    {16004, 2, 10},
    {16001, 3},
    {17004, 1, 20, 1},
    {17002, 2},
    {17001, 2},
    {18005},
    {18003, 2},
    {18002},
    {19005, 2},
    {19003, 2},
    {19001},
};

// These go through `grant`, so the tid decides where an amount ends up, and it is added to what
// the account already holds.
constexpr Reward kVeteranGoods[] = {
    {kGold, 20000},
    {kSilver, 5000000},
    {kExploit, 8000},
    // Items to use, chests and keys.
    {21005, 5},
    {21006, 8},
    {21007, 3},
    {21008, 3},
    {21014, 10},
    {21015, 2},
    {21053, 3},
    {21063, 2},
    {21027, 6},
    {21028, 3},
    {21029, 2},
    {21030, 6},
    {21031, 2},
    // Materials for refining and crowning.
    {21024, 600},
    {21025, 400},
    {21026, 300},
    {21057, 70},
    {21058, 70},
    {21059, 16},
    {21060, 16},
    {21061, 30},
    // Fragments of generals and equipment.
    {1000300, 80},
    {1100300, 12},
    {1200600, 40},
    {1400900, 5},
    {1601300, 60},
    {1700600, 7},
    {1800400, 30},
};

// Before the guide: no name and no general yet. The gift is the first thing in the bag, and its horse is the one
// that the guide has him seat.
void makeNewcomer(Player& player) {
    constexpr int kHorse = 19002;
    player.account.country = kCountryShu;
    player.account.guide = 0;
    player.grant(Rewards{{kGold, 100}, {kSilver, 5000}});
    // The horse is just listed in the pack's content; no card is added to the bag here.
    player.grantGift({.id = 2,
                      .name = "新兵礼包",
                      .description = "初入军营,主公赏下的一份见面礼,内有一匹好马。",
                      .icon = 21102,
                      .content = {{kHorse, 1}, {kSilver, 2000}}});
}

// The newcomer as the guide leaves him, but without the guide's cards.
void makePastGuide(Player& player) {
    constexpr int kFirstGeneral = 10102;
    player.account.name = "无名小将";
    player.account.country = kCountryShu;
    player.account.guide = Account::kGuideFinished;
    player.grant(Rewards{{kGold, 100}, {kSilver, 5000}});
    // Into an empty formation, so `place` gives him position 1. He starts at level 1 and round 0.
    player.place(player.addCard(kFirstGeneral), 0);
}

// Needs units 0 to 5 open, or `place` refuses, and the account's level already set, because new
// horses copy it.
void seatVeteranFormation(Player& player) {
    int unit = 0;
    for (const Seat& seat : kVeteranSeats) {
        Card& general = player.addCard(seat.general, seat.level, seat.round);
        player.place(general, unit);
        // `place` has given the first free position, and the table's replaces it: unit 0 gets 1
        // and then 2, unit 3 gets 4 and then 5.
        general.position = seat.position;
        // Equipment lags behind its general: level 85 and round 14 give 75 and 14 / 4 = 3, and the
        // last row gives 62 and 0. Horses take the account's level instead.
        for (int tid : seat.equipment) player.place(player.addCard(tid, seat.level - 10, seat.round / 4), unit);
        ++unit;
    }
}

void makeVeteran(Player& player) {
    Account& account = player.account;
    account.name = "常山游侠";
    account.country = kCountryShu;
    account.guide = Account::kGuideFinished;
    // Comes before the experience, which is reckoned from this level, and before the cards, for
    // the sake of the horses.
    player.setLevel(80);
    // Two fifths of the bar, so that no level-up is due at once.
    account.exp = account.expToNextLevel() * 2 / 5;
    account.vipPoints = 12000;
    account.generalCapacity = 100;
    account.equipCapacity = 100;
    // In the order of `GodAnimal`, by which `formationRecord` looks them up.
    account.beasts = {{{24, 30}, {18, 12}, {21, 64}, {12, 5}}};

    seatVeteranFormation(player);
    for (const Spare& spare : kVeteranSpares) {
        for (int copy = 0; copy < spare.copies; ++copy) player.addCard(spare.tid, spare.level, spare.round);
    }
    for (Reward goods : kVeteranGoods) player.grant(goods);
    player.grantGift({.id = 1,
                      .name = "老将归来礼包",
                      .description = "久别重逢,军中备下的一份厚礼。",
                      .icon = 21102,
                      .content = {{kGold, 200}, {kSilver, 50000}, {21006, 2}, {15000, 1}}});
}

}  // namespace

void applyProfile(Player& player, Profile profile) {
    switch (profile) {
        case Profile::newcomer: makeNewcomer(player); break;
        case Profile::pastGuide: makePastGuide(player); break;
        case Profile::veteran: makeVeteran(player); break;
    }
    // Last, so that a feature finds the name, level and cards of the profile in place.
    runHooks(&Feature::profile, player, profile);
}

}  // namespace drel::server
