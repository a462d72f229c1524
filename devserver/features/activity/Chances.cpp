// The events of chance: the shake for treasure with its cool-down, the wish for a four-star general's fragments, and
// the god of wealth's bet, whose stakes win a roll of gold.
#include <algorithm>

#include "devserver/features/activity/Events.h"

namespace drel::server {
namespace {

constexpr int kShake = 50400;
constexpr int kWish = 50500;
constexpr int kBet = 50300;

// The shake: a treasure, then half an hour's wait.
constexpr int kShakeCoolDown = 30 * kMinute;
const Rewards kTreasures[] = {
    {{kSilver, 8000}}, {{kSilver, 15000}},           {{kGold, 10}}, {{kGold, 30}}, {{21024, 2}},
    {{21005, 1}},      {{21006, 1}, {kSilver, 5000}}};

struct Shakes {
    static constexpr const char* kKey = "activity:shake";
    Time nextAt = 0;

    void check(RecordCheck& check) { check.time("next shake", nextAt); }

    void fields(Fields& field) { field("nextAt", nextAt); }
};

int shakeWait(Player& player) {
    return static_cast<int>(std::max<Time>(player.state<Shakes>().nextAt - player.now, 0));
}

Json::Value shakeContent(Player& player) {
    const int wait = shakeWait(player);
    return jsonObject({{"eid", eventId(kShake)}, {"state", wait == 0 ? 1 : 0}, {"time", wait}});
}

bool claimShake(Call& call, int eid) {
    if (eid != eventId(kShake)) return false;
    require(shakeWait(call) == 0, "大哥,摇钱树还没长好,请稍后再摇");
    const Rewards& treasure = call.dice.pick(kTreasures);
    call.grant(treasure);
    call.state<Shakes>().nextAt = call.now + kShakeCoolDown;
    call.answer["nexttime"] = kShakeCoolDown;
    call.answer["card"] = store(treasure);
    return true;
}

// The wish: from level 5, once a day, twice from VIP 4.
constexpr int kWishLevel = 5;
constexpr int kWishStar = 4;
constexpr int kFragment = 100;  // a general's fragment id is his id times this
constexpr int kCannotWish = 1001;

int wishesAllowed(const Player& player) { return player.account.vipLevel() >= 4 ? 2 : 1; }

// The generals that exist to be used up are never wished for.
bool isSpecialGeneral(int tid) {
    constexpr int kSpecial[] = {15000, 15001, 15002, 15100, 15101, 15103, 15200, 15201, 15202, 15400, 15401};
    return std::ranges::find(kSpecial, tid) != std::end(kSpecial);
}

// The general that a wish for this one may bring instead: the next four-star general, round the list.
int wishTarget(Player& player, int tid) {
    std::vector<int> generals = player.catalogue.generals(kWishStar);
    std::erase_if(generals, isSpecialGeneral);
    std::ranges::sort(generals);
    const auto found = std::ranges::find(generals, tid);
    if (found == generals.end() || generals.size() < 2) return 0;
    return std::next(found) == generals.end() ? generals.front() : *std::next(found);
}

void requireWishHero(Call& call, int tid) {
    const bool held = std::ranges::any_of(call.account.cards, [tid](const Card& card) { return card.tid == tid; });
    if (!held || call.catalogue.entry(tid).star != kWishStar || !call.catalogue.knows(tid)) {
        refuse("大哥,许愿武将已经不在了,请重新选择", kCannotWish);
    }
}

Json::Value wishContent(Player& player) {
    if (player.account.level < kWishLevel) return Json::Value();
    return jsonObject({{"times", player.deedsToday("wish")}, {"totaltimes", wishesAllowed(player)}});
}

void wishInfo(Call& call) {
    const int tid = call.params.whole("tid");
    requireWishHero(call, tid);
    call.answer["target"] = wishTarget(call, tid);
}

void wish(Call& call) {
    require(call.account.level >= kWishLevel, "大哥,5级开启许愿");
    require(call.deedsToday("wish") < wishesAllowed(call), "今日次数已用完，请明日再来");
    const int tid = call.params.whole("tid");
    requireWishHero(call, tid);
    const int target = wishTarget(call, tid);
    require(target != 0, "没有可被许愿的武将");
    // Two in five bring the target's fragment, two the wish hero's, one three of the wish hero's.
    const int roll = call.dice.below(5);
    const Reward reward = roll < 2 ? Reward{target * kFragment, 1} : Reward{tid * kFragment, roll < 4 ? 1 : 3};
    call.grant(reward);
    call.answer["reward"] = store(reward);
}

// The bet: five stakes a day, each dearer, each rolling a win of up to three times its stake.
constexpr int kBetLevel = 10;
constexpr int kStakes = 5;
constexpr int kStakeGold[kStakes] = {20, 50, 100, 200, 500};
constexpr int kRecordEvery = 10;  // seconds between the invented players' wins

struct Stake {
    int eid;
    int gold;
    int most;
};

Stake stakeOf(int step) { return {eventId(kBet, step), kStakeGold[step], 3 * kStakeGold[step]}; }

// The bet runs until the end of the week.
int secondsLeftOfWeek(Time now) { return (7 - weekdayOf(now)) * kDay - secondOfDay(now); }

// The wins of the invented players, one each ten seconds, the newest last.
Json::Value betRecords(Player& player, int count) {
    Json::Value records = jsonArray();
    const auto& rivals = player.world.rivals();
    if (rivals.empty()) return records;
    const Time newest = player.now / kRecordEvery;
    for (Time tick = newest - count + 1; tick <= newest; ++tick) {
        const std::size_t seed = static_cast<std::size_t>(tick * 2654435761u);
        const Account& rival = rivals[seed % rivals.size()];
        const int step = static_cast<int>(seed / 7 % kStakes);
        const int win = kStakeGold[step] + static_cast<int>(seed / 31 % (2 * kStakeGold[step] + 1));
        records.append(strf("%s财神下注获得%d元宝", rival.name, win));
    }
    return records;
}

Json::Value betContent(Player& player) {
    if (player.account.level < kBetLevel) return Json::Value();
    const int staked = player.deedsToday("bet");
    if (staked >= kStakes) return Json::Value();
    const Stake stake = stakeOf(staked);
    return jsonObject({{"eid", stake.eid},
                       {"gold", stake.gold},
                       {"gold_max", stake.most},
                       {"times", kStakes - staked},
                       {"record", betRecords(player, 5)},
                       {"time", secondsLeftOfWeek(player.now)}});
}

bool claimBet(Call& call, int eid) {
    const int step = rowOf(kBet, eid, kStakes);
    if (step < 0) return false;
    require(step == call.deedsToday("bet"), "大哥,下注已经过期,请重新打开活动");
    const Stake stake = stakeOf(step);
    call.chargeGold(stake.gold);
    const int win = call.dice.between(stake.gold / 2, stake.most);
    call.grant(Reward{kGold, win});
    call.did("bet");
    call.answer["reward"] = win;
    if (step + 1 < kStakes) {
        const Stake next = stakeOf(step + 1);
        call.answer["next"] = jsonObject({{"eid", next.eid}, {"gold", next.gold}, {"gold_max", next.most}});
    }
    return true;
}

void gambleRecord(Call& call) { call.answer["record"] = betRecords(call, 3); }

const bool added = addEvent({kShake, "摇钱树", shakeContent, claimShake}) && addEvent({kWish, "许愿树", wishContent}) &&
                   addEvent({kBet, "财神下注", betContent, claimBet}) &&
                   addFeature({.actions = {{"wishinfo", wishInfo}, {"wish", wish}, {"gamblerecord", gambleRecord}},
                               .state = {record<Shakes>()}});

}  // namespace
}  // namespace drel::server
