// The events that follow the player's recharges and spending: recharge tiers, spending tiers, days with a recharge,
// and the monthly card. A recharge shows as VIP points (a yuan is a point), which the channel's notice adds between
// two actions; the next action sees it.
#include <algorithm>
#include <climits>
#include <span>

#include "devserver/features/activity/Events.h"

namespace drel::server {
namespace {

constexpr int kRechargeTiers = 60000;
constexpr int kMonthCard = 62000;
constexpr int kRechargeDays = 72000;
constexpr int kSpendingTiers = 90000;

struct RechargeWatch {
    static constexpr const char* kKey = "activity:recharges";
    // The VIP points at the last look, or -1 before the first look.
    int pointsSeen = -1;
    std::vector<int> days;  // on which the player recharged
    int cardType = 0;       // 30 or 50 yuan
    // Exclusive, so a card with 130 here pays for the last time on day 129. It stays 0 until a
    // card is bought.
    int cardUntilDay = 0;   // the first day that the card no longer pays
    int cardClaimedDay = -1;
    // The recharge and spending tiers and the recharge days share this map. Their types differ, so
    // their ids never meet.
    std::map<int, int> tierClaims;  // by tier eid

    void check(RecordCheck& check) {
        constexpr int kLatestDay = kLatestTime / kDay;
        check("VIP points seen", pointsSeen, -1, INT_MAX)("count of days", std::ssize(days), 0, kLatestDay);
        // The list grows by at most one entry a day, which is why its length above has the same
        // limit as a day number.
        for (const int day : days) check("day of a recharge", day, 0, kLatestDay);
        check.require(cardType == 0 || cardType == 30 || cardType == 50, strf("its monthly card %d is none", cardType));
        check("card's last day", cardUntilDay, 0, kLatestDay)("card's day claimed", cardClaimedDay, -1, kLatestDay);
        for (const auto& [eid, times] : tierClaims) check.count("count of claims", times);
    }

    void fields(Fields& field) {
        field("pointsSeen", pointsSeen)("days", days)("cardType", cardType)("cardUntilDay", cardUntilDay)(
            "cardClaimedDay", cardClaimedDay)("tierClaims", tierClaims);
    }
};

struct CardOffer {
    int type;  // the yuan that buys it
    int days;
    int gold;  // a day
};
// Ordered from cheap to dear: noticeRecharges walks it from the back and stops at the first card
// that the recharge covers.
constexpr CardOffer kCardOffers[] = {{30, 30, 100}, {50, 30, 200}};

void noticeRecharges(Player& player) {
    // Before every action; most follow no recharge, and leave the watch as it was.
    const RechargeWatch& seen = player.readState<RechargeWatch>();
    // The record is only read up to here. It is fetched for writing just when the points have
    // risen or were never looked at.
    if (seen.pointsSeen >= 0 && player.account.vipPoints <= seen.pointsSeen) return;
    RechargeWatch& watch = player.state<RechargeWatch>();
    const int points = player.account.vipPoints;
    // The first look sets the starting point, so that points the account already had count neither
    // as a recharge day nor towards a card.
    if (watch.pointsSeen < 0) watch.pointsSeen = points;
    // The sum of all that arrived since the last look: from 60 points to 110 is a recharge of 50,
    // whether it came at once or in parts.
    const int recharged = points - watch.pointsSeen;
    if (recharged <= 0) return;
    // Must be stored, or the same points would count as a new recharge before the next action and
    // extend the card again.
    watch.pointsSeen = points;
    const int today = dayOf(player.now);
    // Each day is kept once however many recharges it saw, because the length of the list is the
    // player's number of recharge days.
    if (std::ranges::find(watch.days, today) == watch.days.end()) watch.days.push_back(today);
    // The dearer card that the recharge pays for, added to the days of one still running.
    for (auto offer = std::rbegin(kCardOffers); offer != std::rend(kCardOffers); ++offer) {
        if (recharged < offer->type) continue;
        watch.cardType = std::max(watch.cardType, offer->type);
        // A running card is extended from its end, a lapsed one from today. On day 100, an end of
        // 110 becomes 140, while an end of 90 becomes 130.
        watch.cardUntilDay = std::max(watch.cardUntilDay, today) + offer->days;
        break;
    }
}

// Tiers: what the tier demands, its rewards, and, for a tier that can be claimed again, its step.
struct Tier {
    const char* description;
    int target;
    // `normal` is granted in full; of `choose` the player gets the one he picks. Either may be
    // empty.
    Rewards normal;
    Rewards choose;
    int step = 0;  // claimable once more for each step reached, up to `most`
    int most = 0;
};

// The index of a tier is part of the id under which its claims are kept, so new tiers belong at
// the end. The last one pays for each 100 points, five times at most.
const Tier kRechargeTierList[] = {
    {"累计充值60元", 60, {{kGold, 100}, {kSilver, 15000}, {21005, 2}}, {}},
    {"累计充值300元", 300, {}, {{10104, 1}, {16111, 1}, {21010, 1}}},
    {"累计充值1000元", 1000, {{kGold, 500}, {21006, 2}}, {{15006, 1}, {17000, 1}, {21053, 1}}},
    {"累计充值5000元", 5000, {{kGold, 2000}, {kSilver, 200000}, {21007, 3}, {21008, 2}}, {}},
    {"每累计充值100元可领一次(最多5次)", 100, {{kGold, 50}, {21024, 2}}, {}, 100, 5},
};

const Tier kSpendingTierList[] = {
    {"累计消费500元宝", 500, {{kSilver, 20000}, {21005, 1}}, {}},
    {"累计消费2000元宝", 2000, {}, {{21024, 3}, {21025, 2}, {21010, 1}}},
    {"累计消费10000元宝", 10000, {{kSilver, 100000}}, {{16111, 1}, {17000, 1}, {21063, 1}}},
    {"累计消费50000元宝", 50000, {{kGold, 2000}, {21008, 2}, {21007, 2}}, {}},
};

// Kept apart from Tier because its target is a number of days and it has neither a choice nor
// repeated claims.
struct DayTier {
    int days;
    Rewards rewards;
};
const DayTier kDayTiers[] = {
    {1, {{kGold, 50}, {kSilver, 10000}}},
    {2, {{kGold, 80}, {21024, 2}, {21005, 1}}},
    {3, {{kGold, 120}, {21025, 2}, {kSilver, 30000}}},
    {5, {{kGold, 200}, {21010, 1}, {21006, 2}}},
    {7, {{kGold, 500}, {16111, 1}, {21063, 1}}},
};

Json::Value rewardList(const Rewards& rewards) { return store(rewards); }

// Looks the id up with find, so that asking about an unclaimed tier adds no entry to the map.
int timesClaimed(Player& player, int eid) {
    const auto& claims = player.readState<RechargeWatch>().tierClaims;
    const auto found = claims.find(eid);
    return found != claims.end() ? found->second : 0;
}

// How often a tier can be claimed in all at the player's progress.
int timesEarned(const Tier& tier, int progress) {
    // A tier without a step is earned once, at its target. With a step of 100 and a most of 5, a
    // progress of 450 earns 4 and 900 earns 5.
    if (tier.step == 0) return progress >= tier.target ? 1 : 0;
    return std::min(progress / tier.step, tier.most);
}

Json::Value tierRows(Player& player, int type, std::span<const Tier> tiers, int progress) {
    Json::Value rows = jsonArray();
    for (int row = 0; row < std::ssize(tiers); ++row) {
        const Tier& tier = tiers[row];
        const int eid = eventId(type, row);
        // Claims that are earned and still open: 250 points on the repeated tier earn 2, so with
        // one claimed there is 1 left.
        const int left = timesEarned(tier, progress) - timesClaimed(player, eid);
        // A repeated tier is finished only after its last possible claim. With 2 of 5 claimed at
        // 250 points it shows as not yet, since the next hundred opens it again.
        const bool spent = tier.step == 0 ? timesClaimed(player, eid) > 0 : timesClaimed(player, eid) >= tier.most;
        Json::Value record = jsonObject({{"eid", eid},
                                         {"desc", tier.description},
                                         {"state", spent      ? kClaimed
                                                   : left > 0 ? kClaimable
                                                              : kNotYet}});
        if (tier.step > 0) record["remaintimes"] = std::max(left, 0);
        Json::Value reward = jsonObject();
        if (!tier.normal.empty()) reward["normal"] = rewardList(tier.normal);
        if (!tier.choose.empty()) reward["choose"] = rewardList(tier.choose);
        record["reward"] = reward;
        rows.append(record);
    }
    return rows;
}

// Serves the recharge and the spending tiers; the caller supplies the table and the progress that
// belongs to it. All tests, including the choice and the room for cards, come before the grant and
// the count.
bool claimTier(Call& call, int type, std::span<const Tier> tiers, int progress, int eid) {
    const int row = rowOf(type, eid, std::ssize(tiers));
    if (row < 0) return false;
    const Tier& tier = tiers[row];
    const int claimed = timesClaimed(call, eid);
    // Compares the claims earned with those made, which covers single and repeated tiers alike.
    // The message depends on whether the player has claimed this tier before.
    require(timesEarned(tier, progress) > claimed, claimed > 0 ? "大哥,这份奖励已经领过了" : "大哥,还没有达到领取条件");
    Rewards rewards = tier.normal;
    if (!tier.choose.empty()) {
        // `rewardid` is an index into the tier's choices, limited here to the size of the list
        // that it indexes. It is read only for tiers that offer a choice.
        const int chosen = call.params.whole("rewardid", 0, static_cast<int>(tier.choose.size()) - 1);
        rewards.push_back(tier.choose[chosen]);
    }
    for (Reward reward : rewards) {
        const eCardType kind = LLTools::cardTypeByCardid(reward.tid);
        // Only generals and equipment need room; the other rewards are granted without asking.
        if (kind == kCardTypeRole || kind == kCardTypeEquip) call.requireRoom(kind);
    }
    call.grant(rewards);
    // The first claim creates the entry with 0 and raises it to 1. From then on timesClaimed sees
    // it.
    ++call.state<RechargeWatch>().tierClaims[eid];
    call.answer["card"] = store(rewards);
    return true;
}

// The tiers measure the account's VIP points as a whole, not the rise that noticeRecharges works
// out for the days and the card.
int recharged(const Player& player) { return player.account.vipPoints; }
int goldSpent(const Player& player) { return player.deeds(Player::spent(kGold)); }
int rechargeDays(Player& player) { return static_cast<int>(player.readState<RechargeWatch>().days.size()); }

// The whole entry is the recharge tiers' slice: its rows are the entry's "content".
Json::Value rechargeTierContent(Player& player) {
    return tierRows(player, kRechargeTiers, kRechargeTierList, recharged(player));
}
void rechargeTierEntry(Player&, Json::Value& entry) {
    entry["desc"] = "活动期间累计充值达到要求,即可领取丰厚奖励,部分奖励可任选其一。";
}
bool claimRechargeTier(Call& call, int eid) {
    return claimTier(call, kRechargeTiers, kRechargeTierList, recharged(call), eid);
}

Json::Value spendingTierContent(Player& player) {
    return tierRows(player, kSpendingTiers, kSpendingTierList, goldSpent(player));
}
void spendingTierEntry(Player& player, Json::Value& entry) {
    entry["desc"] = "活动期间消费元宝达到要求即可领奖";
    entry["amount"] = goldSpent(player);
}
bool claimSpendingTier(Call& call, int eid) {
    return claimTier(call, kSpendingTiers, kSpendingTierList, goldSpent(call), eid);
}

// The recharge days' slice is the entry's "content": {"desc", "days", "content": rows}.
Json::Value rechargeDayContent(Player& player) {
    Json::Value rows = jsonArray();
    const int days = rechargeDays(player);
    for (int row = 0; row < std::ssize(kDayTiers); ++row) {
        const int eid = eventId(kRechargeDays, row);
        // The days use the same claim map as the tiers, but each row pays once, so any count above
        // 0 means claimed.
        const bool claimed = timesClaimed(player, eid) > 0;
        rows.append(jsonObject({{"eid", eid},
                                {"target", kDayTiers[row].days},
                                {"state", claimed                       ? kClaimed
                                          : days >= kDayTiers[row].days ? kClaimable
                                                                        : kNotYet},
                                {"reward", rewardList(kDayTiers[row].rewards)}}));
    }
    return jsonObject({{"desc", "活动期间,每天充值任意金额即累计一天,累计天数越多奖励越丰厚。"},
                       {"days", strf("%d", days)},
                       {"content", rows}});
}
// Reaching a later row leaves the earlier ones open: with 3 days, the rows for 1, 2 and 3 days can
// each be claimed, in any order.
bool claimRechargeDay(Call& call, int eid) {
    const int row = rowOf(kRechargeDays, eid, std::ssize(kDayTiers));
    if (row < 0) return false;
    require(timesClaimed(call, eid) == 0, "大哥,这份奖励已经领过了");
    require(rechargeDays(call) >= kDayTiers[row].days, "大哥,累计充值天数还不够");
    call.grant(kDayTiers[row].rewards);
    ++call.state<RechargeWatch>().tierClaims[eid];
    call.answer["card"] = store(kDayTiers[row].rewards);
    return true;
}

// The monthly card.
const CardOffer* ownedCard(Player& player) {
    const RechargeWatch& watch = player.readState<RechargeWatch>();
    // The end day no longer pays, hence <=. A player who never had a card has 0 here and gets null
    // as well.
    if (watch.cardUntilDay <= dayOf(player.now)) return nullptr;
    const auto found = std::ranges::find(kCardOffers, watch.cardType, &CardOffer::type);
    return found != std::end(kCardOffers) ? &*found : nullptr;
}

Json::Value monthCardContent(Player& player) {
    const RechargeWatch& watch = player.readState<RechargeWatch>();
    Json::Value content = jsonObject({{"eid", eventId(kMonthCard)}});
    // The content has two shapes: without a running card it lists the offers under state 0; with
    // one it shows that card, its days left and its daily gold.
    const CardOffer* card = ownedCard(player);
    if (!card) {
        Json::Value offers = jsonArray();
        for (const CardOffer& offer : kCardOffers) {
            offers.append(jsonObject({{"duration", offer.days}, {"reward", offer.gold}}));
        }
        content["state"] = 0;
        content["monthcard"] = offers;
        return content;
    }
    const int today = dayOf(player.now);
    // 2 when today's gold is taken, 1 while it waits.
    content["state"] = watch.cardClaimedDay == today ? 2 : 1;
    content["type"] = card->type;
    // Today is included: with an end of 130, day 100 shows 30 and the last paying day, 129, shows
    // 1.
    content["duration"] = watch.cardUntilDay - today;
    content["reward"] = card->gold;
    return content;
}

bool claimMonthCard(Call& call, int eid) {
    if (eid != eventId(kMonthCard)) return false;
    const CardOffer* card = ownedCard(call);
    require(card != nullptr, "大哥,您还没有月卡");
    RechargeWatch& watch = call.state<RechargeWatch>();
    require(watch.cardClaimedDay != dayOf(call.now), "大哥,今天的月卡元宝已经领过了");
    // Only the latest claimed day is kept, so a day on which the player claims nothing isn't made
    // up for later.
    watch.cardClaimedDay = dayOf(call.now);
    call.grant(Reward{kGold, card->gold});
    return true;
}

// noticeRecharges is registered to run before the actions, so a list or claim already sees the
// recharge day and card that new points have brought.
const bool added = addEvent({kRechargeTiers, "充值有礼", rechargeTierContent, claimRechargeTier, rechargeTierEntry}) &&
                   addEvent({kMonthCard, "月卡", monthCardContent, claimMonthCard}) &&
                   addEvent({kRechargeDays, "累计充值", rechargeDayContent, claimRechargeDay}) &&
                   addEvent({kSpendingTiers, "消费有礼", spendingTierContent, claimSpendingTier, spendingTierEntry}) &&
                   addFeature({.before = noticeRecharges, .state = {record<RechargeWatch>()}});

}  // namespace
}  // namespace drel::server
