// The three boss events: Lü Bu at the Hulao Pass at half past noon, the immortal of Mount Nanhua in the evening, and
// Lü Bu risen from the dead twice a week. While one runs, every player strikes the one pool of hit points that the
// world shares, the invented ones on the game's clock; each strike is a fight that the server decides. The boss's
// death or the end of the half hour settles the run: its best players, its lucky ones and its killer.
#include <algorithm>
#include <climits>

#include "devserver/Feature.h"
#include "devserver/rules/Fights.h"

namespace drel::server {
namespace {

constexpr int kLength = 30 * kMinute;
constexpr int kRevive = 60;  // seconds between attacks
constexpr int kRevivePrice = 5;
constexpr int kNirvanaPrice = 20;
constexpr double kNirvanaAttack = 1.2;
constexpr int kLogSize = 20;
constexpr int kRankingSize = 10;
constexpr int kLuckyCount = 3;
constexpr int kBossPlace = 5;  // the middle of the grid
constexpr std::int64_t kTextFrom = std::int64_t{1} << 32;

// Weekdays, 0 being Monday.
constexpr unsigned kEveryDay = 0b1111111;
// Bit 2 is Wednesday and bit 5 is Saturday.
constexpr unsigned kWednesdayAndSaturday = 0b0100100;

// One row drives a whole event: the six action names lead a request to it, `gate` is the refusal
// below `level`, and `roleKey` is the flag in the role record. `key` also names the saved run, so
// changing it would cut the event off from its saved boss level and ranking.
struct EventRule {
    const char* key;
    const char* open;
    const char* info;
    const char* killTop;
    const char* attack;
    const char* revive;
    const char* sync;
    eBattleType battle;
    int level;
    const char* gate;
    unsigned weekdays;
    int startSecond;
    int firstBossLevel;
    // Multiplied by the boss's level to give the pool: the first Hulao boss has 40 * 500,000 =
    // 20,000,000 hit points.
    std::int64_t hpPerLevel;
    int bossTid;
    int topNames;
    const char* roleKey;
    const char* description;
};

// The rows are filled by position, so a new field in `EventRule` must take the same place in each
// row. Several neighbours share a type, and the compiler would not notice two of them swapped.
constexpr EventRule kEvents[] = {
    {"hulao", "worldboss", "worldbossinfo", "worldbosskilltop", "attackboss", "worldbossrelive", "worldbosssyn",
     kBattleTypeHuLaoGuan, 24, "大哥,24级开启虎牢关", kEveryDay, 12 * kHour + 30 * kMinute, 40, 500'000, 14000, 3,
     "bossstate", "吕布独守虎牢关,每日12:30与天下群雄一战"},
    {"immortal", "immortalboss", "immortalbossinfo", "immortalbosskilltop", "attackimmortalboss", "immortalbossrelive",
     "immortalbosssyn", kBattleTypeZhanXianRen, 48, "大哥,48级开启战仙人", kEveryDay, 19 * kHour + 30 * kMinute, 60,
     600'000, 15005, 3, "immortalstate", "南华老仙每晚19:30下山,考校天下英雄"},
    {"evil", "evilboss", "evilbossinfo", "evilbosskilltop", "attackevilboss", "evilbossrelive", "evilbosssyn",
     kBattleTypeWorldBoss, 35, "大哥,35级开启魔化吕布", kWednesdayAndSaturday, 20 * kHour, 80, 70'000'000, 15006, 1,
     "evilbossstate", "魔化吕布每周三、周六20:00现世,需天下群雄合力"},
};

// What a player did in the run.
struct Attacker {
    // Name and level are copied at each strike, so the rankings show them as they were at the
    // player's latest one.
    std::string name;
    int level = 0;
    std::int64_t damage = 0;
    int attacks = 0;
    Time lastAttack = 0;  // or the end of its fight, which starts the wait to revive
    // Set when a fight is handed out and cleared by `syncBoss`, which then moves `lastAttack` to
    // the moment of the return.
    bool fighting = false;

    void fields(Fields& field) {
        field("name", name)("level", level)("damage", damage)("attacks", attacks)("lastAttack", lastAttack);
        field("fighting", fighting);
    }
};

struct Strike {
    std::string name;
    // The card of the striker's leader, or 0 when there is none.
    int tid = 0;
    std::int64_t damage = 0;
    Time dateline = 0;

    void fields(Fields& field) { field("name", name)("tid", tid)("damage", damage)("dateline", dateline); }
};

// `start` 0 means that no run has begun yet; `hp` is then 0 too, so code that asks whether the
// boss is dead has to look at `start` as well. `killer` stays 0 unless a strike empties the pool.
struct Run {
    Time start = 0;
    int bossLevel = 0;
    std::int64_t totalHp = 0;
    std::int64_t hp = 0;
    std::map<int, Attacker> attackers;  // by role id
    std::vector<Strike> log;            // the oldest first
    int killer = 0;
    Time killedAt = 0;
    bool settled = false;
    Json::Value last;  // the settled result of the latest run that is over

    void fields(Fields& field) {
        field("start", start)("bossLevel", bossLevel)("totalHp", totalHp)("hp", hp)("attackers", attackers);
        field("log", log)("killer", killer)("killedAt", killedAt)("settled", settled)("last", last);
    }
};

// The kill ranking kept of the latest run that is over is an object as `settle` makes it, or null before there is one.
void checkKillRanking(RecordCheck& check, const std::string& of, const Json::Value& last) {
    check.answer(of + " kill ranking", last);
    if (last.isNull()) return;
    const LLJson kept(last);
    const LLJson time = kept["killtime"];
    // A fraction or a text is turned down here, before the range is looked at.
    const bool whole = time.value().type() == Json::intValue || time.value().type() == Json::uintValue;
    // The kill time is counted in minutes since the start, hence 0 to 30.
    check.require(whole, of + " kill time is no number")(of + " kill time", time.toInt64(), 0, kLength / kMinute);
    check.require(kept["kill"].isObject(), of + " killer is no attacker");
    for (const auto& [list, most] : {std::pair{"top", kRankingSize}, {"lucky", kLuckyCount}}) {
        check.require(kept[list].isArray() && kept[list].size() <= most, of + " " + list + " is no ranking");
        for (const LLJson row : kept[list]) check.require(row["username"].isText(), of + " " + list + " has no name");
    }
}

struct Bosses {
    static constexpr const char* kKey = "bosses";
    std::map<std::string, Run> runs;

    // An attacker who is gone is left out.
    void check(RecordCheck& check) {
        constexpr int kMostLevel = 1000;
        constexpr std::int64_t kMostHp = 1LL << 53;  // far from where adding up damage overflows
        for (auto& [name, run] : runs) {
            const std::string of = name + "'s";
            check.time(of + " start", run.start).time(of + " kill", run.killedAt);
            // A run that has begun needs at least one hit point in its full pool; one that has not
            // may have 0.
            check(of + " level", run.bossLevel, 0, kMostLevel)(of + " hit points", run.totalHp, run.start ? 1 : 0,
                                                               kMostHp);
            check(of + " hit points left", run.hp, -kMostHp, run.totalHp);
            // Should the one removed be the killer, `settle` copes, because it looks the killer up
            // and leaves the entry empty when the search fails.
            std::erase_if(run.attackers, [&](const auto& entry) { return !check.knows(entry.first); });
            for (const auto& [rid, attacker] : run.attackers) {
                check(of + " attacker's damage", attacker.damage, 0, kMostHp)(of + " attacks", attacker.attacks, 0,
                                                                              Params::kLargestWhole);
                check(of + " attacker's level", attacker.level, 0, kHighestLevel)
                    .time(of + " attack", attacker.lastAttack);
            }
            for (const Strike& strike : run.log) {
                // 0 passes because `leaderOf` gives it for a player without a leader.
                check.require(strike.tid == 0 || check.catalogue.knows(strike.tid), of + " strike is of no known card");
                check(of + " strike", strike.damage, 0, kMostHp).time(of + " strike", strike.dateline);
            }
            checkKillRanking(check, of, run.last);
        }
    }

    void fields(Fields& field) { field("runs", runs); }
};

// Amounts beyond 32 bits go as text.
Json::Value wide(std::int64_t amount) {
    // The first risen Lü Bu has 80 * 70,000,000 = 5,600,000,000 hit points and goes as text; the
    // first Hulao boss with 20,000,000 goes as a number.
    if (amount >= kTextFrom || amount <= -kTextFrom) return std::to_string(amount);
    return Json::Value(static_cast<Json::Int64>(amount));
}

// For Wednesday, weekday 2, the mask 0b0100100 shifted by two ends in 1, so the event starts; for
// Thursday it ends in 0.
bool startsOn(const EventRule& rule, int day) { return (rule.weekdays >> weekdayOf(startOfDay(day))) & 1u; }

// Goes back from today and takes the first start already reached. Today's may still lie ahead: on
// a Wednesday at 19:00 the risen Lü Bu's latest start is Saturday's at 20:00. Looking back a full
// seven days covers even an event held once a week. 0 means that no start was found.
Time latestStart(const EventRule& rule, Time now) {
    for (int day = dayOf(now); day >= dayOf(now) - 7; --day) {
        const Time start = startOfDay(day) + rule.startSecond;
        if (startsOn(rule, day) && start <= now) return start;
    }
    return 0;
}

// The start must lie strictly ahead, since at the very second of a start `latestStart` already
// counts it as begun. A rule without weekdays would end up at the fallback of one day from now.
Time nextStart(const EventRule& rule, Time now) {
    for (int day = dayOf(now); day <= dayOf(now) + 8; ++day) {
        const Time start = startOfDay(day) + rule.startSecond;
        if (startsOn(rule, day) && start > now) return start;
    }
    return now + kDay;
}

// The end is exclusive: a run from 12:30:00 is up until 12:59:59 and over at 13:00:00. A run that
// has not begun counts as over too, its hit points being 0, so callers who care test `start` as
// well.
bool isOver(const Run& run, Time now) { return run.hp <= 0 || now >= run.start + kLength; }
bool isRunning(const Run& run, Time now) { return run.start != 0 && now >= run.start && !isOver(run, now); }

Json::Value attackerRow(int rid, const Attacker& attacker) {
    return jsonObject(
        {{"username", attacker.name}, {"rolelv", attacker.level}, {"damage", wide(attacker.damage)}, {"rid", rid}});
}

// The result holds copies, so later strikes do not change it. The map is ordered by role id and
// the sort is stable, so of two players with equal damage the one with the lower id comes first.
std::vector<std::pair<int, Attacker>> byDamage(const Run& run) {
    std::vector<std::pair<int, Attacker>> ranked(run.attackers.begin(), run.attackers.end());
    std::ranges::stable_sort(
        ranked, [](const auto& one, const auto& other) { return one.second.damage > other.second.damage; });
    return ranked;
}

// What the kill ranking shows of a run that is over, and the names that the entry screen shows of it.
void settle(Run& run) {
    if (run.settled || run.start == 0) return;
    run.settled = true;
    Json::Value result = jsonObject({{"bosslv", run.bossLevel}, {"kill", jsonObject()}, {"killtime", 0}});
    // Without a kill `killer` is 0 and is not found; the empty `kill` object and the time 0 then
    // stand.
    if (const auto killer = run.attackers.find(run.killer); killer != run.attackers.end()) {
        result["kill"] = attackerRow(killer->first, killer->second);
        // Rounded down to whole minutes: a kill 754 seconds after the start gives 12.
        result["killtime"] = static_cast<int>((run.killedAt - run.start) / kMinute);
    }
    const auto ranked = byDamage(run);
    result["top"] = jsonArray();
    for (int place = 0; place < std::min<int>(kRankingSize, std::ssize(ranked)); ++place) {
        result["top"].append(attackerRow(ranked[place].first, ranked[place].second));
    }
    result["lucky"] = jsonArray();
    // Seeded with the start of the run, so the same run with the same ranking draws the same lucky
    // ones.
    Dice dice(static_cast<std::uint32_t>(run.start));
    // The draw is among those below the ranking and is left out when there are none. With 14
    // attackers the index runs from 10 to 13, that is, places 11 to 14. Each pick is made from all
    // of them, so one player can be drawn more than once.
    for (int pick = 0; pick < kLuckyCount && std::ssize(ranked) > kRankingSize; ++pick) {
        const auto& [rid, attacker] = ranked[kRankingSize + dice.below(static_cast<int>(ranked.size()) - kRankingSize)];
        result["lucky"].append(attackerRow(rid, attacker));
    }
    run.last = result;
}

// The run that the moment belongs to, started afresh at each start: a boss killed comes back a level stronger.
Run& runAt(Player& player, const EventRule& rule, Time moment) {
    Run& run = player.shared<Bosses>().runs[rule.key];
    const Time start = latestStart(rule, moment);
    // Done even when no new start is due, so the result can be seen as soon as the half hour has
    // passed.
    if (run.start != 0 && isOver(run, moment)) settle(run);
    // Nothing new is due: either there has been no start at all, or the run held is already that
    // of the latest one.
    if (start == 0 || start <= run.start) return run;
    settle(run);
    const bool killed = run.killer != 0;
    // The first run takes the level from the rule. After a kill at level 40 the next boss is level
    // 41, with 20,500,000 hit points at Hulao; after a run that timed out it stays at 40.
    const int level = run.bossLevel == 0 ? rule.firstBossLevel : run.bossLevel + (killed ? 1 : 0);
    // The assignment below replaces the whole run, attackers and log included, so the old result
    // is set aside and put back.
    Json::Value last = run.last;
    run = Run{.start = start, .bossLevel = level, .totalHp = level * rule.hpPerLevel, .hp = level * rule.hpPerLevel};
    run.last = last;
    return run;
}

// Every blow, from real and invented players alike, goes through here. The caller must have made
// sure that the run is up.
void strike(Run& run, const Player& striker, int tid, std::int64_t damage, Time when) {
    const Account& account = striker.account;
    // Creates the entry at a player's first strike.
    Attacker& attacker = run.attackers[account.rid];
    attacker.name = account.name;
    attacker.level = account.level;
    attacker.damage += damage;
    ++attacker.attacks;
    attacker.lastAttack = when;
    // Keeps the times in the log strictly rising, so no two entries share one: three strikes in
    // second 100 are logged as 100, 101 and 102.
    const Time dateline = run.log.empty() ? when : std::max(when, run.log.back().dateline + 1);
    run.log.push_back({account.name, tid, damage, dateline});
    if (std::ssize(run.log) > kLogSize) run.log.erase(run.log.begin());
    // The damage is credited above before the pool shrinks, so the killing blow counts in the
    // ranking that `settle` draws up.
    run.hp -= damage;
    if (run.hp <= 0) {
        run.hp = 0;
        // Killer and time must be set before `settle`, which reads both.
        run.killer = account.rid;
        run.killedAt = when;
        settle(run);
    }
}

int leaderOf(const Player& player) {
    const LLBaseCamp* camp = campOf(player.catalogue, player.account);
    const LLRoleCardData* leader = camp->roleAtIndex(0);
    return leader ? leader->getCardId() : 0;
}

// The records of the answers.

Json::Value openingRecord(Player& player, const EventRule& rule) {
    // Comes first, because it may settle the old run or start a new one, and all that follows
    // reads the outcome.
    Run& run = runAt(player, rule, player.now);
    const bool running = isRunning(run, player.now);
    const LLJson last(run.last);
    Json::Value content =
        jsonObject({{"state", running ? 1 : (run.hp <= 0 && run.start != 0 ? 2 : 0)},
                    {"starttime", static_cast<int>(running ? run.start + kLength - player.now
                                                           : nextStart(rule, player.now) - player.now)},
                    {"bosslv", run.bossLevel == 0 ? rule.firstBossLevel : run.bossLevel},
                    {"des", rule.description},
                    {"killtime", last["killtime"].toInt()},
                    {"top", jsonArray()},
                    {"lucky", jsonArray()}});
    // The name is left out altogether when nobody killed the boss.
    if (!last["kill"].empty()) content["killusername"] = last["kill"]["username"].toText();
    for (const LLJson row : last["top"]) {
        if (static_cast<int>(content["top"].size()) < rule.topNames) content["top"].append(row["username"].toText());
    }
    for (const LLJson row : last["lucky"]) content["lucky"].append(row["username"].toText());
    return jsonObject({{"content", content}});
}

Json::Value infoRecord(Player& player, Run& run) {
    // Looked up without creating an entry; otherwise a mere look at the boss would put the player
    // among the attackers, and so into the rankings with no damage.
    const auto found = run.attackers.find(player.account.rid);
    const Attacker own = found == run.attackers.end() ? Attacker{} : found->second;
    // Twenty seconds after the last attack 40 are left. A player who has not attacked waits 0, and
    // the clamp below turns a wait long past into 0.
    const Time wait = own.lastAttack == 0 ? 0 : own.lastAttack + kRevive - player.now;
    Json::Value answer = jsonObject({{"nexttime", static_cast<int>(std::clamp<Time>(wait, 0, kRevive))},
                                     {"damage", wide(own.damage)},
                                     {"attacknum", own.attacks},
                                     {"totalhp", wide(run.totalHp)},
                                     {"bosshp", wide(run.hp)},
                                     {"lastdateline", static_cast<int>(run.log.empty() ? 0 : run.log.back().dateline)},
                                     {"top", jsonArray()},
                                     {"log", jsonArray()}});
    const auto ranked = byDamage(run);
    for (int place = 0; place < std::min<int>(kRankingSize, std::ssize(ranked)); ++place) {
        const Attacker& attacker = ranked[place].second;
        answer["top"].append(
            jsonObject({{"username", attacker.name}, {"rolelv", attacker.level}, {"damage", wide(attacker.damage)}}));
    }
    // The log is kept oldest first and sent newest first.
    for (auto entry = run.log.rbegin(); entry != run.log.rend(); ++entry) {
        answer["log"].append(jsonObject({{"username", entry->name},
                                         {"tid", entry->tid},
                                         {"damage", wide(entry->damage)},
                                         {"dateline", static_cast<int>(entry->dateline)}}));
    }
    return answer;
}

// All three events share their handlers, so the action's name has to tell which one is meant.
// `bossFeature` registers just the names searched here, so a miss is a mistake in the program and
// not something a player is told.
const EventRule& ruleFor(const std::string& action) {
    for (const EventRule& rule : kEvents) {
        for (const char* own : {rule.open, rule.info, rule.killTop, rule.attack, rule.revive, rule.sync}) {
            if (action == own) return rule;
        }
    }
    throw std::logic_error("no boss event answers " + action);
}

const EventRule& openEvent(Call& call) {
    const EventRule& rule = ruleFor(call.params.text("action"));
    require(call.account.level >= rule.level, rule.gate);
    return rule;
}

// For actions that make sense while the boss is up; the others call `runAt` and deal with a
// finished run themselves.
Run& runningEvent(Call& call, const EventRule& rule) {
    Run& run = runAt(call, rule, call.now);
    // Tested first, because a dead boss also makes `isRunning` false and would get the general
    // refusal instead of its own code. A run that has not begun has 0 hit points too, so `start`
    // lets it through to the next line.
    require(run.hp > 0 || run.start == 0, "大哥,BOSS已被击杀", kCodeBossDead);
    require(isRunning(run, call.now), "大哥,活动已结束");
    return run;
}

// The boss as one fighter whose hit points are what is left of the pool.
Json::Value bossSide(const Player& player, const EventRule& rule, const Run& run) {
    // The level given to the record stays within 1 to 100, while the strength factor goes on
    // growing with the real level: 2.0 at level 40 and 3.0 at level 80.
    const int level = std::clamp(run.bossLevel, 1, 100);
    Json::Value boss = monsterRecord(player.catalogue, rule.bossTid, kBossPlace, level, 1.0 + run.bossLevel / 40.0);
    // Replaces the record's own hit points, so that the fight begins at what is left of the pool
    // and `fightBoss` can work out the damage from what remains afterwards.
    boss["hp"] = wide(run.hp);
    boss["mhp"] = wide(run.totalHp);
    boss["atk"] = boss["atk"].asInt() * 4;
    Json::Value side = jsonObject({{"troop", jsonArray()}});
    side["troop"].append(boss);
    return side;
}

// Fights at once and books the damage before the answer goes out, so the player's client shows a
// fight already decided. `attack` multiplies the attack of each of the player's fighters.
void fightBoss(Call& call, const EventRule& rule, Run& run, double attack) {
    Json::Value side = fightSide(call.catalogue, call.account);
    require(!side["troop"].empty(), "大哥,请先布阵");
    for (Json::Value& fighter : side["troop"]) {
        // With 1.2 an attack of 1,000 becomes 1,200. The cap comes before the cast, since
        // converting a double beyond the range of int is undefined.
        fighter["atk"] = static_cast<int>(std::min<double>(fighter["atk"].asInt() * attack, INT_MAX));
    }
    const std::int64_t before = run.hp;
    const PreparedFight fight = prepareFight(rule.battle, side, bossSide(call, rule, run), call.catalogue.cards(),
                                             static_cast<std::uint32_t>(call.dice.below(1 << 30)));
    // From 20,000,000 down to 19,400,000 is 600,000 dealt. The clamp keeps the strike from healing
    // the boss or taking more than was there.
    const std::int64_t dealt = std::clamp<std::int64_t>(before - fight.enemyHpLeft.at(0), 0, before);
    // May empty the pool and settle the run, so the killer is known from here on.
    strike(run, call, leaderOf(call), dealt, call.now);
    run.attackers[call.account.rid].fighting = true;

    // A twentieth of the damage: 600,000 brings 30,000. Up to 10,000 damage the least, 500, is
    // paid, and from 1,000,000 on the most, 50,000.
    const int silver = static_cast<int>(std::clamp<std::int64_t>(dealt / 20, 500, 50'000));
    Json::Value goods = jsonArray();
    // Grants and lists in one step, so the goods shown are the goods given.
    const auto pay = [&](int tid, int num) {
        call.grant(Reward{tid, num});
        goods.append(jsonObject({{"tid", tid}, {"num", num}}));
    };
    pay(kSilver, silver);
    // The run was up before this strike, so its killer was still 0; a match means that this very
    // strike killed the boss.
    if (run.killer == call.account.rid) {
        pay(kGold, 100);
        pay(21029, 1);
    }
    // Replaces the whole answer, so the goods have to be added after it.
    call.answer = fight.answer;
    call.answer["goods"] = goods;
    call.did(std::string("boss:") + rule.key);
}

// The actions.

void openBoss(Call& call) { call.answer = openingRecord(call, openEvent(call)); }

void bossInfo(Call& call) {
    const EventRule& rule = openEvent(call);
    call.answer = infoRecord(call, runningEvent(call, rule));
}

void attackBoss(Call& call) {
    const EventRule& rule = openEvent(call);
    Run& run = runningEvent(call, rule);
    const auto own = run.attackers.find(call.account.rid);
    // Exactly 60 seconds after the last attack the player may strike again.
    require(own == run.attackers.end() || own->second.lastAttack + kRevive <= call.now, "大哥,复活后才可再次攻击");
    fightBoss(call, rule, run, 1);
}

void reviveAndAttack(Call& call) {
    const EventRule& rule = openEvent(call);
    const int type = call.params.whole("type", 1, 2);
    // Found before the gold is charged, so nobody pays for a boss who is already gone. The wait is
    // not looked at, since skipping it is what the gold buys.
    Run& run = runningEvent(call, rule);
    // Type 1 costs 5 gold and fights at normal strength; type 2 costs 20 and raises the attack by
    // a fifth.
    call.chargeGold(type == 2 ? kNirvanaPrice : kRevivePrice);
    fightBoss(call, rule, run, type == 2 ? kNirvanaAttack : 1);
}

void killTop(Call& call) {
    const EventRule& rule = openEvent(call);
    Run& run = runAt(call, rule, call.now);
    // Until a first run is over there is no result, so an empty one with the same fields is sent.
    call.answer = run.last.isNull() ? jsonObject({{"kill", jsonObject()},
                                                  {"bosslv", run.bossLevel},
                                                  {"killtime", 0},
                                                  {"top", jsonArray()},
                                                  {"lucky", jsonArray()}})
                                    : run.last;
}

// After the fight: the fight screen again while the boss lives, or else the entry screen.
void syncBoss(Call& call) {
    const EventRule& rule = openEvent(call);
    Run& run = runAt(call, rule, call.now);
    // The wait to revive counts from the end of the fight, so `lastAttack` moves to now. Clearing
    // the flag keeps a second sync from putting the wait off again, and doing both before
    // `infoRecord` lets its countdown start at the full 60 seconds.
    if (const auto own = run.attackers.find(call.account.rid); own != run.attackers.end() && own->second.fighting) {
        own->second.fighting = false;
        own->second.lastAttack = call.now;
    }
    if (isRunning(run, call.now)) {
        call.answer["fight"] = infoRecord(call, run);
    } else {
        call.answer["begin"] = openingRecord(call, rule);
    }
}

// Every minute a few invented players of about the player's strength strike every boss that is up.
void strikeBack(Turn& turn) {
    for (const EventRule& rule : kEvents) {
        // Takes the turn's own time and not the player's, so that each turn strikes in the run
        // that belongs to its moment.
        Run& run = runAt(turn.player, rule, turn.time);
        if (!isRunning(run, turn.time)) continue;
        // Stops as soon as the pool is empty, so a dead boss is not struck again and the killer
        // stays who it was.
        for (int blow = turn.dice.between(2, 4); blow > 0 && run.hp > 0; --blow) {
            Player& striker = turn.actor();
            // Around a seventieth of the full pool: with 20,000,000 that is 285,714, varied from
            // 171,428 to 399,999. Dividing first keeps the product small.
            const std::int64_t damage = run.totalHp / 70 * turn.dice.between(60, 140) / 100;
            // At least 1, because a pool below 70 would give 0.
            strike(run, striker, leaderOf(striker), std::max<std::int64_t>(damage, 1), turn.time);
        }
    }
}

// As `runAt` would find it, but read only, as every answer has it: the boss's own actions and the invented players'
// strikes, which come every minute, settle a run and start the next.
bool runsNow(Player& player, const EventRule& rule) {
    const auto& runs = player.readShared<Bosses>().runs;
    const auto found = runs.find(rule.key);
    const Time start = latestStart(rule, player.now);
    // The saved run is the latest one, or no start has come yet, so it can answer for itself, a
    // boss killed early included.
    if (found != runs.end() && (start == 0 || start <= found->second.start))
        return isRunning(found->second, player.now);
    return start != 0 && player.now < start + kLength;  // a new run, at full strength
}

void addToRole(Player& player, Json::Value& role) {
    for (const EventRule& rule : kEvents) role[rule.roleKey] = runsNow(player, rule) ? 1 : 0;
}

Feature bossFeature() {
    Feature feature{.role = addToRole,
                    .records = {record<Bosses>()},
                    .acts = {{.name = "boss:strike", .every = kMinute, .mostMissed = 30, .play = strikeBack}}};
    // Registered from the same table that `ruleFor` searches, so a new row brings its handlers
    // along.
    for (const EventRule& rule : kEvents) {
        feature.actions[rule.open] = openBoss;
        feature.actions[rule.info] = bossInfo;
        feature.actions[rule.killTop] = killTop;
        feature.actions[rule.attack] = attackBoss;
        feature.actions[rule.revive] = reviveAndAttack;
        feature.actions[rule.sync] = syncBoss;
    }
    return feature;
}

// Runs while the program's globals are being set up. `kEvents` is constexpr and therefore ready by
// then, whatever the order of the other files.
const bool added = addFeature(bossFeature());

}  // namespace
}  // namespace drel::server
