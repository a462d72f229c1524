// The simple claims of the activity centre: free grain at meal times, gold for levels, the week's sign-in, the daily
// gold list, and the activeness page, which shows a fixed layout.
#include <algorithm>

#include "devserver/features/activity/Events.h"

namespace drel::server {
namespace {

// The rows of a table that were claimed, each once.
void checkRows(RecordCheck& check, const std::string& what, const std::vector<int>& rows, int count) {
    // Each row is stored at most once, so the list can't be longer than the table that it points
    // into.
    check(strf("count of %ss", what), std::ssize(rows), 0, count);
    // A stored row must still index its table: of the two meals, only 0 and 1 pass.
    for (const int row : rows) check(what, row, 0, count - 1);
}

// These types must also stand in the order list of Events.cpp, since eventList walks that list and
// shows no other type. A type and a row make the claim id: row 3 of the level gold is 50100 * 100
// + 3 = 5010003.
constexpr int kGrain = 50000;
constexpr int kLevelGold = 50100;
constexpr int kSignIn = 50200;
constexpr int kDailyGold = 50800;
constexpr int kActiveness = 99999;

bool holds(const std::vector<int>& values, int value) { return std::ranges::find(values, value) != values.end(); }

// Free grain: two hand-outs a day, China time.
struct MealTime {
    // The hand-out runs from this second on and stops just before `to`, so a claim at 14:00:00
    // sharp is too late for the noon meal.
    int from;  // second of the day
    int to;
    const char* text;
};
// The rows stand in the order of the day, which mealNow needs to find the first one that isn't
// over. The index of a row is also the meal's number in the claim id and in GrainTaken.
constexpr MealTime kMealTimes[] = {{12 * kHour, 14 * kHour, "每日12:00-14:00"},
                                   {18 * kHour, 20 * kHour, "每日18:00-20:00"}};
constexpr int kGrainGift = 50;

// Registered with the day's records below, and read and written through readStateToday and
// stateToday, so that it speaks of today's meals only.
struct GrainTaken {
    static constexpr const char* kKey = "activity:grain";
    std::vector<int> meals;

    void check(RecordCheck& check) { checkRows(check, "meal", meals, std::ssize(kMealTimes)); }

    void fields(Fields& field) { field("meals", meals); }
};

// The hand-out that is on, or else the next one.
int mealNow(const Player& player) {
    const int second = secondOfDay(player.now);
    // Only the end is compared, so a meal still to come is found as well: 11:00 gives 0, 15:00
    // gives 1.
    for (int meal = 0; meal < std::ssize(kMealTimes); ++meal) {
        if (second < kMealTimes[meal].to) return meal;
    }
    // From 20:00 on both meals are over, and the next one is tomorrow's first.
    return 0;
}

// mealNow also names a meal that hasn't begun, so the start has to be tested here before anything
// is shown as claimable or handed out.
bool isServing(const Player& player, int meal) {
    const int second = secondOfDay(player.now);
    return second >= kMealTimes[meal].from && second < kMealTimes[meal].to;
}

Json::Value grainContent(Player& player) {
    const int meal = mealNow(player);
    const bool taken = holds(player.readStateToday<GrainTaken>().meals, meal);
    return jsonObject({{"eid", eventId(kGrain, meal)},
                       {"time", kMealTimes[meal].text},
                       {"reward", kGrainGift},
                       {"state", isServing(player, meal) && !taken ? 1 : 0}});
}

// The meal comes from the claimed id and not from the clock. A page left open since noon that
// claims 5000000 at 18:30 asks for meal 0 and is refused, rather than given the evening's grain.
// False means only that the id is none of this event's.
bool claimGrain(Call& call, int eid) {
    const int meal = rowOf(kGrain, eid, std::ssize(kMealTimes));
    if (meal < 0) return false;
    require(isServing(call, meal), "大哥,还没到发放粮草的时间");
    std::vector<int>& taken = call.stateToday<GrainTaken>().meals;
    require(!holds(taken, meal), "大哥,这顿粮草已经领过了");
    taken.push_back(meal);
    call.grant(Reward{kFood, kGrainGift});
    return true;
}

// Gold for the levels reached.
struct LevelStep {
    int level;
    int gold;
};
// LevelGoldTaken keeps indexes into this table for good, so new steps belong at the end: a step
// inserted or moved would make old claims count for another level.
constexpr LevelStep kLevelSteps[] = {{5, 50},   {10, 100}, {15, 150}, {20, 200}, {30, 300},
                                     {40, 400}, {50, 500}, {60, 600}, {70, 800}, {80, 1000}};

// Registered with the lasting records, unlike the daily lists, because each step pays once in the
// life of a role.
struct LevelGoldTaken {
    static constexpr const char* kKey = "activity:levelgold";
    std::vector<int> steps;

    void check(RecordCheck& check) { checkRows(check, "level step", steps, std::ssize(kLevelSteps)); }

    void fields(Fields& field) { field("steps", steps); }
};

// The claimed test comes first, since a claimed step has its level reached too. At level 15 with
// step 0 claimed, step 0 is claimed, steps 1 and 2 are claimable, and step 3 (level 20) is not
// yet.
int levelStepState(Player& player, int step) {
    if (holds(player.readState<LevelGoldTaken>().steps, step)) return kClaimed;
    return player.account.level >= kLevelSteps[step].level ? kClaimable : kNotYet;
}

// The result is an array even when every step is claimed, and never null, so the event stays in
// the list.
Json::Value levelGoldContent(Player& player) {
    Json::Value rows = jsonArray();
    for (int step = 0; step < std::ssize(kLevelSteps); ++step) {
        rows.append(jsonObject({{"eid", eventId(kLevelGold, step)},
                                {"target", kLevelSteps[step].level},
                                {"reward", kLevelSteps[step].gold},
                                {"state", levelStepState(player, step)}}));
    }
    return rows;
}

bool claimLevelGold(Call& call, int eid) {
    const int step = rowOf(kLevelGold, eid, std::ssize(kLevelSteps));
    if (step < 0) return false;
    // The list and the claim share levelStepState, so a row is paid exactly when it is shown as
    // claimable. The two tests differ only in what they tell the player.
    const int state = levelStepState(call, step);
    require(state != kClaimed, "大哥,这份奖励已经领过了");
    require(state == kClaimable, strf("大哥,%d级才能领取", kLevelSteps[step].level));
    call.state<LevelGoldTaken>().steps.push_back(step);
    call.grant(Reward{kGold, kLevelSteps[step].gold});
    return true;
}

// The sign-in of seven days, round after round, until the thirtieth sign.
const Rewards kSignDays[] = {
    {{kSilver, 5000}, {21005, 1}},
    {{kGold, 20}, {kSilver, 8000}},
    {{21024, 2}, {kSilver, 10000}},
    {{kGold, 30}, {21006, 1}, {kSilver, 10000}},
    {{21025, 2}, {kSilver, 15000}},
    {{kGold, 50}, {21007, 1}, {kSilver, 15000}},
    {{kGold, 100}, {21008, 1}, {21010, 1}, {kSilver, 20000}},
};
// At this count signInContent turns null, which takes the event off the list and makes claimEvent
// refuse further signs.
constexpr int kLastSign = 30;

struct Signs {
    static constexpr const char* kKey = "activity:signin";
    int times = 0;
    // The day number of the latest sign; -1 before the first, which no real day equals.
    int lastDay = -1;

    void check(RecordCheck& check) {
        check("sign-in count", times, 0, kLastSign)("last day", lastDay, -1, kLatestTime / kDay);
    }

    void fields(Fields& field) { field("times", times)("lastDay", lastDay); }
};

Json::Value signInContent(Player& player) {
    const Signs& signs = player.readState<Signs>();
    // The upper end of the count is guarded here alone: claimEvent asks for the content before it
    // calls claimSignIn, so `times` can't pass the limit that the record check demands.
    if (signs.times >= kLastSign) return Json::Value();
    Json::Value days = jsonArray();
    for (const Rewards& day : kSignDays) {
        Json::Value pairs = jsonArray();
        // Each reward goes out as a pair of card id and number, one list of pairs for each of the
        // seven days.
        for (Reward reward : day) pairs.append(toJson(std::vector<int>{reward.tid, reward.num}));
        days.append(pairs);
    }
    return jsonObject({{"eid", eventId(kSignIn)},
                       {"times", signs.times},
                       {"state", signs.lastDay != dayOf(player.now) ? 1 : 0},
                       {"reward", days}});
}

bool claimSignIn(Call& call, int eid) {
    if (eid != eventId(kSignIn)) return false;
    Signs& signs = call.state<Signs>();
    require(signs.lastDay != dayOf(call.now), "大哥,今天已经签到过了");
    // The count before this sign picks the row: 0 gives the first, 7 the first again, and the last
    // sign, with 29 before it, gives 29 % 7 = 1, the second. A missed day doesn't set the round
    // back, since only signs are counted.
    call.grant(kSignDays[signs.times % std::size(kSignDays)]);
    ++signs.times;
    signs.lastDay = dayOf(call.now);
    return true;
}

// The daily gold list.
struct DailyGoldRow {
    const char* name;
    const char* description;
    const char* icon;
    int gold;
    // A plain function pointer, which the table's lambdas fit because they capture nothing.
    bool (*isReached)(const Player&);
};
constexpr DailyGoldRow kDailyGoldRows[] = {
    {"每日登录", "每天登录即可领取", "s_210010.png", 20, [](const Player&) { return true; }},
    {"征战沙场", "今日战役获胜3次", "s_210240.png", 30,
     [](const Player& player) { return player.deedsToday("campaign:won") >= 3; }},
    {"VIP俸禄", "VIP1及以上每日可领", "s_210080.png", 50,
     [](const Player& player) { return player.account.vipLevel() >= 1; }},
};

// Holds indexes into kDailyGoldRows for today only; the list is registered with the day's records.
struct DailyGoldTaken {
    static constexpr const char* kKey = "activity:dailygold";
    std::vector<int> rows;

    void check(RecordCheck& check) { checkRows(check, "daily gold row", rows, std::ssize(kDailyGoldRows)); }

    void fields(Fields& field) { field("rows", rows); }
};

// Shared by the page, the claim and the home screen's reminder, so that the three can't disagree
// about a row.
int dailyGoldState(Player& player, int row) {
    if (holds(player.readStateToday<DailyGoldTaken>().rows, row)) return kClaimed;
    return kDailyGoldRows[row].isReached(player) ? kClaimable : kNotYet;
}

Json::Value dailyGoldContent(Player& player) {
    Json::Value rows = jsonArray();
    for (int row = 0; row < std::ssize(kDailyGoldRows); ++row) {
        const DailyGoldRow& gold = kDailyGoldRows[row];
        rows.append(jsonObject({{"eid", eventId(kDailyGold, row)},
                                {"name", gold.name},
                                {"des", gold.description},
                                {"icon", gold.icon},
                                {"state", dailyGoldState(player, row)},
                                {"reward", strf("元宝x%d", gold.gold)}}));
    }
    return rows;
}

bool claimDailyGold(Call& call, int eid) {
    const int row = rowOf(kDailyGold, eid, std::ssize(kDailyGoldRows));
    if (row < 0) return false;
    const int state = dailyGoldState(call, row);
    require(state != kClaimed, "大哥,今天已经领过了");
    require(state == kClaimable, "大哥,还没有达成领取条件");
    // Noted before the gold is granted and after both tests, so a refused claim leaves no trace in
    // the record.
    call.stateToday<DailyGoldTaken>().rows.push_back(row);
    call.grant(Reward{kGold, kDailyGoldRows[row].gold});
    return true;
}

// The home screen's reminder glows while a row of the daily gold can be claimed.
void addToRole(Player& player, Json::Value& role) {
    bool claimable = false;
    for (int row = 0; row < std::ssize(kDailyGoldRows); ++row) {
        // The first row is reached by everyone, so the reminder is lit each day at least until
        // that row is claimed.
        claimable = claimable || dailyGoldState(player, row) == kClaimable;
    }
    role["dailyreward"] = claimable ? 1 : 0;
}

// The initialiser runs the registrations when the program starts. addEvent returns true, so the
// chain goes on to the next one. The activeness event has an empty object as content, which keeps
// it listed, and no claim function.
const bool added = addEvent({kGrain, "免费粮草", grainContent, claimGrain}) &&
                   addEvent({kLevelGold, "升级送礼", levelGoldContent, claimLevelGold}) &&
                   addEvent({kSignIn, "七日签到", signInContent, claimSignIn}) &&
                   addEvent({kDailyGold, "每日领奖", dailyGoldContent, claimDailyGold}) &&
                   addEvent({kActiveness, "活跃度", [](Player&) { return jsonObject(); }}) &&
                   addFeature({.role = addToRole,
                               .state = {record<LevelGoldTaken>(), record<Signs>()},
                               .stateToday = {record<DailyGoldTaken>(), record<GrainTaken>()}});

}  // namespace
}  // namespace drel::server
