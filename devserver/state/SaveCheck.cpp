/*
 * Checks loaded values against fixed bounds and the card catalogue, and keeps only the first
 * problem as a short text. `absurdityIn` runs an account through one `Bounds`, whose calls chain
 * and go on after a problem without replacing it, so the order of the checks decides which is
 * reported. `differenceIn` compares two JSON trees, which `RecordCheck::verdict` uses to find
 * values that didn't survive being read back.
 */
#include "devserver/state/SaveCheck.h"

#include <climits>
#include <set>

#include "devserver/rules/Params.h"
#include "devserver/rules/Rivals.h"
#include "devserver/state/AccountStore.h"
#include "engine/base/Format.h"
#include "model/card/LLBaseCamp.h"

namespace drel::server {
namespace {

constexpr std::int64_t kMostDeeds = 1LL << 53;  // far from where adding a count overflows
constexpr int kMostCardLevel = 1000;
constexpr int kMostRound = 100;
constexpr int kMostCapacity = 1000000;

bool isCurrency(int tid) { return tid == kSilver || tid == kGold || tid == kExploit || tid == kFood || tid == kExp; }

// The catalogue also knows things that aren't cards, so a card's type is checked besides its being
// known.
bool isCard(int tid) {
    const eCardType type = LLTools::cardTypeByCardid(tid);
    return type == kCardTypeRole || type == kCardTypeEquip;
}

void checkCards(const Account& account, const Catalogue& catalogue, Bounds& bounds) {
    std::set<int> cids;
    for (const Card& card : account.cards) {
        const std::string what = strf("card %d", card.cid);
        bounds.require(catalogue.knows(card.tid) && isCard(card.tid), strf("its %s is of no known card", what));
        // `insert` gives false in `second` when an earlier card had the same id, so the later of
        // the two is reported.
        bounds.require(cids.insert(card.cid).second, strf("its %s has no id of its own", what));
        // The upper bound is 1,000,000,000, one more than the largest last card id that
        // `absurdityIn` accepts, so the card made after that one still passes.
        bounds(what + "'s id", card.cid, 1, std::int64_t{Bounds::kLargestCount} + 1);
        bounds(what + "'s level", card.level, 1, kMostCardLevel)(what + "'s experience", card.exp, 0, INT_MAX);
        bounds(what + "'s round", card.round, 0, kMostRound);
        // Units count from 0, so `kUnitCount` itself is out of range; positions count from 1, so
        // `kPositionCount` is still in it. The "none" values are let through apart from the range.
        bounds.require(card.unit == kNoUnit || (card.unit >= 0 && card.unit < LLBaseCamp::kUnitCount),
                       strf("its %s is in no unit", what));
        bounds.require(
            card.position == kNoPosition || (card.position >= 1 && card.position <= LLBaseCamp::kPositionCount),
            strf("its %s stands nowhere", what));
    }
}

void checkCounts(const std::map<int, int>& counts, const char* kind, const Catalogue& catalogue, Bounds& bounds) {
    for (const auto& [tid, count] : counts) {
        bounds.require(catalogue.knows(tid), strf("its %s %d is not in the card database", kind, tid));
        // A count of 0 is accepted, so an entry may stay in the map after its last item is used.
        bounds(strf("count of %s %d", kind, tid), count, 0, INT_MAX);
    }
}

bool isWhole(const Json::Value& value) { return value.type() == Json::intValue || value.type() == Json::uintValue; }

// The header writes the number out rather than including Params.h; the build stops here if the two
// ever differ.
static_assert(Bounds::kLargestCount == Params::kLargestWhole);

}  // namespace

// Both ends are allowed: with bounds 1 and 1000, 1 and 1000 pass while 0 and 1001 don't. Returning
// itself lets a caller chain several values in one statement.
Bounds& Bounds::operator()(const std::string& what, std::int64_t value, std::int64_t least, std::int64_t most) {
    if (problem_.empty() && (value < least || value > most))
        problem_ = strf("its %s is %d, out of bounds", what, value);
    return *this;
}

Bounds& Bounds::require(bool holds, const std::string& what) {
    if (problem_.empty() && !holds) problem_ = what;
    return *this;
}

Bounds& Bounds::answer(const std::string& what, const Json::Value& value) {
    return require(value.isNull() || value.isObject(), strf("its %s answer is no object", what));
}

// Goes down both trees together and builds the path to the first difference, such as
// "cards[3].level". Only members of `saved` are walked, so one that `restored` has in addition is
// no difference.
std::string differenceIn(const Json::Value& saved, const Json::Value& restored, const std::string& where) {
    if (saved.isObject() && restored.isObject()) {
        for (const std::string& name : saved.getMemberNames()) {
            if (!restored.isMember(name)) continue;
            std::string found = differenceIn(saved[name], restored[name], where.empty() ? name : where + "." + name);
            if (!found.empty()) return found;
        }
        return "";
    }
    // Lists of unequal length skip this branch and fail the plain comparison below, so the path
    // then names the list and not an element.
    if (saved.isArray() && restored.isArray() && saved.size() == restored.size()) {
        for (Json::ArrayIndex index = 0; index < saved.size(); ++index) {
            std::string found = differenceIn(saved[index], restored[index], strf("%s[%d]", where, index));
            if (!found.empty()) return found;
        }
        return "";
    }
    // 7 may be saved as a signed number and read back as an unsigned one.
    const bool same = isWhole(saved) && isWhole(restored)
                          ? (saved.isInt64() && restored.isInt64() && saved.asInt64() == restored.asInt64()) ||
                                (saved.isUInt64() && restored.isUInt64() && saved.asUInt64() == restored.asUInt64())
                          : saved == restored;
    return same ? "" : strf("its %s is of another kind or out of bounds", where.empty() ? "value" : where);
}

bool RecordCheck::knows(int rid) const { return isInvented(rid) || roles_.contains(rid); }

// A currency passes without a look in the catalogue; any other id has to be found there.
void RecordCheck::rewards(const std::string& what, const Rewards& rewards) {
    for (const Reward& reward : rewards) {
        require(isCurrency(reward.tid) || catalogue.knows(reward.tid),
                strf("%s holds the unknown %d", what, reward.tid));
        (*this)(strf("%s's count of %d", what, reward.tid), reward.num, 0, Params::kLargestWhole);
    }
}

// A new field of the account needs a line here if a saved value could lie outside what the rules
// can count with; nothing checks it otherwise.
std::string absurdityIn(const Account& account, const Catalogue& catalogue) {
    Bounds bounds;
    // An id that isn't an invented one has to lie from `kFirstRoleId` up to just below
    // `kFirstInventedRid`.
    bounds.require(
        isInvented(account.rid) || (account.rid >= AccountStore::kFirstRoleId && account.rid < kFirstInventedRid),
        strf("its role id %d is no role's", account.rid));
    bounds("level", account.level, 1, kHighestLevel)("experience", account.exp, 0, INT_MAX);
    for (const auto& [what, value] : {std::pair{"gold", account.gold},
                                      {"silver", account.silver},
                                      {"exploit", account.exploit},
                                      {"food", account.food},
                                      {"VIP point count", account.vipPoints},
                                      {"morale", account.morale}}) {
        bounds(what, value, 0, INT_MAX);
    }
    bounds.count("last card id", account.lastCid);
    for (const auto& [what, value] : {std::pair{"creation", account.createdAt},
                                      {"last login", account.lastLoginAt},
                                      {"food clock", account.foodCountedAt}}) {
        bounds(strf("%s time", what), value, 0, kLatestTime);
    }
    // A day is counted in whole days, so its bound is the latest time divided by 86,400 seconds:
    // 32,503,680,000 / 86,400 = 376,200.
    bounds("day", account.day, 0, kLatestTime / (24 * 3600))("country", account.country, 0, 9);
    bounds("guide", account.guide, 0, 1000)("stage", account.stage, 0, 1000000)("elite stage", account.eliteStage, 0,
                                                                                1000000);
    bounds("general bag", account.generalCapacity, 0, kMostCapacity)("equipment bag", account.equipCapacity, 0,
                                                                     kMostCapacity);
    checkCards(account, catalogue, bounds);
    checkCounts(account.items, "item", catalogue, bounds);
    checkCounts(account.pieces, "fragment", catalogue, bounds);
    for (const Gift& gift : account.gifts) {
        // The bound leaves room to add `Gift::kFirstLid` to the id without passing INT_MAX.
        bounds(strf("gift %d's id", gift.id), gift.id, 0, INT_MAX - Gift::kFirstLid);
        // A gift of none is refused, though an amount inside its content may be 0.
        bounds(strf("count of gift %d", gift.id), gift.num, 1, INT_MAX);
        for (const Reward& reward : gift.content) {
            bounds.require(isCurrency(reward.tid) || catalogue.knows(reward.tid),
                           strf("its gift %d holds the unknown %d", gift.id, reward.tid));
            bounds(strf("gift %d's count of %d", gift.id, reward.tid), reward.num, 0, INT_MAX);
        }
    }
    for (const Beast& beast : account.beasts)
        bounds("mount's level", beast.level, 0, kMostCardLevel)("mount's experience", beast.exp, 0, INT_MAX);
    // Goes over pointers, since a braced list of the maps themselves would copy both.
    for (const DeedCounts* deeds : {&account.deeds, &account.deedsToday}) {
        for (const auto& [deed, count] : *deeds) bounds(strf("count of %s", deed), count, 0, kMostDeeds);
    }
    // Empty when every check held, which callers take as a usable save.
    return bounds.problem();
}

}  // namespace drel::server
