/*
 * Applies the shared rules to one account: food that grows back, payments and rewards, levels, the
 * bag and the formation. `charge` and `grant` find the number to change through `counterOf`, while
 * whole cards go through `addCard`. What a player may not do ends in a refusal; what only a wrong
 * call can cause throws `std::logic_error`. The time is taken once, on construction, so all the
 * reckoning of one object uses the same moment.
 */
#include "devserver/rules/Player.h"

#include <algorithm>
#include <climits>

#include "devserver/Feature.h"
#include "devserver/World.h"
#include "engine/base/Format.h"
#include "model/card/LLBaseCamp.h"

namespace drel::server {
namespace {

constexpr int kSecondsForFood = 10 * kMinute;
constexpr int kFoodForLevel = 20;
constexpr int kGoldForLevel = 10;

// Sums are made in 64 bits and cut here, so a count near INT_MAX stops there instead of
// overflowing.
int capped(std::int64_t amount) { return static_cast<int>(std::min<std::int64_t>(amount, INT_MAX)); }

int countOf(const DeedCounts& counts, const std::string& deed) {
    return counts.contains(deed) ? capped(counts.at(deed)) : 0;
}

bool isCard(int tid) {
    const eCardType type = LLTools::cardTypeByCardid(tid);
    return type == kCardTypeRole || type == kCardTypeEquip;
}

}  // namespace

Player::Player(World& world, Account& account)
    : world(world), account(account), catalogue(world.catalogue), dice(world.dice), now(world.now()) {}

Player& Player::other(int rid) { return world.player(rid); }

void Player::catchUp() {
    // Any other day counts as a new one, even an earlier one after the clock was set back.
    if (account.day != dayOf(now)) {
        account.day = dayOf(now);
        account.deedsToday.clear();
        account.stateToday = {};
    }
    regainFood();
}

void Player::regainFood() {
    // Only whole points are paid out and the rest goes on counting: after 25 minutes there are 2
    // points, the count moves on by 20 minutes, and 5 stay towards the next. A count that lies in
    // the future gives 0.
    const Time points = std::max<Time>(now - account.foodCountedAt, 0) / kSecondsForFood;
    // The room left is held between 0 and the points: 3 below full with 5 points adds 3. Rewards
    // may lift food above full; the room is then negative, and nothing is taken away.
    account.food += static_cast<int>(std::clamp<Time>(Account::kFullFood - account.food, 0, points));
    account.foodCountedAt += points * kSecondsForFood;
    // A full store saves up no time, so regrowth starts from here once food is spent.
    if (account.food >= Account::kFullFood || account.foodCountedAt > now) account.foodCountedAt = now;
}

int Player::secondsToNextFood() const {
    // Right only after `catchUp` at this same `now`; before it, the count may be more than one
    // point behind and the result negative.
    return account.food >= Account::kFullFood ? 0 : static_cast<int>(account.foodCountedAt + kSecondsForFood - now);
}

int& Player::counterOf(int tid) {
    switch (tid) {
        case kSilver: return account.silver;
        case kGold: return account.gold;
        case kExploit: return account.exploit;
        case kFood: return account.food;
    }
    // The catalogue's entry for a fragment carries the id of what it is a fragment of, which has
    // to be a general or equipment. Indexing makes a stack of 0 where none is held.
    if (isPieceId(tid) && isCard(catalogue.entry(tid).id)) return account.pieces[tid];
    if (LLTools::cardTypeByCardid(catalogue.entry(tid).id) == kCardTypeItem) return account.items[tid];
    throw std::logic_error(strf("card %d is not something that is counted", tid));
}

// The refusal that the client answers: a prompt to buy food, or the text alone.
int Player::shortOf(int tid) {
    switch (tid) {
        case kFood: return kCodeTooLittleFood;
        case kGold: return kCodeTooLittleGold;
        default: return kCodeCannotPay;
    }
}

void Player::charge(Reward price) {
    if (price.num < 0) throw std::logic_error("a negative price");
    int& held = counterOf(price.tid);
    if (held < price.num) refuse(strf("大哥,%s不足", catalogue.nameOf(price.tid)), shortOf(price.tid));
    held -= price.num;
    did(spent(price.tid), price.num);
    // Comes last because `held` may refer to a stack that is erased here.
    for (auto* counts : {&account.items, &account.pieces}) {
        std::erase_if(*counts, [](const auto& stack) { return stack.second == 0; });
    }
}

void Player::charge(const Rewards& prices) {
    // Prices are tested one at a time, so a tid listed twice is measured the second time against
    // what the first left.
    for (Reward price : prices) charge(price);
}

void Player::grant(Reward reward) {
    if (reward.num <= 0) return;
    // Features are asked first, and the one that returns true has dealt with the whole reward.
    for (const Feature& feature : features()) {
        if (feature.grant && feature.grant(*this, reward)) return;
    }
    if (reward.tid == kExp) {
        gainExp(reward.num);
    } else if (isCard(reward.tid)) {
        for (int copy = 0; copy < reward.num; ++copy) addCard(reward.tid);
    } else {
        int& held = counterOf(reward.tid);
        // No limit but INT_MAX applies, so food may pass `kFullFood`.
        held = capped(std::int64_t{held} + reward.num);
    }
}

void Player::grant(const Rewards& rewards) {
    for (Reward reward : rewards) grant(reward);
}

void Player::grantGift(const Gift& gift) {
    const auto held = std::ranges::find(account.gifts, gift.id, &Gift::id);
    if (held == account.gifts.end()) {
        account.gifts.push_back(gift);
    } else {
        // Packs are stacked by id: the name and content of the first one stay, and just the number
        // grows.
        held->num += gift.num;
    }
}

Gift Player::takeGift(int lid) {
    const auto held = std::ranges::find(account.gifts, lid, &Gift::lid);
    require(held != account.gifts.end(), "大哥,没有这个礼包");
    Gift gift = *held;
    gift.num = 1;
    if (--held->num == 0) account.gifts.erase(held);
    return gift;
}

// One gain can bring several levels. If they cost 100 and then 150, 270 points leave 20 after two
// levels, with 40 food and 20 gold. The cost is taken off before `setLevel`, while it is still
// that of the old level.
void Player::gainExp(int exp) {
    account.exp = capped(std::int64_t{account.exp} + exp);
    while (account.level < kHighestLevel && account.exp >= account.expToNextLevel()) {
        account.exp -= account.expToNextLevel();
        setLevel(account.level + 1);
        grant(Reward{kFood, kFoodForLevel});
        grant(Reward{kGold, kGoldForLevel});  // the win screen shows the gold before a level-up as 10 less
    }
    // This matters at the highest level, where the loop stops and the bar stays full at most.
    account.exp = std::min(account.exp, account.expToNextLevel());
}

void Player::setLevel(int level) {
    account.level = level;
    for (Card& card : account.cards) {
        if (card.subType() == kCardSubTypeHorse) card.level = level;
    }
}

void Player::requireRoom(eCardType type) const {
    const bool generals = type == kCardTypeRole;
    // Makes sure of one free place, not several: with a capacity of 100, 99 cards pass and 100 are
    // refused.
    require(account.cardCount(type) < (generals ? account.generalCapacity : account.equipCapacity),
            generals ? "大哥,武将背包已满" : "大哥,装备背包已满", generals ? kCodeRoleBagFull : kCodeEquipBagFull);
}

Card& Player::addCard(int tid, int level, int round) {
    if (!isCard(catalogue.entry(tid).id) || isPieceId(tid)) throw std::logic_error(strf("%d is no bag card", tid));
    // A new card's id comes after every card's, whatever a damaged save says of the last one given.
    for (const Card& held : account.cards) account.lastCid = std::max(account.lastCid, held.cid);
    Card card{.cid = ++account.lastCid, .tid = tid, .level = level, .round = round};
    // A horse ignores the level asked for, in keeping with `setLevel`.
    if (card.subType() == kCardSubTypeHorse) card.level = account.level;
    return account.cards.emplace_back(card);
}

Card& Player::card(int cid, eCardType type) {
    const auto found = std::ranges::find(account.cards, cid, &Card::cid);
    require(found != account.cards.end(), "大哥,找不到这张卡牌");
    require(type == kCardTypeNone || found->type() == type, "大哥,卡牌类型不对");
    return *found;
}

Card Player::useUpCard(int cid, eCardType type) {
    // A copy, since the card itself is gone after the removal.
    const Card used = card(cid, type);
    require(!used.inFormation(), "大哥,这张卡牌还在阵上");
    account.cards.remove_if([&](const Card& card) { return card.cid == cid; });
    return used;
}

void Player::place(Card& placed, int unit) {
    require(unit >= 0 && unit < account.openUnits(), "大哥,这个阵位还没有开启");
    if (placed.unit == unit) return;
    // A general in the formation cannot move to another unit, but equipment can: it just leaves
    // its old one.
    require(!placed.isGeneral() || !placed.inFormation(), "大哥,该武将已经上阵");

    const Card* forerunner = placed.isGeneral() ? account.generalOf(unit) : account.wornIn(unit, placed.subType());
    // Has to come before the forerunner is cleared, as `forerunner` points to the card that loses
    // its position below.
    if (placed.isGeneral()) placed.position = forerunner ? forerunner->position : firstFreePosition();
    if (forerunner) {
        Card& leaving = card(forerunner->cid);
        leaving.unit = kNoUnit;
        leaving.position = kNoPosition;
    }
    placed.unit = unit;
}

int Player::firstFreePosition() const {
    // Positions count from 1. With all of them taken the result is `kNoPosition`.
    for (int position = 1; position <= LLBaseCamp::kPositionCount; ++position) {
        if (!account.generalAt(position)) return position;
    }
    return kNoPosition;
}

void Player::did(const std::string& deed, int count) {
    account.deeds[deed] += count;
    account.deedsToday[deed] += count;
}

int Player::deeds(const std::string& deed) const { return countOf(account.deeds, deed); }

int Player::deedsToday(const std::string& deed) const { return countOf(account.deedsToday, deed); }

std::string Player::spent(int tid) { return strf("spent:%d", tid); }

}  // namespace drel::server
