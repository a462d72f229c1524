// The time-limited dungeons: activities of dungeons that open on the clock, with a few fights a day each, fought as
// "fighting" and reported as "fightresult", both of "type" 2.
#include <array>
#include <span>

#include "devserver/Feature.h"
#include "devserver/rules/Fights.h"

namespace drel::server {
namespace {

constexpr int kDungeonKind = 2;
// Map numbers run from 1 to this and then repeat, see find.
constexpr int kMapCount = 4;

// Weekdays, 0 being Monday.
constexpr unsigned kEveryDay = 0b1111111;
// Bits 1, 3, 5 and 6 are set, counted from the right: Tuesday, Thursday, Saturday and Sunday.
constexpr unsigned kTuesdayThursdayWeekend = 0b1101010;
constexpr unsigned kSaturday = 0b0100000;

// Half open: the second `from` belongs to the window and the second `to` does not. A default
// window covers the whole day.
struct Window {
    int from = 0;  // seconds of the day
    int to = kDay;
};

struct Foe {
    int tid;
    int place;
    int level;
};

// The drops of a dungeon are rolled one by one in payWin, so a win may bring several of them or
// none.
struct Drop {
    int tid;
    int percent;
};

// The tables below fill this by position, so the order of the fields matters. The spans own
// nothing: they view the constexpr arrays below, which last as long as the program.
struct DungeonData {
    int id;
    const char* name;
    unsigned weekdays;
    std::span<const Window> windows;
    int food;
    // Compared with the wins of the day, so a lost fight uses up none of these, though its food is
    // spent.
    int fightsADay;
    std::span<const Foe> foes;
    int exp;
    int silver;
    std::span<const Drop> drops;
    const char* description;
    const char* rewards;
};

struct ActivityData {
    int type;
    const char* title;
    const char* description;
    std::span<const DungeonData> dungeons;
};

// One default window rather than an empty list: openingAt finds a dungeon open only inside a
// window.
constexpr Window kAllDay[] = {{}};
constexpr Window kNoonAndEvening[] = {{12 * kHour, 14 * kHour}, {19 * kHour, 21 * kHour}};
constexpr Window kEvening[] = {{20 * kHour, 22 * kHour}};
constexpr Window kDaytime[] = {{10 * kHour, 22 * kHour}};

// The first twenty minutes of every hour.
constexpr std::array<Window, 24> kEveryHour = [] {
    std::array<Window, 24> windows{};
    // For hour 13 this is 13:00 up to, but not including, 13:20.
    for (int hour = 0; hour < 24; ++hour) windows[hour] = {hour * kHour, hour * kHour + 20 * kMinute};
    return windows;
}();

constexpr Foe kBanditCamp[] = {{14905, 1, 6}, {14905, 3, 6}, {14903, 2, 7}};
constexpr Foe kPastures[] = {{14905, 1, 12}, {14905, 3, 12}, {14905, 5, 12}, {14011, 2, 12}};
constexpr Foe kTunnel[] = {{14906, 1, 10}, {14906, 3, 10}, {14904, 5, 10}, {14004, 2, 10}};
constexpr Foe kAltar[] = {{14902, 4, 15}, {14902, 6, 15}, {14900, 1, 16}, {14900, 3, 16}, {14015, 2, 16}};
constexpr Foe kHulaoGate[] = {{14905, 1, 25}, {14905, 3, 25}, {14013, 5, 24}, {14000, 2, 22}};
constexpr Foe kImmortalCave[] = {{14902, 1, 30}, {14902, 3, 30}, {14003, 4, 28}, {14003, 6, 28}, {15005, 2, 26}};

constexpr Drop kBanditDrops[] = {{21062, 20}, {21014, 40}};
constexpr Drop kPastureDrops[] = {{21062, 60}, {19003, 10}};
constexpr Drop kTunnelDrops[] = {{21024, 40}, {21027, 15}, {21030, 15}};
constexpr Drop kAltarDrops[] = {{21025, 30}, {21063, 20}};
constexpr Drop kHulaoDrops[] = {{21028, 20}, {21031, 20}, {19008, 2}};
constexpr Drop kCaveDrops[] = {{21029, 10}, {21032, 10}, {21061, 20}};

constexpr DungeonData kHorseDungeons[] = {
    {50001, "马贼营地", kEveryDay, kAllDay, 4, 5, kBanditCamp, 60, 4000, kBanditDrops,
     "马贼劫掠过往商旅,营中堆满了抢来的银钱。", "银币、银币袋、培养丹"},
    {50002, "塞外马场", kEveryDay, kNoonAndEvening, 6, 3, kPastures, 120, 12000, kPastureDrops,
     "胡人牧马的大草场,白马义从也曾在此驰骋。每日12点至14点、19点至21点开放。", "大量银币、培养丹、西凉骏马"},
};

constexpr DungeonData kTreasuryDungeons[] = {
    {50101, "西园暗道", kEveryDay, kEveryHour, 5, 5, kTunnel, 100, 3000, kTunnelDrops,
     "通往宝库的暗道,董卓的亲兵日夜把守。每个时辰的前二十分钟开放。", "初级炼晶、铜宝箱、铜钥匙"},
};

constexpr DungeonData kTurbanDungeons[] = {
    {50201, "太平道坛", kTuesdayThursdayWeekend, kAllDay, 6, 3, kAltar, 150, 5000, kAltarDrops,
     "张宝带着黄巾余党死守道坛,坛下埋着太平道的藏宝。", "中级炼晶、军师锦囊"},
};

constexpr DungeonData kHulaoDungeons[] = {
    {50301, "虎牢关前", kEveryDay, kEvening, 10, 1, kHulaoGate, 300, 20000, kHulaoDrops,
     "吕布独守雄关,每晚20点至22点出关迎战天下英雄。", "银宝箱、银钥匙、赤兔"},
};

constexpr DungeonData kCaveDungeons[] = {
    {50401, "仙洞问道", kSaturday, kDaytime, 10, 1, kImmortalCave, 400, 10000, kCaveDrops,
     "南华老仙每逢周六现身洞中,考校前来问道的豪杰。", "金宝箱、金钥匙、天命符"},
};

constexpr ActivityData kActivities[] = {
    {40000, "塞外马场", "塞外胡骑牧马之地。击败马贼可得大量银币,马场深处还藏着喂养坐骑的培养丹。", kHorseDungeons},
    {40010, "洛阳宝库", "董卓焚烧洛阳之前,将宫中的金银珍宝藏在城下。宝库暗道每个时辰只开二十分钟。", kTreasuryDungeons},
    {40020, "黄巾宝藏", "大贤良师死后,黄巾余党守着太平道的藏宝,每逢周二、周四和周末开放。", kTurbanDungeons},
    {42000, "虎牢关", "飞将吕布镇守虎牢关,每晚出关挑战。能胜他者,可得赤兔宝马。", kHulaoDungeons},
    {43000, "南华仙洞", "云游的南华老仙每逢周六在此现身,以天书考校天下英雄。", kCaveDungeons},
};

// Compares each pair of activities once while compiling, so a type that is used twice stops the
// build at the assertion below.
constexpr bool haveUniqueTypes() {
    for (std::size_t one = 0; one < std::size(kActivities); ++one) {
        for (std::size_t other = one + 1; other < std::size(kActivities); ++other) {
            if (kActivities[one].type == kActivities[other].type) return false;
        }
    }
    return true;
}
static_assert(haveUniqueTypes());

// When a dungeon opens and closes.

bool isOpenOn(const DungeonData& dungeon, int day) { return (dungeon.weekdays >> weekdayOf(startOfDay(day))) & 1u; }

struct Opening {
    bool open = false;
    Time until = 0;  // the close of an open dungeon, the opening of a closed one
};

// First looks for a window of today that holds the present second, then for the next start. For
// windows of 12 to 14 and 19 to 21 o'clock, 13:00 gives open until 14:00, and 15:00 gives closed
// until 19:00. The windows of a dungeon must be listed in order of time, since the second search
// returns the first later start that it meets.
Opening openingAt(const DungeonData& dungeon, Time now) {
    const int today = dayOf(now);
    if (isOpenOn(dungeon, today)) {
        const int second = secondOfDay(now);
        for (const Window& window : dungeon.windows) {
            if (second >= window.from && second < window.to) return {true, startOfDay(today) + window.to};
        }
    }
    // The seventh day ahead is included for a dungeon with a single weekday: once Saturday's
    // window has closed, the next start is on the Saturday after, exactly seven days on.
    for (int day = today; day <= today + 7; ++day) {
        if (!isOpenOn(dungeon, day)) continue;
        for (const Window& window : dungeon.windows) {
            const Time start = startOfDay(day) + window.from;
            if (start > now) return {false, start};
        }
    }
    return {false, now + kDay};  // no window at all
}

// What the player has done.

struct Pending {
    // 0 while no fight is out.
    int dungeon = 0;

    void fields(Fields& field) { field("dungeon", dungeon); }
};

// The answer to the latest report, for one that is sent again because its answer was lost.
struct Settled {
    int dungeon = 0;
    Json::Value answer;

    void fields(Fields& field) { field("dungeon", dungeon)("answer", answer); }
};

// One fight is out at a time: starting another overwrites the pending one, and the earlier fight
// can then no longer be reported for a reward.
struct Raids {
    static constexpr const char* kKey = "dungeons";
    Pending pending;
    Settled settled;

    // A fight out in a dungeon that the activities lack is forgotten.
    void check(RecordCheck& check);

    void fields(Fields& field) { field("pending", pending)("settled", settled); }
};

struct RaidsToday {
    static constexpr const char* kKey = "dungeonsToday";
    std::map<int, int> wins;  // by dungeon

    void check(RecordCheck& check) {
        for (const auto& [dungeon, count] : wins) check.count("count of wins", count);
    }

    void fields(Fields& field) { field("wins", wins); }
};

// Looks the dungeon up with find, since the index operator would add a zero entry to the record
// merely by reading it.
int winsOf(Player& player, int dungeon) {
    const auto& wins = player.stateToday<RaidsToday>().wins;
    const auto found = wins.find(dungeon);
    return found == wins.end() ? 0 : found->second;
}

int fightsLeft(Player& player, const DungeonData& dungeon) {
    // Held at 0, so that a record with more wins than the table now allows shows no negative
    // number: 5 wins against a limit of 3 leave 0.
    return std::max(dungeon.fightsADay - winsOf(player, dungeon.id), 0);
}

// An unknown id is told by the null dungeon. The pointer leads into the constant tables, so it
// stays valid.
struct Found {
    const DungeonData* dungeon = nullptr;
    int map = 0;
};

Found find(int id) {
    int index = 0;
    for (const ActivityData& activity : kActivities) {
        for (const DungeonData& dungeon : activity.dungeons) {
            // The map follows the activity's place in kActivities, so moving an activity changes
            // its map. The first four get maps 1 to 4, and the fifth, at index 4, gets 4 % 4 + 1 =
            // 1 again.
            if (dungeon.id == id) return {&dungeon, index % kMapCount + 1};
        }
        ++index;
    }
    return {};
}

// For ids sent by the client: refuses an unknown one, so callers may use the pointer without a
// test. Where an unknown id is no error, as in Raids::check, find is used instead.
Found dungeonOf(int id) {
    const Found found = find(id);
    require(found.dungeon != nullptr, "大哥,没有这个副本");
    return found;
}

// Defined down here because it needs find, which in turn needs the tables.
void Raids::check(RecordCheck& check) {
    check.fightOut(find(pending.dungeon).dungeon != nullptr, pending);
    check.answer("fight", settled.answer);
}

Json::Value dungeonRecord(Player& player, const DungeonData& dungeon) {
    // The record's "time" is a span in seconds, not a moment: what is left until closing for an
    // open dungeon, or until opening for a closed one.
    const Opening opening = openingAt(dungeon, player.now);
    return jsonObject({{"dunid", dungeon.id},
                       {"dunname", dungeon.name},
                       {"time", static_cast<int>(opening.until - player.now)},
                       {"state", opening.open},
                       {"provender", dungeon.food},
                       {"fight", fightsLeft(player, dungeon)},
                       {"des", dungeon.description},
                       {"items", dungeon.rewards}});
}

// The actions.

void specialTask(Call& call) {
    Json::Value activities = jsonArray();
    for (const ActivityData& activity : kActivities) {
        Json::Value content = jsonArray();
        for (const DungeonData& dungeon : activity.dungeons) content.append(dungeonRecord(call, dungeon));
        activities.append(jsonObject({{"type", activity.type},
                                      {"title", activity.title},
                                      {"desc", activity.description},
                                      {"content", content}}));
    }
    call.answer["task"] = activities;
}

// The refusals come first and the food is charged after them, so a closed dungeon, a used-up day
// or a full bag costs nothing. The reward waits for dungeonResult.
void fightDungeon(Call& call) {
    const auto [found, map] = dungeonOf(call.params.whole("taskid"));
    const DungeonData& dungeon = *found;
    require(openingAt(dungeon, call.now).open, "大哥,副本尚未开启");
    require(fightsLeft(call, dungeon) > 0, "大哥，你的挑战次数不足，请下次再来");
    const Account& account = call.account;
    // Both bags need a free place before the fight, whichever kind may drop, because payWin grants
    // the drops without a check of its own.
    require(account.cardCount(kCardTypeRole) < account.generalCapacity, "大哥,武将背包已满", kCodeRoleBagFull);
    require(account.cardCount(kCardTypeEquip) < account.equipCapacity, "大哥,装备背包已满", kCodeEquipBagFull);
    call.chargeFood(dungeon.food);

    Json::Value foes = jsonArray();
    for (const Foe& foe : dungeon.foes) foes.append(monsterRecord(call.catalogue, foe.tid, foe.place, foe.level));
    // Replaces the whole answer, so the ids that the client needs must be added after it.
    call.answer = prepareFight(kBattleTypeDungeons, fightSide(call.catalogue, call.account),
                               jsonObject({{"troop", foes}}), call.catalogue.cards())
                      .answer;
    call.answer["mapid"] = map;
    call.answer["taskid"] = dungeon.id;
    call.answer["type"] = kDungeonKind;
    // This is what lets dungeonResult accept one report of this fight. The win is not counted yet.
    call.state<Raids>().pending = {dungeon.id};
}

// Counts the win, grants the rewards and returns the same rewards for the answer. It does not test
// that a fight was out, so the caller must have done so.
Json::Value payWin(Call& call, const DungeonData& dungeon) {
    ++call.stateToday<RaidsToday>().wins[dungeon.id];
    call.did("dungeon:won");
    call.grant(Reward{kExp, dungeon.exp});
    call.grant(Reward{kSilver, dungeon.silver});
    Json::Value cards = jsonArray();
    for (const Drop& drop : dungeon.drops) {
        // The amounts in the answer are taken from the table, but the cards from these rolls, so a
        // drop must be granted and listed in the same pass.
        if (!call.dice.chance(drop.percent)) continue;
        call.grant(Reward{drop.tid, 1});
        cards.append(jsonObject({{"tid", drop.tid}, {"iid", drop.tid}}));
    }
    return jsonObject({{"exp", dungeon.exp}, {"money", dungeon.silver}, {"cards", cards}});
}

// Settles a fight once. The first report clears the pending fight, pays and keeps its answer; a
// repeated report no longer matches and goes to answerAgain with the kept answer, without another
// payment.
void dungeonResult(Call& call) {
    const int id = call.params.whole("taskid");
    Raids& raids = call.state<Raids>();
    // The test for 0 is needed besides the comparison: with no fight out, a report for id 0 would
    // otherwise match the empty pending entry.
    if (raids.pending.dungeon == 0 || raids.pending.dungeon != id) {
        return answerAgain(call.answer, raids.settled.dungeon, raids.settled.answer, id);
    }
    raids.pending = {};
    // A result other than 1, or none at all, counts as a defeat: nothing is paid, but the fight is
    // settled all the same.
    if (call.params.wholeOr("result", 0) == 1) call.answer = payWin(call, *dungeonOf(id).dungeon);
    raids.settled = {id, call.answer};
}

// The two fight actions are registered under the action's name together with kind 2, whereas
// "specialtask" goes by its name alone.
const bool added =
    addFeature({.actions = {{"specialtask", specialTask}},
                .kinds = {{{"fighting", kDungeonKind}, fightDungeon}, {{"fightresult", kDungeonKind}, dungeonResult}},
                .state = {record<Raids>()},
                .stateToday = {record<RaidsToday>()}});

}  // namespace
}  // namespace drel::server
