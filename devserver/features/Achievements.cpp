// Achievements: each is gained once, by the player's level, bag or deeds, and adds its morale to the formation's. The
// answer of the action that gains one announces it under "newachievement".
#include <algorithm>

#include "devserver/Feature.h"

namespace drel::server {
namespace {

// Multiplied by the VIP level for the client's display in achievementList; gainReached adds the
// plain morale of a step without it.
constexpr int kVipBonusPerLevel = 2;  // per cent

int levelOf(const Player& player) { return player.account.level; }

// Counts the cards held now, so this measure can fall again. A step once gained stays gained,
// because its key remains in the player's record.
int generalsOf(const Player& player) {
    return static_cast<int>(
        std::ranges::count_if(player.account.cards, [](const Card& card) { return card.isGeneral(); }));
}

// The deed's name is a template argument, so each instance is a plain function that fits
// Category::measure, a pointer that can't carry captured data.
template <const char* deed>
int deedsOf(const Player& player) {
    return player.deeds(deed);
}

// Named arrays, because a string literal can't be a template argument for deedsOf.
constexpr char kFights[] = "fighting";
constexpr char kQuests[] = "dailyquestsreward";
constexpr char kChats[] = "chatsend";
constexpr char kSplits[] = "splitcard";

struct Step {
    const char* title;
    int goal;
    int morale;
};

struct Category {
    // Goes into the recorded key. Renumbering a category would cut it off from what players have
    // gained, and its reached steps would add their morale a second time.
    int type;
    const char* title;
    const char* description;  // with the goal in it
    int (*measure)(const Player&);
    // A step's level is its place here, counted from 1. Inserting one in the middle would shift
    // the levels of those after it against the recorded keys.
    std::vector<Step> steps;
};

const Category kCategories[] = {
    {1,
     "主公威名",
     "主公等级达到%d级",
     levelOf,
     {{"初出茅庐", 5, 5}, {"小有名气", 10, 10}, {"威震一方", 20, 20}, {"名动天下", 40, 40}, {"一代枭雄", 80, 80}}},
    {2,
     "广纳贤才",
     "拥有%d名武将",
     generalsOf,
     {{"招兵买马", 5, 5}, {"群贤毕至", 10, 10}, {"猛将如云", 20, 20}, {"天下归心", 40, 40}}},
    {3,
     "百战百胜",
     "在征战中挑战关卡%d次",
     deedsOf<kFights>,
     {{"初战告捷", 1, 5}, {"身经百战", 10, 10}, {"所向披靡", 50, 20}, {"战无不胜", 200, 40}}},
    {4,
     "勤勉不辍",
     "领取每日任务奖励%d次",
     deedsOf<kQuests>,
     {{"日有所成", 1, 5}, {"日积月累", 10, 10}, {"持之以恒", 50, 20}}},
    {5,
     "一呼百应",
     "在世界频道发言%d次",
     deedsOf<kChats>,
     {{"初露锋芒", 1, 5}, {"谈笑风生", 10, 10}, {"一言九鼎", 50, 20}}},
    {6,
     "去芜存菁",
     "分解武将或装备%d次",
     deedsOf<kSplits>,
     {{"物尽其用", 1, 5}, {"精打细算", 10, 10}, {"点石成金", 50, 20}}},
};

struct Achievements {
    static constexpr const char* kKey = "achievements";

    std::vector<std::string> gained;      // "type:lv"
    // Left out of fields(). It is filled by gainReached and emptied by addToRole once told.
    Json::Value announced = jsonArray();  // gained by the current action

    void fields(Fields& field) { field("gained", gained); }
};

// Looked up for every level reached after every action, so without the formatter.
std::string keyOf(const Category& category, int level) {
    // The colon keeps the pairs apart: type 1 at level 11 gives "1:11", type 11 at level 1 gives
    // "11:1".
    return std::to_string(category.type) + ':' + std::to_string(level);
}

bool isGained(Player& player, const Category& category, int level) {
    return std::ranges::count(player.readState<Achievements>().gained, keyOf(category, level)) > 0;
}

// What the player has reached and not yet been given.
void gainReached(Player& player, bool announce) {
    // Tests each step by itself, so one jump can gain several: a player who goes from level 4 to
    // 20 gains three steps of the first category, 5 + 10 + 20 = 35 morale.
    for (const Category& category : kCategories) {
        const int reached = category.measure(player);
        for (int level = 1; level <= std::ssize(category.steps); ++level) {
            const Step& step = category.steps[level - 1];
            if (reached < step.goal || isGained(player, category, level)) continue;
            Achievements& mine = player.state<Achievements>();  // opened to change only when something is gained
            // The key is what keeps the next pass from adding the same morale again, so the two
            // lines belong together.
            mine.gained.push_back(keyOf(category, level));
            player.account.morale += step.morale;
            if (announce)
                mine.announced.append(jsonObject({{"name", step.title}, {"lv", level}, {"point", step.morale}}));
        }
    }
}

void afterAction(Player& player) { gainReached(player, true); }

// What a new account has already reached is no news, nor what the player reached while away.
void addToProfile(Player& player, Profile) { gainReached(player, false); }
void onEntering(Call& call) { gainReached(call, false); }

void addToRole(Player& player, Json::Value& role) {
    // Looks through readState first, so the state is opened for change only when there is
    // something to tell.
    if (player.readState<Achievements>().announced.empty()) return;
    Json::Value& announced = player.state<Achievements>().announced;
    role["newachievement"] = announced;
    // Emptied after the copy into the role, so that each gain is told once.
    announced = jsonArray();
}

int gainedIn(Player& player, const Category& category) {
    int gained = 0;
    // Walks the table's steps instead of taking the size of the record, so a key that matches no
    // step isn't counted.
    for (int level = 1; level <= std::ssize(category.steps); ++level) gained += isGained(player, category, level);
    return gained;
}

// Summed from the table as it stands. Changing a step's morale changes this figure, but not what
// the account was given earlier.
int moraleOf(Player& player, const Category& category) {
    int morale = 0;
    for (int level = 1; level <= std::ssize(category.steps); ++level) {
        if (isGained(player, category, level)) morale += category.steps[level - 1].morale;
    }
    return morale;
}

void achievementList(Call& call) {
    int gained = 0;
    int total = 0;
    Json::Value categories = jsonArray();
    for (const Category& category : kCategories) {
        gained += gainedIn(call, category);
        total += static_cast<int>(category.steps.size());
        categories.append(jsonObject({{"type", category.type},
                                      {"title", category.title},
                                      {"current", gainedIn(call, category)},
                                      {"total", static_cast<int>(category.steps.size())},
                                      {"morale", moraleOf(call, category)}}));
    }
    // The total is the account's whole morale, not the sum of the rows. The progress is in per
    // cent over the steps of all categories: 11 of the 22 give 50.
    call.answer["list"] = jsonObject({{"totalmorale", call.account.morale},
                                      {"vipimprove", kVipBonusPerLevel * call.account.vipLevel()},
                                      {"achievementprocess", total ? 100.0 * gained / total : 0.0},
                                      {"achievementlist", categories}});
}

void achievementInfo(Call& call) {
    const int type = call.params.whole("type");
    const auto category = std::ranges::find(kCategories, type, &Category::type);
    // Has to come before the iterator is used, as an unknown type leaves it at the end.
    require(category != std::end(kCategories), "大哥,没有这类成就");
    Json::Value doing = jsonArray();
    Json::Value done = jsonArray();
    // Sorted by what is recorded, not by the measure, so a step stays under "done" even if the
    // player's count has fallen below its goal since.
    for (int level = 1; level <= std::ssize(category->steps); ++level) {
        const Step& step = category->steps[level - 1];
        (isGained(call, *category, level) ? done : doing)
            .append(jsonObject({{"title", step.title},
                                {"lv", level},
                                {"morale", step.morale},
                                {"des", strf(category->description, step.goal)}}));
    }
    call.answer["list"] = jsonObject({{"doing", doing}, {"done", done}});
}

// Initialising this constant registers the feature. The profile and enter hooks gain silently,
// while the after hook collects the news that the role hook hands out.
const bool added = addFeature({.actions = {{"achievementlist", achievementList}, {"achievementinfo", achievementInfo}},
                               .profile = addToProfile,
                               .after = afterAction,
                               .enter = onEntering,
                               .role = addToRole,
                               .state = {record<Achievements>()}});

}  // namespace
}  // namespace drel::server
