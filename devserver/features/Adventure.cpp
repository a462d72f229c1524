// The adventure: explorations on charges that grow back, the events that they find, and the events' missions, which
// are fought, tipped past, abandoned or claimed.
#include <algorithm>

#include "devserver/Feature.h"
#include "devserver/rules/Fights.h"
#include "devserver/rules/Tables.h"

namespace drel::server {
namespace {

// The refusal in requireLevel spells this number out in its text, so the two have to change
// together.
constexpr int kLevel = 12;
// Limits growth, not possession: restoreCharges can lift the charges above it.
constexpr int kChargeCap = 30;
constexpr int kChargeSeconds = 360;
constexpr int kChargesBought = 15;
constexpr int kChargePrice = 20;  // gold
// With this many events open, explore finds no more, and Adventure::check holds a record to the
// same number.
constexpr int kSlots = 4;
constexpr int kEventLifetime = 2 * kHour;
constexpr int kTippedMission = 2;  // the last of three can't be tipped past
constexpr int kFullProgress = 100;

// Purchases of charges a day, by VIP level.
constexpr int kPurchases[] = {1, 2, 2, 3, 3, 4, 5, 6, 8, 10, 12};

// One mission as the table gives it, the same for all players. What a player has done to its foes
// is in MissionRun, matched by index.
struct MissionData {
    std::string name;
    int icon = 0;
    int food = 0;
    int exp = 0;
    int silver = 0;
    std::vector<Enemy> foes;
    std::vector<int> drops;  // each has a chance of one in four
};

struct EventData {
    std::string name;
    int star = 0;
    int tip = 0;  // gold
    Reward reward;
    std::vector<MissionData> missions;
};

// Reading Adventure.events.

constexpr const char* kTableName = "Adventure.events";
// The included text is itself the initialiser, so that file has to be written as a C++ string
// literal.
constexpr const char* kEvents =
#include "devserver/features/Adventure.events"
    ;
constexpr std::size_t kMissions = 3;

// An event line opens an event, and the mission lines below it go to the latest one, so the order
// of the lines carries meaning.
std::vector<EventData> readEvents(std::string_view text) {
    std::vector<EventData> read;
    readTable(kTableName, text, [&](const TableLine& line) {
        const std::vector<std::string> columns = line.columns();
        if (line.text.starts_with("event ")) {
            if (columns.size() != 4) line.fail("an event is: event NAME | STARS | TIP | REWARD");
            const Rewards reward = line.rewards(columns[3]);
            if (reward.size() != 1) line.fail("an event has one reward");
            // The first column still begins with the word that marks the line, so the name starts
            // after it.
            read.push_back({.name = columns[0].substr(std::string_view("event ").size()),
                            .star = line.number(columns[1]),
                            .tip = line.number(columns[2]),
                            .reward = reward.front()});
            return;
        }
        // Without this test, read.back() below would be called on an empty vector.
        if (read.empty()) line.fail("a mission before any event");
        if (columns.size() != 7) line.fail("a mission has seven columns");
        MissionData mission{.name = columns[0],
                            .icon = line.number(columns[1]),
                            .food = line.number(columns[2]),
                            .exp = line.number(columns[3]),
                            .silver = line.number(columns[4]),
                            .foes = line.enemies(columns[5])};
        // A dash stands for no drops. This matters beyond the loot, since bribe takes tips only
        // for missions without drops.
        if (columns[6] != "-") {
            for (const std::string& word : words(columns[6])) mission.drops.push_back(line.number(word));
        }
        // keepHpLeft relies on this: it writes to the first foe without asking whether there is
        // one.
        if (mission.foes.empty()) line.fail("a mission without enemies");
        read.back().missions.push_back(std::move(mission));
        if (read.back().missions.size() > kMissions) line.fail("an event has three missions");
    });
    return read;
}

// Parsed once, at the first call, and shared from then on. EventRun::kind is an index into this
// list, so reordering or removing events would change what recorded runs refer to.
const std::vector<EventData>& events() {
    static const std::vector<EventData> table = readEvents(kEvents);
    return table;
}

struct Find {
    int tid;
    const char* description;
};

const Find kFinds[] = {
    {21014, "路边的草丛里躺着一只沉甸甸的钱袋。"},    {21006, "山洞里堆着不知谁留下的军粮。"},
    {21024, "溪水边闪着微光,拾起一看是块炼晶。"},     {21030, "破庙的香炉下压着一把铜钥匙。"},
    {21090, "驿站的墙上贴着一张刷新令,揭下来收好。"},
};

// What the player has.

constexpr std::int64_t kMostHp = 1LL << 53;  // far from where adding up hit points overflows

// The hit points stand in the order of MissionData::foes. A list shorter than the foes is allowed,
// and the foes it lacks count as unhurt.
struct MissionRun {
    std::vector<std::int64_t> hpLeft;  // by foe; empty while untouched

    void fields(Fields& field) { field("hpLeft", hpLeft); }
};

// One event found by a player. Its names, foes and rewards are looked up through kind; the run
// itself holds what differs from player to player.
struct EventRun {
    int id = 0;
    int kind = 0;  // in `events()`
    Time expires = 0;
    // Goes one past the last mission when the event is cleared: 4 for an event of three.
    int level = 1;  // the mission to fight, from 1
    std::vector<MissionRun> missions;

    void fields(Fields& field) {
        field("id", id)("kind", kind)("expires", expires)("level", level)("missions", missions);
    }
};

const EventData& dataOf(const EventRun& run) { return events().at(static_cast<std::size_t>(run.kind)); }

// The last fight settled and the answer it got, so that a repeated report of that fight can be
// answered without a second reward.
struct Settled {
    int mission = 0;
    Json::Value answer;

    void fields(Fields& field) { field("mission", mission)("answer", answer); }
};

struct Adventure {
    static constexpr const char* kKey = "adventure";
    int charges = kChargeCap;
    // The moment since which the next charge has been growing. While the charges are at the cap or
    // above, catchUp moves it along with the clock.
    Time countedAt = 0;
    // Raised before use, so ids begin at 1 and 0 is free to mean "no fight" in the field below.
    int lastId = 0;
    int fighting = 0;  // the event whose fight is out
    std::vector<EventRun> events;
    Settled settled;

    // Each event is of a known kind, at one of its missions, and a mission's id has room for its event's.
    void check(RecordCheck& check) {
        check.count("charges", charges).time("charge", countedAt).answer("fight", settled.answer);
        check("last event id", lastId, 0, Params::kLargestWhole / 10)("event count", std::ssize(events), 0, kSlots);
        // Bounded by the last id and not looked up among the events, since the event may have
        // expired or been abandoned with its fight still out.
        check("event in a fight", fighting, 0, lastId);
        for (const EventRun& run : events) {
            check("event's id", run.id, 1, lastId)("event's kind", run.kind, 0, std::ssize(server::events()) - 1);
            // dataOf below indexes the table with the kind, so a bad kind has to end the check
            // here.
            if (!check.problem().empty()) return;
            const EventData& data = dataOf(run);
            // The upper bound is one past the last mission, which is how a cleared event awaiting
            // its claim is stored.
            check("event's mission", run.level, 1, std::ssize(data.missions) + 1).time("event's end", run.expires);
            check.require(run.missions.size() == data.missions.size(), "its event's missions are not all there");
            // Bounded by both lists, so that a record whose sizes differ isn't read past the end
            // of the shorter one.
            for (std::size_t index = 0; index < run.missions.size() && index < data.missions.size(); ++index) {
                const std::vector<std::int64_t>& hpLeft = run.missions[index].hpLeft;
                check("foes' hit points", std::ssize(hpLeft), 0, std::ssize(data.missions[index].foes));
                for (const std::int64_t hp : hpLeft) check("foe's hit points", hp, 0, kMostHp);
            }
        }
    }

    void fields(Fields& field) {
        field("charges", charges)("countedAt", countedAt)("lastId", lastId)("fighting", fighting)("events", events)(
            "settled", settled);
    }
};

struct AdventureToday {
    static constexpr const char* kKey = "adventureToday";
    int purchases = 0;

    void check(RecordCheck& check) { check.count("purchases", purchases); }

    void fields(Fields& field) { field("purchases", purchases); }
};

// The event's id with the mission's number as the last digit: event 7, index 2 gives 73. That
// leaves room for nine missions an event.
int missionIdOf(const EventRun& run, std::size_t index) { return run.id * 10 + static_cast<int>(index) + 1; }

bool isCleared(const EventRun& run) { return run.level > std::ssize(dataOf(run).missions); }

// Charges grow back one at a time below the cap; expired events go.
void catchUp(Player& player) {
    // Below the opening level nothing is counted. The record starts with full charges, so the
    // first pass at that level just sets the clock to now.
    if (player.account.level < kLevel) return;
    Adventure& adventure = player.state<Adventure>();
    if (adventure.charges >= kChargeCap) {
        // At the cap no time is saved up; the wait for a charge begins when one is spent.
        adventure.countedAt = player.now;
    } else {
        // Whole charges only. With 10 charges and 800 seconds gone, 800 / 360 gives 2, so there
        // are 12.
        const Time grown = (player.now - adventure.countedAt) / kChargeSeconds;
        // The sum and the cap are worked out in Time and narrowed afterwards, so a very long
        // absence can't overflow the int.
        adventure.charges = static_cast<int>(std::min<Time>(adventure.charges + grown, kChargeCap));
        // Moves on by the time used, not to now, so the remainder counts towards the next charge:
        // of those 800 seconds, 80 are kept. At the cap the remainder is dropped.
        adventure.countedAt =
            adventure.charges >= kChargeCap ? player.now : adventure.countedAt + grown * kChargeSeconds;
    }
    // An event ends at the very second it expires, so those that stay have at least one second
    // left to show.
    std::erase_if(adventure.events, [&](const EventRun& run) { return run.expires <= player.now; });
}

// Relies on catchUp having run at the same time, which leaves less than one interval since
// countedAt. With 80 seconds gone it gives 280; at the cap or above, the full 360.
int secondsToNextCharge(Player& player) {
    const Adventure& adventure = player.readState<Adventure>();
    if (adventure.charges >= kChargeCap) return kChargeSeconds;
    return static_cast<int>(kChargeSeconds - (player.now - adventure.countedAt));
}

int purchaseLimit(const Player& player) {
    // Clamped at both ends, so a VIP level beyond the table gets its last entry, 12, and a
    // negative one gets the first.
    return kPurchases[std::clamp(player.account.vipLevel(), 0, static_cast<int>(std::size(kPurchases)) - 1)];
}

void requireLevel(const Call& call) { require(call.account.level >= kLevel, "大哥,奇遇将在12级开启"); }

// Finds the event that the request names. The parameter "missionid" is the event's id, not the one
// made by missionIdOf. The reference points into the events vector, so it holds only until an
// event is added or erased.
EventRun& eventOf(Call& call) {
    requireLevel(call);
    const int id = call.params.whole("missionid");
    for (EventRun& run : call.state<Adventure>().events) {
        if (run.id == id) return run;
    }
    refuse("大哥,这个奇遇已经结束了");
}

// Records for the client.

Json::Value adventureBlock(Call& call) {
    const Adventure& adventure = call.state<Adventure>();
    Json::Value missions = jsonArray();
    for (const EventRun& run : adventure.events) {
        missions.append(jsonObject({{"missionid", run.id},
                                    {"name", dataOf(run).name},
                                    {"star", dataOf(run).star},
                                    {"time", static_cast<int>(run.expires - call.now)}}));
    }
    return jsonObject({{"times", adventure.charges},
                       {"totaltimes", kChargeCap},
                       {"nexttime", secondsToNextCharge(call)},
                       {"regaintimes", call.stateToday<AdventureToday>().purchases},
                       {"regaintotaltimes", purchaseLimit(call)},
                       {"cost", kChargePrice},
                       {"missions", missions}});
}

// Taken from the same monster record that fight sends out, so the progress and the fight agree on
// what full means.
std::int64_t fullHp(Call& call, const Enemy& foe) {
    return monsterRecord(call.catalogue, foe.tid, foe.place, foe.level)["hp"].asInt64();
}

// In percent: the share of the foes' hit points taken, or 100 for a mission passed.
double progressOf(Call& call, const EventRun& run, std::size_t index) {
    // The missions before the current one are passed, whether fought or tipped, and their hit
    // points no longer matter.
    if (static_cast<int>(index) + 1 < run.level) return kFullProgress;
    const MissionRun& mission = run.missions.at(index);
    if (mission.hpLeft.empty()) return 0;
    const MissionData& data = dataOf(run).missions.at(index);
    std::int64_t full = 0;
    std::int64_t left = 0;
    for (std::size_t foe = 0; foe < data.foes.size(); ++foe) {
        full += fullHp(call, data.foes[foe]);
        // A foe missing from the list counts as unhurt.
        left += foe < mission.hpLeft.size() ? mission.hpLeft[foe] : fullHp(call, data.foes[foe]);
    }
    // Guards the division below.
    if (full <= 0) return 0;
    // Rounded down to a tenth: 2000 of 3000 taken gives 66.6. Rounding up could show 100 while a
    // foe still stands.
    return std::floor(1000.0 * static_cast<double>(full - left) / static_cast<double>(full)) / 10;
}

Json::Value eventRecord(Call& call, const EventRun& run) {
    const EventData& data = dataOf(run);
    Json::Value missions = jsonArray();
    for (std::size_t index = 0; index < data.missions.size(); ++index) {
        const MissionData& mission = data.missions[index];
        Json::Value record = jsonObject({{"id", missionIdOf(run, index)},
                                         {"dunid", missionIdOf(run, index)},
                                         {"name", mission.name},
                                         {"icon", mission.icon},
                                         {"progress", progressOf(call, run, index)},
                                         {"provender", mission.food},
                                         {"exp", mission.exp},
                                         {"money", mission.silver}});
        // The key is left out altogether for a mission without drops.
        if (!mission.drops.empty()) {
            Json::Value items = jsonArray();
            for (int drop : mission.drops) items.append(drop);
            record["items"] = items;
        }
        missions.append(record);
    }
    return jsonObject({{"missionid", run.id},
                       {"missions", missions},
                       {"clearreward", store(data.reward)},
                       {"time", static_cast<int>(run.expires - call.now)},
                       {"bribePrice", data.tip},
                       {"state", isCleared(run) ? 1 : 0},
                       {"level", run.level}});
}

// The actions.

void adventure(Call& call) {
    requireLevel(call);
    call.answer["adventure"] = adventureBlock(call);
}

void explore(Call& call) {
    requireLevel(call);
    Adventure& adventure = call.state<Adventure>();
    require(adventure.charges > 0, "大哥,探索次数不足");
    // Compares the count before it is lowered. Going from 30 to 29 starts the growth clock; going
    // from 12 to 11 leaves it running, so the time already waited isn't lost.
    if (adventure.charges-- >= kChargeCap) adventure.countedAt = call.now;

    const int roll = call.dice.below(100);
    // Rolls 0 to 4 triple the yield, 5 to 19 double it, and the rest give 0, which the client gets
    // as "critical".
    const int critical = roll < 5 ? 3 : roll < 20 ? 2 : 0;
    // Turns the 0 of a plain roll into a factor of 1. At level 12 a double gives (10 + 12) * 2 =
    // 44 exp and (200 + 240) * 2 = 880 silver.
    const int times = std::max(critical, 1);
    const int exp = (10 + call.account.level) * times;
    const int silver = (200 + 20 * call.account.level) * times;
    call.grant(Reward{kExp, exp});
    call.grant(Reward{kSilver, silver});
    call.answer["exp"] = exp;
    call.answer["money"] = silver;
    call.answer["critical"] = critical;

    if (call.dice.chance(25)) {
        const Find& find = call.dice.pick(kFinds);
        call.grant(Reward{find.tid, 1});
        call.answer["item"] = jsonObject({{"tid", find.tid}, {"num", 1}, {"des", find.description}});
    }
    // The room is tested first, so with all slots taken the dice aren't thrown for an event.
    if (std::ssize(adventure.events) < kSlots && call.dice.chance(30)) {
        EventRun run{.id = ++adventure.lastId,
                     .kind = call.dice.below(static_cast<int>(events().size())),
                     .expires = call.now + kEventLifetime};
        // One untouched entry for each mission; progressOf and fight index this list by mission,
        // and Adventure::check wants the sizes equal.
        run.missions.resize(dataOf(run).missions.size());
        adventure.events.push_back(run);
        call.answer["event"] = jsonObject({{"name", dataOf(run).name}, {"star", dataOf(run).star}});
    }
    call.did("adventure:explored");
    // Built last, so that it shows the charge spent and the event just found.
    call.answer["adventure"] = adventureBlock(call);
}

void restoreCharges(Call& call) {
    requireLevel(call);
    int& purchases = call.stateToday<AdventureToday>().purchases;
    // Tested before the gold is taken. The count is a reference into the day's state, so raising
    // it below is what uses up the purchase.
    require(purchases < purchaseLimit(call), "大哥,今日探索回复次数已用尽");
    call.chargeGold(kChargePrice);
    ++purchases;
    // Added without regard to the cap: 25 becomes 40. Growth then stands still until the charges
    // are spent below 30.
    call.state<Adventure>().charges += kChargesBought;
    call.answer["adventure"] = adventureBlock(call);
}

void mission(Call& call) { call.answer = eventRecord(call, eventOf(call)); }

// Asks for at least one free place for generals and one for equipment, whatever the coming reward
// is.
void requireRoom(const Call& call) {
    const Account& account = call.account;
    require(account.cardCount(kCardTypeRole) < account.generalCapacity, "大哥,武将背包已满", kCodeRoleBagFull);
    require(account.cardCount(kCardTypeEquip) < account.equipCapacity, "大哥,装备背包已满", kCodeEquipBagFull);
}

void fight(Call& call) {
    EventRun& run = eventOf(call);
    require(!isCleared(run), "大哥,这个奇遇的关卡都已通过");
    const auto index = static_cast<std::size_t>(run.level - 1);
    const MissionData& data = dataOf(run).missions.at(index);
    // Asked before the food is charged, so a full bag doesn't cost a fight.
    requireRoom(call);
    call.chargeFood(data.food);

    const MissionRun& mission = run.missions.at(index);
    Json::Value foes = jsonArray();
    for (std::size_t foe = 0; foe < data.foes.size(); ++foe) {
        Json::Value record =
            monsterRecord(call.catalogue, data.foes[foe].tid, data.foes[foe].place, data.foes[foe].level);
        // Damage from earlier lost fights carries over. A fallen foe is still sent, with 0 hit
        // points, so the list keeps its places.
        if (foe < mission.hpLeft.size()) record["hp"] = Json::Int64{mission.hpLeft[foe]};
        foes.append(record);
    }
    call.answer = prepareFight(kBattleTypeAdventure, fightSide(call.catalogue, call.account),
                               jsonObject({{"troop", foes}}), call.catalogue.cards())
                      .answer;
    // Added after the answer has been replaced as a whole above; set earlier, it would be lost.
    call.answer["missionid"] = run.id;
    // One fight is out at a time. Starting another replaces this id, and a late result for the
    // earlier event is then no longer settled.
    call.state<Adventure>().fighting = run.id;
}

// The foes' hit points after a lost fight, by place; one is left standing, since the fight was lost.
void keepHpLeft(Call& call, EventRun& run, const MissionData& data) {
    MissionRun& mission = run.missions.at(static_cast<std::size_t>(run.level - 1));
    // Begins with what earlier fights left, and the loop fills the gaps with full hit points.
    // After the first lost fight the list is therefore complete.
    std::vector<std::int64_t> left = mission.hpLeft;
    for (std::size_t foe = 0; foe < data.foes.size(); ++foe) {
        if (foe >= left.size()) left.push_back(fullHp(call, data.foes[foe]));
    }
    for (const Params& life : call.params.objects("enemyLife")) {
        const int place = life.whole("loc");
        for (std::size_t foe = 0; foe < data.foes.size(); ++foe) {
            // Matched by place, not by order. The report can lower the hit points but not raise
            // them: with 800 left, 300 is taken as 300, 1200 stays 800 and a negative number
            // becomes 0. Foes that the report leaves out keep what they had.
            if (data.foes[foe].place == place) left[foe] = std::clamp<std::int64_t>(life.whole("hp", 0), 0, left[foe]);
        }
    }
    if (std::ranges::all_of(left, [](std::int64_t hp) { return hp <= 0; })) left.front() = 1;
    mission.hpLeft = left;
}

// The one way on to the next mission, for fights and tips alike. The deed is counted at the step
// that clears the event, not for each mission.
void passMission(Call& call, EventRun& run) {
    ++run.level;
    if (isCleared(run)) call.did("adventure:cleared");
}

// Settles the fight that fight() sent out. A win grants the rewards and moves on to the next
// mission; a loss keeps the foes' remaining hit points for another try.
void fightResult(Call& call) {
    const int id = call.params.whole("missionid");
    Adventure& adventure = call.state<Adventure>();
    // Zero is tested on its own, because a request could carry the id 0 and would then match "no
    // fight". Anything but the open fight goes to answerAgain with the stored settlement.
    if (adventure.fighting == 0 || adventure.fighting != id) {
        return answerAgain(call.answer, adventure.settled.mission, adventure.settled.answer, id);
    }
    // Closed before anything is granted, so a second report of the same fight takes the branch
    // above.
    adventure.fighting = 0;
    EventRun& run = eventOf(call);
    const MissionData& data = dataOf(run).missions.at(static_cast<std::size_t>(run.level - 1));
    // A missing result counts as a loss.
    if (call.params.wholeOr("result", 0) == 1) {
        call.grant(Reward{kExp, data.exp});
        call.grant(Reward{kSilver, data.silver});
        Json::Value cards = jsonArray();
        for (int drop : data.drops) {
            // Each drop rolls by itself, so a mission with two may give none, one or both.
            if (!call.dice.chance(25)) continue;
            call.grant(Reward{drop, 1});
            cards.append(jsonObject({{"tid", drop}, {"iid", drop}}));
        }
        passMission(call, run);
        call.answer = jsonObject({{"exp", data.exp}, {"money", data.silver}, {"cards", cards}});
    } else {
        keepHpLeft(call, run, data);
    }
    // Comes after both branches, since a win replaces the whole answer.
    call.answer["missions"] = jsonObject({{"missionid", run.id}});
    // Stored last, when the answer is complete, so that a repeat gets the same one.
    adventure.settled = {id, call.answer};
}

// Passes the current mission for gold. It grants no exp and no silver, unlike a won fight.
void bribe(Call& call) {
    EventRun& run = eventOf(call);
    require(!isCleared(run), "大哥,这个奇遇的关卡都已通过");
    const auto index = static_cast<std::size_t>(run.level - 1);
    // Three conditions: not the third mission, no drops to be had, and not already at full
    // progress. They are tested before the gold is taken.
    require(index != kTippedMission && dataOf(run).missions.at(index).drops.empty() &&
                progressOf(call, run, index) < kFullProgress,
            "大哥,这一关不收小费");
    call.chargeGold(dataOf(run).tip);
    passMission(call, run);
    // Built after the step forward, so the client sees the next mission as the current one.
    call.answer["mission"] = eventRecord(call, run);
}

void abandon(Call& call) {
    // The id is copied out, because erasing moves the elements that a reference would point to.
    const int id = eventOf(call).id;
    std::erase_if(call.state<Adventure>().events, [id](const EventRun& run) { return run.id == id; });
}

void claim(Call& call) {
    // A reference into the list that the last line shortens, so the reward is granted and written
    // to the answer before the event is erased.
    const EventRun& run = eventOf(call);
    require(isCleared(run), "大哥,通关之后才能领取奖励");
    requireRoom(call);
    call.grant(dataOf(run).reward);
    call.answer["clearreward"] = store(dataOf(run).reward);
    const int id = run.id;
    std::erase_if(call.state<Adventure>().events, [id](const EventRun& other) { return other.id == id; });
}

// catchUp is the before hook: the actions count on charges and events that are up to date with the
// call's time.
const bool added = addFeature(
    {.actions = {{"adventure", adventure},
                 {"adventureexplore", explore},
                 {"adventurerestoretimes", restoreCharges},
                 {"adventuremission", mission},
                 {"adventurefight", fight},
                 {"adventurefightresult", fightResult},
                 {"adventurebribe", bribe},
                 {"adventureabandon", abandon},
                 {"adventuremissionreward", claim}},
     .before = catchUp,
     .role = [](Player& player, Json::Value& role) { role["adventuretimes"] = player.state<Adventure>().charges; },
     .state = {record<Adventure>()},
     .stateToday = {record<AdventureToday>()}});

}  // namespace
}  // namespace drel::server
