#include "devserver/state/Account.h"

#include <algorithm>

#include "model/card/LLBaseCamp.h"

namespace drel::server {
namespace {

template <class Test>
const Card* findIf(const std::list<Card>& cards, Test matches) {
    const auto found = std::ranges::find_if(cards, matches);
    return found == cards.end() ? nullptr : &*found;
}

int countIn(const std::map<int, int>& counts, int tid) { return counts.contains(tid) ? counts.at(tid) : 0; }

}  // namespace

void Card::fields(Fields& field) {
    field("cid", cid)("tid", tid)("lv", level)("exp", exp)("round", round)("unit", unit)("position", position);
}

void Gift::fields(Fields& field) {
    field("spreeid", id)("name", name)("des", description)("icon", icon)("content", content)("num", num);
}

void Account::fields(Fields& field) {
    field("owner", key.owner)("service", key.service)("rid", rid);
    field("createdAt", createdAt)("lastLoginAt", lastLoginAt)("day", day);
    field("name", name)("country", country)("guide", guide)("level", level)("exp", exp);
    field("gold", gold)("silver", silver)("exploit", exploit)("food", food)("foodCountedAt", foodCountedAt);
    field("vipPoints", vipPoints)("morale", morale)("stage", stage)("eliteStage", eliteStage);
    field("generalCapacity", generalCapacity)("equipCapacity", equipCapacity)("lastCid", lastCid);
    field("cards", cards)("items", items)("pieces", pieces)("gifts", gifts)("beasts", beasts);
    field("deeds", deeds)("deedsToday", deedsToday)("state", state)("stateToday", stateToday);
}

int Account::vipLevel() const { return static_cast<int>(std::ranges::upper_bound(kVipPoints, vipPoints) - kVipPoints); }

int Account::vipPointsMissing() const {
    return vipLevel() < std::ssize(kVipPoints) ? kVipPoints[vipLevel()] - vipPoints : 0;
}

int Account::expToNextLevel() const { return 10 * level * (level + 2); }

int Account::openUnits() const {
    constexpr int kFirstUnits = 2;
    constexpr int kLevelsForAUnit = 8;
    return std::min(kFirstUnits + (level - 1) / kLevelsForAUnit, LLBaseCamp::kUnitCount);
}

const Card* Account::findCard(int cid) const {
    return findIf(cards, [&](const Card& card) { return card.cid == cid; });
}

const Card* Account::generalOf(int unit) const {
    return findIf(cards, [&](const Card& card) { return card.unit == unit && card.isGeneral(); });
}

const Card* Account::generalAt(int position) const {
    return findIf(cards, [&](const Card& card) { return card.position == position; });
}

const Card* Account::wornIn(int unit, eCardSubType subType) const {
    return findIf(cards, [&](const Card& card) { return card.unit == unit && card.subType() == subType; });
}

int Account::cardCount(eCardType type) const { return static_cast<int>(std::ranges::count(cards, type, &Card::type)); }

int Account::amountOf(int tid) const {
    switch (tid) {
        case kSilver: return silver;
        case kGold: return gold;
        case kExploit: return exploit;
        case kFood: return food;
        case kExp: return exp;
    }
    return countIn(items, tid) + countIn(pieces, tid) + static_cast<int>(std::ranges::count(cards, tid, &Card::tid));
}

}  // namespace drel::server
