// The crystal mines: four grades of mine, three digs a day, each yielding tempering crystals after its time, unless
// the invented players rob part of it first; a protection for an hour, paid with a 免战牌 or with gold. And the
// robbery: five robs a day of the invented players' mines, one more for 20 gold each, a fight for each, and the
// foes' list of those who robbed the player.
#include <algorithm>

#include "devserver/features/PvpRules.h"
#include "devserver/rules/Fights.h"
#include "devserver/rules/Rivals.h"

namespace drel::server {
namespace {

struct MineData {
    int id;
    const char* name;
    int seconds;
    int tid;  // the crystal it yields
    int num;
    int level;  // either opens it
    int vipLevel;
};

constexpr MineData kMines[] = {
    {1, "青晶矿洞", kHour, 21024, 10, 41, 0},
    {2, "紫晶矿洞", 2 * kHour, 21025, 8, 50, 3},
    {3, "金晶矿洞", 4 * kHour, 21026, 6, 60, 5},
    {4, "玄晶矿洞", 8 * kHour, 21026, 15, 90, 8},
};

constexpr int kDigsADay = 3;
constexpr int kRobsADay = 5;
constexpr int kRobGold = 20;
constexpr int kProtectionGold = 20;
constexpr int kProtectionSeconds = kHour;
constexpr int kShield = 21073;  // 免战牌
constexpr int kRobbedPercent = 20;
constexpr int kMostRobbedPercent = 50;
constexpr int kTargets = 8;
constexpr int kTargetsLast = 30 * kMinute;
constexpr int kKeptRecords = 20;

enum DigState { kLocked = 0, kIdle = 1, kDigging = 2, kFinished = 3 };
enum ProtectState { kMayProtect = 1, kProtected = 2, kProtectionOver = 3 };

struct Robbery {
    int rid = 0;  // the robber
    Time at = 0;
    int tid = 0;
    int num = 0;

    void fields(Fields& field) { field("rid", rid)("at", at)("tid", tid)("num", num); }
};

struct Target {
    int robid = 0;
    int rid = 0;
    int grade = 1;
    int num = 0;
    Time protectedUntil = 0;
    bool isFoe = false;

    void fields(Fields& field) {
        field("robid", robid)("rid", rid)("grade", grade)("num", num)("protectedUntil", protectedUntil)("foe", isFoe);
    }
};

struct Mines {
    static constexpr const char* kKey = "mines";

    struct Dig {
        int mine = 0;
        Time until = 0;
        Time protectedUntil = 0;
        bool wasProtected = false;
        int robbed = 0;

        void fields(Fields& field) {
            field("mine", mine)("until", until)("protectedUntil", protectedUntil)("wasProtected", wasProtected)(
                "robbed", robbed);
        }
    };

    Dig dig;                         // mine 0 while none is dug
    std::vector<Robbery> robberies;  // the newest first
    std::vector<Target> targets;
    Time targetsMade = 0;
    int lastRobId = 0;
    int pendingRob = 0;
    int settledRob = 0;
    Json::Value settledAnswer;

    // Robberies and targets of players who are gone are left out; a mine has to be one of the mines.
    void check(RecordCheck& check);

    void fields(Fields& field) {
        field("dig", dig)("robberies", robberies)("targets", targets)("targetsMade", targetsMade)(
            "lastRobId", lastRobId)("pendingRob", pendingRob)("settledRob", settledRob)("settledAnswer", settledAnswer);
    }
};

struct MinesToday {
    static constexpr const char* kKey = "minesToday";
    int digs = 0;
    int robs = 0;

    void check(RecordCheck& check) { check.count("digs", digs).count("robberies", robs); }

    void fields(Fields& field) { field("digs", digs)("robs", robs); }
};

bool isMine(int id) { return std::ranges::find(kMines, id, &MineData::id) != std::end(kMines); }

void Mines::check(RecordCheck& check) {
    const auto gone = [&](const auto& entry) { return !check.knows(entry.rid); };
    std::erase_if(robberies, gone);
    std::erase_if(targets, gone);
    check.require(dig.mine == 0 || isMine(dig.mine), strf("its mine %d is none", dig.mine));
    check.time("dig's end", dig.until).time("dig's protection", dig.protectedUntil).count("robbed", dig.robbed);
    check("robbery count", std::ssize(robberies), 0, kKeptRecords).count("last robbery id", lastRobId);
    for (const Robbery& robbery : robberies) {
        check.require(check.catalogue.knows(robbery.tid), strf("its robbery of %d is of nothing known", robbery.tid));
        check.time("robbery", robbery.at).count("robbed crystals", robbery.num);
    }
    check("target count", std::ssize(targets), 0, kTargets + kKeptRecords).time("targets", targetsMade);
    for (const Target& target : targets) {
        check.require(isMine(target.grade), strf("its target's mine %d is none", target.grade));
        check("target's id", target.robid, 1, lastRobId).count("target's crystals", target.num);
        check.time("target's protection", target.protectedUntil);
    }
    check("robbery in a fight", pendingRob, 0, lastRobId)("robbery settled", settledRob, 0, lastRobId);
    check.answer("robbery", settledAnswer);
}

const MineData& mineOf(int id) {
    const auto* found = std::ranges::find(kMines, id, &MineData::id);
    require(found != std::end(kMines), "大哥,没有这个矿洞");
    return *found;
}

std::string iconOf(int tid) { return strf("tempermaterial_%d.png", tid); }

bool isOpen(const Player& player, const MineData& mine) {
    return player.account.level >= mine.level || player.account.vipLevel() >= mine.vipLevel;
}

int secondsLeft(Time until, Time now) { return static_cast<int>(std::max<Time>(0, until - now)); }

Json::Value mineRecord(Player& player, const MineData& mine) {
    const Mines::Dig& dig = player.readState<Mines>().dig;
    int state = isOpen(player, mine) ? kIdle : kLocked;
    int pstate = kMayProtect;
    int time = 0;
    int ptime = 0;
    if (dig.mine == mine.id) {
        time = secondsLeft(dig.until, player.now);
        state = time > 0 ? kDigging : kFinished;
        ptime = secondsLeft(dig.protectedUntil, player.now);
        pstate = ptime > 0 ? kProtected : dig.wasProtected ? kProtectionOver : kMayProtect;
    }
    return jsonObject({{"mineid", mine.id},
                       {"minelv", mine.id},
                       {"minename", mine.name},
                       {"usetime", strf("%d小时", mine.seconds / kHour)},
                       {"icon", iconOf(mine.tid)},
                       {"num", mine.num},
                       {"des", jsonObject({{"lv", mine.level}, {"viplv", mine.vipLevel}})},
                       {"time", time},
                       {"ptime", ptime},
                       {"state", state},
                       {"pstate", pstate}});
}

void mineInfo(Call& call) {
    Json::Value mines = jsonArray();
    for (const MineData& mine : kMines) mines.append(mineRecord(call, mine));
    call.answer["totaltimes"] = kDigsADay;
    call.answer["digtimes"] = call.stateToday<MinesToday>().digs;
    call.answer["mines"] = mines;
}

void mineDig(Call& call) {
    const MineData& mine = mineOf(call.params.whole("mineid"));
    require(isOpen(call, mine), strf("大哥,%d级或者vip%d才能开采", mine.level, mine.vipLevel));
    Mines& mines = call.state<Mines>();
    require(mines.dig.mine == 0, "大哥,同一时间内只能开采一个矿洞");
    MinesToday& today = call.stateToday<MinesToday>();
    require(today.digs < kDigsADay, "大哥，您今日的采矿次数已经用完");
    ++today.digs;
    mines.dig = {.mine = mine.id, .until = call.now + mine.seconds};
    call.answer["mineid"] = mine.id;
    call.answer["usetime"] = mine.seconds;
}

void mineDigResult(Call& call) {
    const MineData& mine = mineOf(call.params.whole("mineid"));
    Mines& mines = call.state<Mines>();
    require(mines.dig.mine == mine.id, "大哥,这个矿洞没有在开采");
    require(mines.dig.until <= call.now, "大哥,矿洞还没有开采完");
    const int robbed = std::min(mines.dig.robbed, mine.num * kMostRobbedPercent / 100);
    call.grant(Reward{mine.tid, mine.num - robbed});
    mines.dig = {};
    call.answer["mineid"] = mine.id;
    call.answer["minename"] = mine.name;
    call.answer["icon"] = iconOf(mine.tid);
    call.answer["num"] = mine.num - robbed;
    call.answer["berobnum"] = robbed;
}

void mineProtect(Call& call) {
    const MineData& mine = mineOf(call.params.whole("mineid"));
    Mines& mines = call.state<Mines>();
    require(mines.dig.mine == mine.id && mines.dig.until > call.now, "大哥,只有开采中的矿洞才能免战");
    require(mines.dig.protectedUntil <= call.now, "大哥,矿洞正在免战");
    if (call.params.whole("type", 0, 1) == 0) {
        call.answer["buy"] = call.account.amountOf(kShield) > 0
                                 ? "是否使用1个免战牌,让矿洞免战1小时?"
                                 : strf("是否花费%d元宝,让矿洞免战1小时?", kProtectionGold);
        return;
    }
    call.charge(call.account.amountOf(kShield) > 0 ? Reward{kShield, 1} : Reward{kGold, kProtectionGold});
    mines.dig.protectedUntil = call.now + kProtectionSeconds;
    mines.dig.wasProtected = true;
    call.answer["mineid"] = mine.id;
    call.answer["ptime"] = kProtectionSeconds;
    call.answer["pstate"] = kProtected;
}

void mineRobRecord(Call& call) {
    Json::Value records = jsonArray();
    for (const Robbery& robbery : call.state<Mines>().robberies) {
        const Account& robber = call.other(robbery.rid).account;
        records.append(jsonObject({{"enemyname", robber.name},
                                   {"enemylv", robber.level},
                                   {"dateline", static_cast<Json::Int64>(call.now - robbery.at)},
                                   {"icon", iconOf(robbery.tid)},
                                   {"num", std::to_string(robbery.num)}}));
    }
    call.answer["robrecord"] = records;
}

// The robbery.

std::vector<int> foesOf(const Mines& mines) {
    std::vector<int> foes;
    for (const Robbery& robbery : mines.robberies) {
        if (std::ranges::count(foes, robbery.rid) == 0) foes.push_back(robbery.rid);
    }
    return foes;
}

void makeTargets(Player& player, Mines& mines) {
    mines.targets.clear();
    mines.targetsMade = player.now;
    const auto addTarget = [&](int rid, bool isFoe) {
        const MineData& mine = kMines[player.dice.below(std::ssize(kMines))];
        const bool shielded = player.dice.chance(25);
        mines.targets.push_back({.robid = ++mines.lastRobId,
                                 .rid = rid,
                                 .grade = mine.id,
                                 .num = std::max(1, mine.num * kRobbedPercent / 100),
                                 .protectedUntil = shielded ? player.now + player.dice.between(1, 20) * kMinute : 0,
                                 .isFoe = isFoe});
    };
    std::vector<int> near;
    for (const Account& rival : player.world.rivals()) {
        if (std::abs(rival.level - player.account.level) <= 10) near.push_back(rival.rid);
    }
    for (int k = 0; k < kTargets && !near.empty(); ++k) {
        const auto drawn = near.begin() + player.dice.below(static_cast<int>(near.size()));
        addTarget(*drawn, false);
        near.erase(drawn);
    }
    for (int rid : foesOf(mines)) addTarget(rid, true);
}

Mines& minesWithTargets(Player& player) {
    Mines& mines = player.state<Mines>();
    if (mines.targets.empty() || player.now - mines.targetsMade >= kTargetsLast) makeTargets(player, mines);
    return mines;
}

void answerTargets(Call& call, bool foes) {
    Mines& mines = minesWithTargets(call);
    Json::Value targets = jsonArray();
    for (const Target& target : mines.targets) {
        if (target.isFoe != foes) continue;
        const Account& owner = call.other(target.rid).account;
        const int ptime = secondsLeft(target.protectedUntil, call.now);
        targets.append(jsonObject({{"robid", target.robid},
                                   {"username", owner.name},
                                   {"rolelv", std::to_string(owner.level)},
                                   {"minelv", target.grade},
                                   {"icon", iconOf(mineOf(target.grade).tid)},
                                   {"num", std::to_string(target.num)},
                                   {"ptime", ptime},
                                   {"pstate", ptime > 0 ? kProtected : kMayProtect}}));
    }
    call.answer["minestorob"] = targets;
    call.answer["totaltimes"] = kRobsADay;
    call.answer["times"] = call.stateToday<MinesToday>().robs;
    call.answer["cost"] = kRobGold;
}

void mineRobInfo(Call& call) {
    const std::string type = call.params.text("type");
    require(type == "normal" || type == "enemy", "大哥,没有这种矿洞");
    answerTargets(call, type == "enemy");
}

void mineRob(Call& call) {
    const int robid = call.params.whole("robid");
    Mines& mines = minesWithTargets(call);
    const auto target = std::ranges::find(mines.targets, robid, &Target::robid);
    require(target != mines.targets.end(), "大哥,这个矿洞已经采完了,请刷新");
    require(target->protectedUntil <= call.now, "大哥,对方的矿洞正在免战");
    MinesToday& today = call.stateToday<MinesToday>();
    if (call.params.whole("type", 0, 1) == 0) {
        require(today.robs < kRobsADay, "大哥，您今天的抢夺次数已用完");
    } else {
        call.chargeGold(kRobGold);
    }
    ++today.robs;
    mines.pendingRob = robid;
    call.answer = prepareFight(kBattleTypeRob, fightSide(call.catalogue, call.account),
                               fightSide(call.catalogue, call.other(target->rid).account), call.catalogue.cards())
                      .answer;
    call.answer["robid"] = robid;
}

void mineRobResult(Call& call) {
    const int robid = call.params.whole("robid");
    Mines& mines = call.state<Mines>();
    if (mines.pendingRob == 0 || mines.pendingRob != robid) {
        return answerAgain(call.answer, mines.settledRob, mines.settledAnswer, robid);
    }
    mines.pendingRob = 0;
    const std::string result = call.params.text("result");
    require(result == "win" || result == "lose", "大哥,战斗结果不对");
    const auto target = std::ranges::find(mines.targets, robid, &Target::robid);
    Json::Value reward;
    if (result == "win" && target != mines.targets.end()) {
        const Reward gained{mineOf(target->grade).tid, target->num};
        call.grant(gained);
        call.did("mine:robbed");
        reward = jsonObject({{"tid", gained.tid}, {"num", gained.num}});
        mines.targets.erase(target);
    }
    answerTargets(call, false);
    if (!reward.isNull()) call.answer["reward"] = reward;
    mines.settledRob = robid;
    mines.settledAnswer = call.answer;
}

// Every quarter of an hour an invented player near the player's level robs his mine while it is dug unprotected.
void robTheDigger(Turn& turn) {
    Mines& mines = turn.player.state<Mines>();
    const Mines::Dig& dig = mines.dig;
    if (dig.mine == 0 || turn.time >= dig.until || turn.time < dig.protectedUntil || !turn.dice.chance(40)) return;
    const MineData& mine = mineOf(dig.mine);
    const int taken = std::max(1, mine.num * kRobbedPercent / 100);
    if (dig.robbed + taken > mine.num * kMostRobbedPercent / 100) return;
    mines.dig.robbed += taken;
    mines.robberies.insert(mines.robberies.begin(), {turn.actor().account.rid, turn.time, mine.tid, taken});
    if (std::ssize(mines.robberies) > kKeptRecords) mines.robberies.pop_back();
}

void role(Player& player, Json::Value& role) {
    role["minerobtimes"] = std::max(0, kRobsADay - player.stateToday<MinesToday>().robs);
}

const bool added = addFeature({
    .actions = {{"mineinfo", mineInfo},
                {"minedig", mineDig},
                {"minedigresult", mineDigResult},
                {"mineprotect", mineProtect},
                {"minerobrecord", mineRobRecord},
                {"minerobInfo", mineRobInfo},
                {"minerob", mineRob},
                {"minerobresult", mineRobResult}},
    .role = role,
    .state = {record<Mines>()},
    .stateToday = {record<MinesToday>()},
    .acts = {{.name = "mines:rob", .every = 15 * kMinute, .mostMissed = 4, .play = robTheDigger}},
});

}  // namespace
}  // namespace drel::server
