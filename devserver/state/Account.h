// Everything that the server keeps about one role: the player's on one server, or a rival's.
#pragma once

#include <array>
#include <cstdint>
#include <list>

#include "devserver/state/Saved.h"
#include "model/card/CardKinds.h"

namespace drel::server {

// Seconds since 1970.
using Time = std::int64_t;

// So many of a currency, an item, a fragment or a card. It is saved as the client reads it: {"tid", "num"}.
struct Reward {
    int tid = 0;
    int num = 1;

    void fields(Fields& field) { field("tid", tid)("num", num); }
    bool operator==(const Reward&) const = default;
};

using Rewards = std::vector<Reward>;

// The item ids that stand for the role's own values in rewards and prices.
inline constexpr int kSilver = 21000;
inline constexpr int kGold = 21001;
inline constexpr int kExploit = 21002;
inline constexpr int kFood = 21003;
inline constexpr int kExp = 21004;

// A general or a piece of equipment.
struct Card {
    int cid = 0;  // this very card
    int tid = 0;  // its entry in the card database
    int level = 1;
    int exp = 0;
    int round = 0;
    int unit = kNoUnit;
    int position = kNoPosition;

    eCardType type() const { return LLTools::cardTypeByCardid(tid); }
    eCardSubType subType() const { return LLTools::cardSubTypeByCardid(tid); }
    bool isGeneral() const { return type() == kCardTypeRole; }
    bool inFormation() const { return unit != kNoUnit; }
    void fields(Fields& field);
    bool operator==(const Card&) const = default;
};

// A stack of gift packs. It is saved as the client reads it.
struct Gift {
    int id = 0;
    std::string name;
    std::string description;
    int icon = 0;  // an item id
    Rewards content;
    int num = 1;

    // Its "lid" in the luggage. An item's is its own id.
    int lid() const { return kFirstLid + id; }
    void fields(Fields& field);
    bool operator==(const Gift&) const = default;

    static constexpr int kFirstLid = 100000;
};

struct Beast {
    int level = 0;
    int exp = 0;

    void fields(Fields& field) { field("lv", level)("exp", exp); }
    bool operator==(const Beast&) const = default;
};

// Whose role it is, and on which server.
struct AccountKey {
    std::string owner;
    int service = 0;

    auto operator<=>(const AccountKey&) const = default;
};

using DeedCounts = std::map<std::string, std::int64_t>;

struct Account {
    static constexpr int kFullFood = 100;
    static constexpr int kFirstStage = 30000;
    static constexpr int kFirstEliteStage = 35000;
    static constexpr int kGuideFinished = 9;

    AccountKey key;
    int rid = 0;
    Time createdAt = 0;
    Time lastLoginAt = 0;
    int day = 0;  // the day that `deedsToday` and `stateToday` are about

    std::string name;
    int country = 0;
    int guide = 0;
    int level = 1;
    int exp = 0;
    int gold = 0;
    int silver = 0;
    int exploit = 0;
    int food = kFullFood;
    Time foodCountedAt = 0;  // the start of the wait for the next point
    int vipPoints = 0;
    int morale = 0;
    int stage = kFirstStage;  // the last one cleared
    int eliteStage = kFirstEliteStage;

    int generalCapacity = 50;
    int equipCapacity = 50;
    int lastCid = 0;
    std::list<Card> cards;      // a list, so that a reference outlives the coming and going of others
    std::map<int, int> items;   // counts by item id
    std::map<int, int> pieces;  // counts by fragment id
    std::vector<Gift> gifts;
    std::array<Beast, 4> beasts;  // by `GodAnimal`

    DeedCounts deeds;
    DeedCounts deedsToday;
    Corner state;
    Corner stateToday;

    int vipLevel() const;

    // How many points are missing to the next VIP level; 0 at the highest.
    int vipPointsMissing() const;
    int expToNextLevel() const;

    // How many formation units the level has opened.
    int openUnits() const;

    // Null when there is none.
    const Card* findCard(int cid) const;
    const Card* generalOf(int unit) const;
    const Card* generalAt(int position) const;
    const Card* wornIn(int unit, eCardSubType subType) const;

    int cardCount(eCardType type) const;

    // How many it has of a currency, an item, a fragment or a card.
    int amountOf(int tid) const;

    void fields(Fields& field);
};

// The points at which each VIP level starts, from level 1.
inline constexpr int kVipPoints[] = {60, 300, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000};
inline constexpr int kHighestLevel = 100;

}  // namespace drel::server
