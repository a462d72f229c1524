// The day's tasks: five drawn each morning, each done by what the player really does after accepting it. A claimed
// task brings its reward and activity points, and the points open four chests.
#include <algorithm>

#include "devserver/Feature.h"

namespace drel::server {
namespace {

constexpr int kTasksADay = 5;
constexpr int kRefreshCost = 20;   // gold
constexpr int kCompleteCost = 20;  // gold, for finishing an accepted task at once
constexpr int kFirstChestEid = 70001;

enum QuestState { kOffered = 0, kAccepted = 1, kDone = 2, kClaimed = 3 };

struct Kind {
    const char* name;
    const char* description;
    const char* deed;
    int goal;
    int goTo;  // the screen that the client's "前 往" opens
    Reward reward;
    int activity;
};

// The deeds are the names of the actions that do them.
constexpr Kind kKinds[] = {
    {"征战沙场", "在征战中挑战关卡3次", "fighting", 3, 2, {kSilver, 3000}, 20},
    {"武将历练", "为武将升级1次", "cardgrade", 1, 4, {kSilver, 2000}, 20},
    {"招贤纳士", "在商城招募武将1次", "buycard", 1, 3, {kGold, 10}, 20},
    {"斗阵扬威", "在斗阵中挑战2次", "fightuser", 2, 1, {21005, 1}, 20},
    {"神兵淬炼", "淬炼装备1次", "refineequip", 1, 13, {kSilver, 2500}, 20},
    {"八阵破敌", "在八阵图中闯关1次", "eightsidfight", 1, 6, {kFood, 10}, 20},
    {"喂养神兽", "喂养神兽1次", "upgodanimal", 1, 14, {kSilver, 1500}, 20},
    {"整顿兵马", "在阵容中更换武将或装备1次", "changetroop", 1, 9, {kFood, 10}, 20},
    {"广结豪杰", "在世界频道发言1次", "chatsend", 1, 9, {kSilver, 1000}, 20},
};

struct Chest {
    int points;
    Rewards rewards;
};

// A general in the last one, so that a claim can bring a card.
const Chest kChests[] = {
    {25, {{kSilver, 5000}}},
    {50, {{kGold, 20}, {21005, 1}}},
    {75, {{16111, 1}, {kFood, 20}}},
    {100, {{10103, 1}, {kGold, 50}}},
};

struct Quest {
    int id = 0;
    int kind = 0;
    int state = kOffered;
    int deedsBefore = 0;  // of its deed today, when it was accepted

    void fields(Fields& field) { field("id", id)("kind", kind)("state", state)("deedsBefore", deedsBefore); }
};

struct Quests {
    static constexpr const char* kKey = "dailyquests";

    bool drawn = false;
    int nextId = 1;
    std::vector<Quest> tasks;
    int activity = 0;
    std::vector<int> openedChests;

    void check(RecordCheck& check) {
        check("next task id", nextId, 1, Params::kLargestWhole).count("activity", activity);
        check("task count", std::ssize(tasks), 0, kTasksADay)("chest count", std::ssize(openedChests), 0,
                                                              std::ssize(kChests));
        for (const Quest& quest : tasks) {
            check("task's id", quest.id, 0, std::int64_t{nextId} - 1)("task's kind", quest.kind, 0,
                                                                      std::ssize(kKinds) - 1);
            check("task's state", quest.state, kOffered, kClaimed).count("task's deeds before", quest.deedsBefore);
        }
        for (const int chest : openedChests) check("chest", chest, 0, std::ssize(kChests) - 1);
    }

    void fields(Fields& field) {
        field("drawn", drawn)("nextId", nextId)("tasks", tasks)("activity", activity)("openedChests", openedChests);
    }
};

const Kind& kindOf(const Quest& quest) { return kKinds[std::clamp<int>(quest.kind, 0, std::ssize(kKinds) - 1)]; }

int progressOf(const Player& player, const Quest& quest) {
    const Kind& kind = kindOf(quest);
    if (quest.state == kOffered) return 0;
    if (quest.state != kAccepted) return kind.goal;
    return std::clamp(player.deedsToday(kind.deed) - quest.deedsBefore, 0, kind.goal);
}

bool isHeld(const Quests& quests, int kind) {
    return std::ranges::any_of(quests.tasks, [kind](const Quest& quest) { return quest.kind == kind; });
}

// One of the kinds that the day doesn't hold yet.
int drawKind(Player& player, const Quests& quests) {
    std::vector<int> free;
    for (int kind = 0; kind < std::ssize(kKinds); ++kind) {
        if (!isHeld(quests, kind)) free.push_back(kind);
    }
    return free.empty() ? player.dice.below(std::ssize(kKinds)) : player.dice.pick(free);
}

// The day's quests, drawn on first sight, with every accepted one whose deeds are done marked so.
Quests& quests(Player& player) {
    Quests& day = player.stateToday<Quests>();
    if (!std::exchange(day.drawn, true)) {
        while (std::ssize(day.tasks) < kTasksADay) day.tasks.push_back({day.nextId++, drawKind(player, day)});
    }
    for (Quest& quest : day.tasks) {
        if (quest.state == kAccepted && progressOf(player, quest) >= kindOf(quest).goal) quest.state = kDone;
    }
    return day;
}

Quest& quest(Quests& day, int id) {
    const auto found = std::ranges::find(day.tasks, id, &Quest::id);
    require(found != day.tasks.end(), "大哥,没有这个任务");
    return *found;
}

int totalActivity() {
    int total = 0;
    for (const Kind& kind : kKinds) total = std::max(total, kind.activity);
    return total * kTasksADay;
}

bool isOpened(const Quests& day, int chest) { return std::ranges::count(day.openedChests, chest) > 0; }

bool holdsInState(const Quests& day, int state) { return std::ranges::count(day.tasks, state, &Quest::state) > 0; }

int chestState(const Quests& day, int chest) {
    if (isOpened(day, chest)) return 2;
    return day.activity >= kChests[chest].points ? 1 : 0;
}

void answerWithQuests(Call& call) {
    Quests& day = quests(call);
    Json::Value& answer = call.answer;
    answer["activepoint"] = day.activity;
    answer["totalactive"] = totalActivity();
    answer["bonus"] = jsonArray();
    for (int chest = 0; chest < std::ssize(kChests); ++chest) {
        answer["bonus"].append(jsonObject({{"eid", kFirstChestEid + chest},
                                           {"state", chestState(day, chest)},
                                           {"reward", store(kChests[chest].rewards)}}));
    }
    answer["donetask"] = static_cast<int>(std::ranges::count(day.tasks, kClaimed, &Quest::state));
    answer["totaltask"] = static_cast<int>(day.tasks.size());
    answer["completecost"] = kCompleteCost;
    answer["refreshcost"] = kRefreshCost;
    answer["task"] = jsonArray();
    for (const Quest& quest : day.tasks) {
        const Kind& kind = kindOf(quest);
        answer["task"].append(jsonObject({{"taskid", quest.id},
                                          {"state", quest.state},
                                          {"type", kind.goTo},
                                          {"tid", kind.reward.tid},
                                          {"num", kind.reward.num},
                                          {"name", kind.name},
                                          {"cur", progressOf(call, quest)},
                                          {"total", kind.goal},
                                          {"active", kind.activity},
                                          {"des", kind.description}}));
    }
}

// With "type" 1, the tasks not yet accepted are drawn again, for gold.
void dailyQuests(Call& call) {
    if (call.params.wholeOr("type", 0) == 1) {
        Quests& day = quests(call);
        require(holdsInState(day, kOffered), "大哥,没有可以刷新的任务了");
        call.chargeGold(kRefreshCost);
        for (Quest& quest : day.tasks) {
            if (quest.state != kOffered) continue;
            const int kind = drawKind(call, day);
            quest = {day.nextId++, kind};
        }
    }
    answerWithQuests(call);
}

void beginQuest(Call& call) {
    Quests& day = quests(call);
    Quest& task = quest(day, call.params.whole("taskid"));
    require(task.state == kOffered, "大哥,这个任务已经接受了");
    task.state = kAccepted;
    task.deedsBefore = call.deedsToday(kindOf(task).deed);
    answerWithQuests(call);
}

// The first accepted task is finished at once, for gold.
void completeQuests(Call& call) {
    Quests& day = quests(call);
    const auto accepted = std::ranges::find(day.tasks, kAccepted, &Quest::state);
    require(accepted != day.tasks.end(), "大哥,请先接受任务");
    call.chargeGold(kCompleteCost);
    accepted->state = kDone;
    answerWithQuests(call);
}

void claimQuest(Call& call) {
    Quests& day = quests(call);
    Quest& task = quest(day, call.params.whole("taskid"));
    require(task.state == kDone, "大哥,任务还没有完成");
    call.grant(kindOf(task).reward);
    day.activity += kindOf(task).activity;
    task.state = kClaimed;
    answerWithQuests(call);
}

bool openChest(Call& call, int eid) {
    const int chest = eid - kFirstChestEid;
    if (chest < 0 || chest >= std::ssize(kChests)) return false;
    Quests& day = quests(call);
    require(!isOpened(day, chest), "该奖励已经领取过");
    require(chestState(day, chest) == 1, "大哥,活跃度还不够");
    call.grant(kChests[chest].rewards);
    day.openedChests.push_back(chest);
    call.answer["card"] = store(kChests[chest].rewards);
    return true;
}

// The home screen's box glows while a task or a chest waits to be claimed.
void addToRole(Player& player, Json::Value& role) {
    const Quests& day = quests(player);
    bool claimable = holdsInState(day, kDone);
    for (int chest = 0; chest < std::ssize(kChests); ++chest) claimable = claimable || chestState(day, chest) == 1;
    role["dailyquest"] = claimable;
}

const bool added = addFeature({.actions = {{"dailyquests", dailyQuests},
                                           {"dailyquestsbegin", beginQuest},
                                           {"dailyquestcomplete", completeQuests},
                                           {"dailyquestsreward", claimQuest}},
                               .role = addToRole,
                               .claim = openChest,
                               .stateToday = {record<Quests>()}});

}  // namespace
}  // namespace drel::server
