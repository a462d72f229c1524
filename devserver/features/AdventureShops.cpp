// The adventure's two merit shops: 聚贤庄, which sells generals, and 武魂馆, which trades hero fragments. Each offers
// eight at a time, renewed on the clock or at once for a refresh token or 10 gold, and each offer is bought once.
#include "devserver/Feature.h"

namespace drel::server {
namespace {

// The refusals in open and offerOf spell this number out in their texts.
constexpr int kLevel = 12;
constexpr int kOffers = 8;
constexpr int kRefreshToken = 21090;
constexpr int kRefreshGold = 10;
// Stock::check tests the state as a range from this to kBought, so the two numbers have to stay
// adjacent.
constexpr int kBuyable = 1;
constexpr int kBought = 2;

struct Rank {
    int exploit;
    const char* title;
};

// The military ranks, by the merit earned.
constexpr Rank kRanks[] = {{0, "士卒"},     {500, "伍长"},   {2000, "什长"},    {5000, "屯长"},
                           {10000, "军侯"}, {20000, "校尉"}, {50000, "中郎将"}, {100000, "将军"}};

// The last rank reached wins, so kRanks has to ascend: 6000 passes the first four and gives the
// fourth. Merit below zero still gets the first title.
const char* rankOf(int exploit) {
    const char* title = kRanks[0].title;
    for (const Rank& rank : kRanks) {
        if (exploit >= rank.exploit) title = rank.title;
    }
    return title;
}

// One item on sale. The inventing functions leave the id at 0, and stockOf numbers the offer when
// it puts it on the shelf.
struct Offer {
    int id = 0;
    int tid = 0;
    int num = 1;
    int cost = 0;
    int state = kBuyable;

    void fields(Fields& field) { field("id", id)("tid", tid)("num", num)("cost", cost)("state", state); }
};

struct Stock {
    Time period = -1;  // of the clock's refreshes
    // Counts on across renewals, so an id from an earlier stock doesn't name a new offer.
    int lastId = 0;
    std::vector<Offer> offers;

    void check(RecordCheck& check) {
        check("period", period, -1, kLatestTime).count("last offer id", lastId);
        check("offer count", std::ssize(offers), 0, kOffers);
        for (const Offer& offer : offers) {
            check("offer's id", offer.id, 1, lastId)("offer's state", offer.state, kBuyable, kBought);
            // The price is checked as an amount of merit, under the same rules as the goods.
            check.rewards("its offer", {{offer.tid, offer.num}, {kExploit, offer.cost}});
        }
    }

    void fields(Fields& field) { field("period", period)("lastId", lastId)("offers", offers); }
};

struct Shops {
    static constexpr const char* kKey = "adventureShops";
    Stock warriors;
    Stock pieces;

    void check(RecordCheck& check) {
        warriors.check(check);
        pieces.check(check);
    }

    void fields(Fields& field) { field("warriors", warriors)("pieces", pieces); }
};

// What sets the two shops apart. Other code compares the address of a kind with kMound or
// kRecruits, so those two constants have to be passed by reference; a copy would match neither.
struct ShopKind {
    Stock Shops::*stock;
    int period;  // seconds between the clock's refreshes
    const char* listKey;
    Offer (*invent)(Player& player);
    const char* bought;
};

// A general of three to five stars; the rarer, the dearer.
Offer inventWarrior(Player& player) {
    const int roll = player.dice.below(100);
    // One in ten has five stars, three in ten have four and the rest have three. The star is also
    // the index into the prices, whose first three entries are there to fill the places below it.
    const int star = roll < 10 ? 5 : roll < 40 ? 4 : 3;
    constexpr int kPrices[] = {0, 0, 0, 300, 1200, 5000};
    return {.tid = player.dice.pick(player.catalogue.generals(star)), .cost = kPrices[star]};
}

// Fragments of a four- or five-star general.
Offer inventPieces(Player& player) {
    const int star = player.dice.chance(25) ? 5 : 4;
    const int num = player.dice.between(3, 6);
    // A fragment's tid is its general's times 100. The price goes by the piece: five fragments
    // cost 400 for a four-star general and 1000 for a five-star one.
    return {.tid = player.dice.pick(player.catalogue.generals(star)) * 100,
            .num = num,
            .cost = num * (star == 5 ? 200 : 80)};
}

constexpr ShopKind kRecruits{&Shops::warriors, 2 * kHour, "warriors", inventWarrior, "大哥,这位武将已经招募过了"};
constexpr ShopKind kMound{&Shops::pieces, 4 * kHour, "pieces", inventPieces, "大哥，已经兑换该碎片，请刷新"};

// Gives the shop's present offers and renews them first if they are out of date. The other
// functions reach the stock through here, so no timer is needed.
Stock& stockOf(Player& player, const ShopKind& kind) {
    Stock& stock = player.state<Shops>().*kind.stock;
    // Counted from the clock's zero, not from the player's last visit, so a shop renews at the
    // same moment for all players.
    const Time period = player.now / kind.period;
    // A period of -1, as in a new record or after a paid refresh, matches no real period and so
    // forces new offers. The size test does the same for an incomplete stock.
    if (stock.period != period || std::ssize(stock.offers) != kOffers) {
        stock.period = period;
        stock.offers.clear();
        for (int index = 0; index < kOffers; ++index) {
            Offer offer = kind.invent(player);
            offer.id = ++stock.lastId;
            stock.offers.push_back(offer);
        }
    }
    return stock;
}

Json::Value shopRecord(Call& call, const ShopKind& kind) {
    const Stock& stock = stockOf(call, kind);
    Json::Value offers = jsonArray();
    for (const Offer& offer : stock.offers) {
        Json::Value record =
            jsonObject({{"id", offer.id}, {"tid", offer.tid}, {"state", offer.state}, {"cost", offer.cost}});
        if (&kind == &kMound) record["num"] = offer.num;
        offers.append(record);
    }
    // The seconds until the present period ends. With a period of 7200 and the time at 20000, the
    // period is 2 and 3 * 7200 - 20000 = 1600 remain. A paid refresh doesn't move this end.
    Json::Value answer = jsonObject({{"myexploit", call.account.exploit},
                                     {"time", static_cast<int>((stock.period + 1) * kind.period - call.now)},
                                     {"refreshtokennum", call.account.amountOf(kRefreshToken)},
                                     {kind.listKey, offers}});
    if (&kind == &kMound) answer["myrank"] = rankOf(call.account.exploit);
    return answer;
}

// Type 1 pays for new offers at once; any other shows those there are.
void open(Call& call, const ShopKind& kind) {
    require(call.account.level >= kLevel, "大哥,奇遇将在12级开启");
    if (call.params.wholeOr("type", 0) == 1) {
        // A token is used if there is one; gold is charged only without.
        call.account.amountOf(kRefreshToken) > 0 ? call.charge(Reward{kRefreshToken, 1})
                                                 : call.chargeGold(kRefreshGold);
        stockOf(call, kind).period = -1;  // the next look invents new offers
    }
    call.answer = shopRecord(call, kind);
}

Offer& offerOf(Call& call, const ShopKind& kind) {
    require(call.account.level >= kLevel, "大哥,奇遇将在12级开启");
    const int id = call.params.whole("id");
    // Goes through stockOf, so if the stock was renewed since the client saw it, the old id isn't
    // found and the purchase is refused.
    for (Offer& offer : stockOf(call, kind).offers) {
        if (offer.id == id) return offer;
    }
    refuse("大哥,这件货已经换过了,请刷新");
}

void buy(Call& call, const ShopKind& kind) {
    Offer& offer = offerOf(call, kind);
    require(offer.state == kBuyable, kind.bought);
    // Asked for generals alone, and before the merit is charged.
    if (&kind == &kRecruits) call.requireRoom(kCardTypeRole);
    call.charge(Reward{kExploit, offer.cost});
    call.grant(Reward{offer.tid, offer.num});
    // The record below calls stockOf again, but at the same call time, so the stock isn't renewed
    // and the mark shows in the answer.
    offer.state = kBought;
    call.answer = shopRecord(call, kind);
}

// Both shops share open and buy; the lambdas just bind the kind.
const bool added = addFeature({.actions = {{"recruitwarrior", [](Call& call) { open(call, kRecruits); }},
                                           {"recruit", [](Call& call) { buy(call, kRecruits); }},
                                           {"heromound", [](Call& call) { open(call, kMound); }},
                                           {"heromoundExchange", [](Call& call) { buy(call, kMound); }}},
                               .profile =
                                   [](Player& player, Profile profile) {
                                       if (profile == Profile::veteran) player.grant(Reward{kRefreshToken, 3});
                                   },
                               .state = {record<Shops>()}});

}  // namespace
}  // namespace drel::server
