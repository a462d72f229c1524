// The story campaign: its chapter tables, stage fights and their reports, sweeps, and each chapter's three-star reward.
// The chapters are written in Campaign.chapters.
#include "devserver/Feature.h"
#include "devserver/rules/Fights.h"
#include "devserver/rules/Tables.h"

namespace drel::server {
namespace {

// The included text is the initializer itself, so that file has to read as a string literal.
constexpr const char* kChapters =
#include "devserver/features/Campaign.chapters"
    ;

// These are the values the client sends as `type`; `kindOf` refuses any other.
constexpr int kNormal = 1;
constexpr int kElite = 3;
constexpr int kFullStars = 3;
constexpr int kMostSweeps = 20;
constexpr int kSweepVipLevel = 3;
constexpr int kMapCount = 4;

// A chapter's reward is claimed with this + its id.
constexpr int kRewardEventBase = 3000000;

// Each drop is rolled for on its own, so the percentages of a stage need not add up to 100.
struct Drop {
    int tid = 0;
    int percent = 0;
};

// `food` is the price of one fight and `times` the number allowed in a day. The ids carry the
// order of play: progress is kept as the highest id won.
struct StageData {
    int id = 0;
    std::string name;
    int suggestedLevel = 1;
    int food = 0;
    int times = 0;
    int exp = 0;
    int silver = 0;
    std::vector<Enemy> enemies;
    std::vector<Drop> drops;
};

struct ChapterData {
    int kind = kNormal;
    int id = 0;
    std::string name;
    Rewards reward;
    std::vector<StageData> stages;

    // Chapter 200, for example, is claimed with 3000200.
    int eid() const { return kRewardEventBase + id; }
};

struct Book {
    std::vector<ChapterData> normal;
    std::vector<ChapterData> elite;
    // Compared with the client's in `taskList`; a table that changes under the same number would
    // not reach clients that already hold it.
    int version = 1;

    // Anything but elite gives the normal chapters, so a kind from outside has to be checked
    // first.
    const std::vector<ChapterData>& of(int kind) const { return kind == kElite ? elite : normal; }
};

// Reading Campaign.chapters.

constexpr const char* kTableName = "Campaign.chapters";

// Gives the chapter's kind.
int readChapter(Book& book, const TableLine& line) {
    const std::vector<std::string> sides = line.columns();
    const std::vector<std::string> head = words(sides[0]);
    // The word `chapter` is itself one of the four, so a name made of two words is refused.
    if (sides.size() != 2 || head.size() != 4) line.fail("a chapter is: chapter KIND ID NAME | REWARD");
    if (head[1] != "elite" && head[1] != "normal") line.fail("a chapter is normal or elite");
    ChapterData chapter{.kind = head[1] == "elite" ? kElite : kNormal,
                        .id = line.number(head[2]),
                        .name = head[3],
                        .reward = line.rewards(sides[1])};
    const int kind = chapter.kind;
    (kind == kElite ? book.elite : book.normal).push_back(std::move(chapter));
    return kind;
}

// Into the chapter read last, which is of that kind.
void readStage(Book& book, int kind, const TableLine& line) {
    std::vector<ChapterData>& chapters = kind == kElite ? book.elite : book.normal;
    // `kind` is 0 until the first chapter line has been read.
    if (kind == 0 || chapters.empty()) line.fail("a stage before any chapter");
    const std::vector<std::string> columns = line.columns();
    if (columns.size() != 9) line.fail("a stage has nine columns");
    StageData stage{
        .id = line.number(columns[0]),
        .name = columns[1],
        .suggestedLevel = line.number(columns[2]),
        .food = line.number(columns[3]),
        .times = line.number(columns[4]),
        .exp = line.number(columns[5]),
        .silver = line.number(columns[6]),
        .enemies = line.enemies(columns[7]),
    };
    for (const std::string& word : words(columns[8])) {
        const auto [tid, percent] = line.pair(word, ':');
        stage.drops.push_back({tid, percent});
    }
    ChapterData& chapter = chapters.back();
    const int previous = chapter.stages.empty() ? chapter.id : chapter.stages.back().id;
    // The stages of chapter 200 must rise within 201 to 299. `nextStage` takes the first id above
    // the last one won, and `isCleared` looks at the last stage alone; both rely on this order.
    if (stage.id <= previous || stage.id >= chapter.id + 100) line.fail("a stage's id is out of order");
    // `stageRecord` takes its icon from the last enemy, so there must be one.
    if (stage.enemies.empty()) line.fail("a stage without enemies");
    chapter.stages.push_back(std::move(stage));
}

Book readBook(std::string_view text) {
    Book book;
    book.version = tableVersion(text);
    // Carried from line to line, since a stage line does not say which kind it belongs to.
    int kind = 0;
    readTable(kTableName, text, [&](const TableLine& line) {
        if (line.text.starts_with("chapter ")) {
            kind = readChapter(book, line);
        } else {
            readStage(book, kind, line);
        }
    });
    return book;
}

// Read once, at the first call, and kept until the program ends, so references to its chapters and
// stages stay good. A mistake in the table therefore shows at that first use.
const Book& book() {
    static const Book read = readBook(kChapters);
    return read;
}

// What the player has done.

struct Pending {
    int stage = 0;
    int chapter = 0;
    int kind = 0;

    void fields(Fields& field) { field("stage", stage)("chapter", chapter)("kind", kind); }
};

// The answer to the latest report, for a report that is sent again because its answer was lost.
struct Settled {
    int stage = 0;
    Json::Value answer;

    void fields(Fields& field) { field("stage", stage)("answer", answer); }
};

struct Progress {
    static constexpr const char* kKey = "campaign";
    // A stage without an entry has not been won, which `starsOf` gives as 0.
    std::map<int, int> stars;  // the best of each stage won
    std::vector<int> claimed;  // chapter ids
    Pending pending;
    Settled settled;

    // A fight out on a stage that the book lacks is forgotten.
    void check(RecordCheck& check);

    void fields(Fields& field) { field("stars", stars)("claimed", claimed)("pending", pending)("settled", settled); }
};

// Counts the fights won and the sweeps; `fighting` itself adds nothing here.
struct FightsToday {
    static constexpr const char* kKey = "campaignToday";
    std::map<int, int> fights;  // by stage

    void check(RecordCheck& check) {
        for (const auto& [stage, count] : fights) check.count("count of fights", count);
    }

    void fields(Fields& field) { field("fights", fights); }
};

// Looks the stage up without adding it, so asking does not fill the record with zeros.
int starsOf(Player& player, int stage) {
    const auto& stars = player.state<Progress>().stars;
    const auto found = stars.find(stage);
    return found == stars.end() ? 0 : found->second;
}

int fightsOf(Player& player, int stage) {
    const auto& fights = player.stateToday<FightsToday>().fights;
    const auto found = fights.find(stage);
    return found == fights.end() ? 0 : found->second;
}

// The fewest stars of its stages, or 0 while one is not won.
int ratingOf(Player& player, const ChapterData& chapter) {
    int rating = kFullStars;
    for (const StageData& stage : chapter.stages) rating = std::min(rating, starsOf(player, stage.id));
    return rating;
}

bool isClaimed(Player& player, const ChapterData& chapter) {
    const std::vector<int>& claimed = player.state<Progress>().claimed;
    return std::ranges::find(claimed, chapter.id) != claimed.end();
}

// 2 is claimed, 1 is ready to claim and 0 is not yet earned. Claimed is asked first, because the
// stars stay after the claim.
int rewardState(Player& player, const ChapterData& chapter) {
    if (isClaimed(player, chapter)) return 2;
    return ratingOf(player, chapter) == kFullStars ? 1 : 0;
}

// Looking at the last stage is enough, because stages open in the order of their ids.
bool isCleared(const Account& account, const ChapterData& chapter) {
    return !chapter.stages.empty() && chapter.stages.back().id <= account.stage;
}

// The stage to play next, as the client works it out: elite chapter k opens with normal chapter k.
int nextStage(const Account& account, int kind) {
    const std::vector<ChapterData>& chapters = book().of(kind);
    std::size_t open = chapters.size();
    if (kind == kElite) {
        // Capped at the number of elite chapters, since there may be more normal ones cleared than
        // elite ones written.
        open = std::min<std::size_t>(
            std::ranges::count_if(book().normal,
                                  [&](const ChapterData& chapter) { return isCleared(account, chapter); }),
            open);
    }
    const int won = kind == kElite ? account.eliteStage : account.stage;
    int last = 0;
    for (std::size_t index = 0; index < open; ++index) {
        for (const StageData& stage : chapters[index].stages) {
            if (stage.id > won) return stage.id;
            last = stage.id;
        }
    }
    return last;
}

// Holds references into the book, which outlives every request.
struct Found {
    const ChapterData& chapter;
    const StageData& stage;
};

int kindOf(const Call& call) {
    const int kind = call.params.whole("type");
    require(kind == kNormal || kind == kElite, "大哥,没有这样的关卡");
    return kind;
}

const ChapterData& chapterOf(int kind, int id) {
    for (const ChapterData& chapter : book().of(kind)) {
        if (chapter.id == id) return chapter;
    }
    refuse("大哥,没有这个章节");
}

// Defined down here because it needs the book.
void Progress::check(RecordCheck& check) {
    for (const auto& [stage, count] : stars) check("count of stars", count, 0, kFullStars);
    check("count of chapter rewards", std::ssize(claimed), 0, std::ssize(book().normal) + std::ssize(book().elite));
    const auto isStage = [&](const ChapterData& chapter) {
        // The stage has to lie in the very chapter the record names, because `fightResult` looks
        // it up there.
        return chapter.id == pending.chapter && std::ranges::count(chapter.stages, pending.stage, &StageData::id);
    };
    check.fightOut(
        (pending.kind == kNormal || pending.kind == kElite) && std::ranges::any_of(book().of(pending.kind), isStage),
        pending);
    check.answer("fight", settled.answer);
}

// The stage is searched for within the chapter named in the request, so a stage id paired with
// another chapter is refused.
Found stageOf(const Call& call, int kind) {
    const ChapterData& chapter = chapterOf(kind, call.params.whole("btaskid"));
    const int id = call.params.whole("taskid");
    for (const StageData& stage : chapter.stages) {
        if (stage.id == id) return {chapter, stage};
    }
    refuse("大哥,没有这个关卡");
}

void requireOpen(const Call& call, int kind, const StageData& stage) {
    const int next = nextStage(call.account, kind);
    // Everything up to the next stage is open, so stages already won can be played again. 0 means
    // that no chapter of this kind is open.
    require(next != 0 && stage.id <= next, "大哥,这个关卡尚未开启");
}

// A fight may bring a general or a piece of equipment, so both bags need a free place.
void requireRoom(const Call& call) {
    call.requireRoom(kCardTypeRole);
    call.requireRoom(kCardTypeEquip);
}

// Records for the client.

Json::Value rewardsRecord(const Rewards& rewards) {
    Json::Value records = jsonArray();
    for (const Reward& reward : rewards) records.append(store(reward));
    return records;
}

Json::Value eventRecord(Player& player, const ChapterData& chapter) {
    return jsonObject(
        {{"eid", chapter.eid()}, {"state", rewardState(player, chapter)}, {"rewards", rewardsRecord(chapter.reward)}});
}

Json::Value stageRecord(const StageData& stage) {
    Json::Value items = jsonArray();
    for (const Drop& drop : stage.drops) items.append(jsonObject({{"iid", drop.tid}}));
    return jsonObject({{"stid", stage.id},
                       {"sname", stage.name},
                       {"icon", stage.enemies.back().tid},
                       {"suggestlv", stage.suggestedLevel},
                       {"star", 0},
                       {"num", 0},
                       {"times", stage.times},
                       {"provender", stage.food},
                       {"exp", stage.exp},
                       {"money", stage.silver},
                       {"items", items}});
}

// The table as every player gets it; progress comes beside it.
Json::Value tableRecord(const std::vector<ChapterData>& chapters) {
    Json::Value table = jsonArray();
    for (const ChapterData& chapter : chapters) {
        Json::Value info = jsonArray();
        for (const StageData& stage : chapter.stages) info.append(stageRecord(stage));
        table.append(jsonObject(
            {{"btid", chapter.id},
             {"bname", chapter.name},
             {"star", 0},
             {"event", jsonObject({{"eid", chapter.eid()}, {"state", 0}, {"rewards", rewardsRecord(chapter.reward)}})},
             {"info", info}}));
    }
    return table;
}

Json::Value stageState(Player& player, const StageData& stage) {
    return jsonObject({{"num", fightsOf(player, stage.id)}, {"star", starsOf(player, stage.id)}});
}

// Rolls, grants and lists each drop in turn, so a fight can bring several cards or none, and the
// list matches what was given.
Json::Value dropsOf(Player& player, const StageData& stage) {
    Json::Value cards = jsonArray();
    for (const Drop& drop : stage.drops) {
        if (!player.dice.chance(drop.percent)) continue;
        player.grant(Reward{drop.tid, 1});
        cards.append(jsonObject({{"tid", drop.tid}, {"iid", drop.tid}}));
    }
    return cards;
}

// The actions.

void taskList(Call& call) {
    const int kind = kindOf(call);
    const std::vector<ChapterData>& chapters = book().of(kind);
    call.answer["taskversion"] = book().version;
    // Only compared: a version that the client kept from a damaged answer gets the table anew.
    if (call.params.wholeOr("taskversion", -1, INT_MIN, INT_MAX) != book().version)
        call.answer["tasklist"] = tableRecord(chapters);
    // Sent on every call, even when the client's table is up to date, because stars and rewards
    // change from fight to fight.
    Json::Value stars = jsonArray();
    for (const ChapterData& chapter : chapters) {
        stars.append(jsonObject(
            {{"btid", chapter.id}, {"star", ratingOf(call, chapter)}, {"reward", eventRecord(call, chapter)}}));
    }
    call.answer["stars"] = stars;
}

void taskDetailList(Call& call) {
    const int kind = kindOf(call);
    const ChapterData& chapter = chapterOf(kind, call.params.whole("btaskid"));
    Json::Value info = jsonArray();
    for (const StageData& stage : chapter.stages) info.append(stageState(call, stage));
    call.answer["type"] = kind;
    call.answer["btid"] = chapter.id;
    call.answer["info"] = info;
}

void fighting(Call& call) {
    const int kind = kindOf(call);
    const auto [chapter, stage] = stageOf(call, kind);
    requireOpen(call, kind, stage);
    require(fightsOf(call, stage.id) < stage.times, "大哥,挑战次数不足");
    requireRoom(call);
    // Charged after every refusal above. The food is spent whatever the outcome, while the day's
    // count goes up in `payWin`, so a lost fight costs food but not one of the day's tries.
    call.chargeFood(stage.food);

    Json::Value enemies = jsonArray();
    for (const Enemy& enemy : stage.enemies) {
        enemies.append(monsterRecord(call.catalogue, enemy.tid, enemy.place, enemy.level));
    }
    const eBattleType battle = kind == kElite ? kBattleTypeEliteTask : kBattleTypeTask;
    // Replaces the whole answer, so the fields naming the map and the stage have to follow it.
    call.answer = prepareFight(battle, fightSide(call.catalogue, call.account), jsonObject({{"troop", enemies}}),
                               call.catalogue.cards())
                      .answer;
    const auto index = std::ranges::find(book().of(kind), chapter.id, &ChapterData::id) - book().of(kind).begin();
    // The four maps take turns by the chapter's place in its list: the sixth chapter, index 5,
    // gets map 2.
    call.answer["mapid"] = static_cast<int>(index % kMapCount) + 1;
    call.answer["type"] = kind;
    call.answer["btaskid"] = chapter.id;
    call.answer["taskid"] = stage.id;
    // Replaces any fight still out; `fightResult` pays for this one alone.
    call.state<Progress>().pending = {stage.id, chapter.id, kind};
}

// Three stars for a win without losses, one fewer for each general lost, and at least one.
int starsFor(int fallen) { return std::clamp(kFullStars - fallen, 1, kFullStars); }

Json::Value payWin(Call& call, const ChapterData& chapter, const StageData& stage, int stars) {
    Progress& progress = call.state<Progress>();
    // A worse win later does not take stars away.
    progress.stars[stage.id] = std::max(starsOf(call, stage.id), stars);
    ++call.stateToday<FightsToday>().fights[stage.id];
    int& won = chapter.kind == kElite ? call.account.eliteStage : call.account.stage;
    // Winning an old stage again must not set progress back, so the higher id stays.
    won = std::max(won, stage.id);
    call.did(chapter.kind == kElite ? "campaign:elite" : "campaign:won");

    call.grant(Reward{kExp, stage.exp});
    call.grant(Reward{kSilver, stage.silver});
    return jsonObject({{"exp", stage.exp},
                       {"money", stage.silver},
                       {"cards", dropsOf(call, stage)},
                       {"state", stageState(call, stage)},
                       {"btaskstar", ratingOf(call, chapter)}});
}

// A report is paid once. One that comes again, because its answer was lost, gets that answer again.
void fightResult(Call& call) {
    const int stageId = call.params.whole("taskid");
    Progress& progress = call.state<Progress>();
    // The test for 0 keeps a report for stage 0 from matching when no fight is out.
    if (progress.pending.stage == 0 || progress.pending.stage != stageId) {
        return answerAgain(call.answer, progress.settled.stage, progress.settled.answer, stageId);
    }
    // Emptied before the payment, so the report can be paid once.
    const Pending fought = std::exchange(progress.pending, {});
    const ChapterData& chapter = chapterOf(fought.kind, fought.chapter);
    const auto stage = std::ranges::find(chapter.stages, fought.stage, &StageData::id);
    // A loss is not paid, but it is still settled below, so a repeated report of a loss is
    // answered as well.
    if (call.params.wholeOr("result", 0) == 1 && stage != chapter.stages.end()) {
        // Reads the number over the whole range of int and lifts negative ones to 0 before
        // `starsFor` subtracts it, since 3 minus a very low number would overflow.
        const int fallen = std::max(call.params.wholeOr("dienum", 0, INT_MIN), 0);
        call.answer = payWin(call, chapter, *stage, starsFor(fallen));
    }
    progress.settled = {fought.stage, call.answer};
}

void clearTask(Call& call) {
    const int kind = kindOf(call);
    const auto [chapter, stage] = stageOf(call, kind);
    require(starsOf(call, stage.id) == kFullStars, "大哥,满星过关才能扫荡");
    require(call.account.vipLevel() >= kSweepVipLevel, "大哥,vip3才能进行扫荡");
    // What is left of the day's fights; those won by hand and earlier sweeps share one count.
    const int left = stage.times - fightsOf(call, stage.id);
    require(left > 0, "大哥,挑战次数不足");
    // With 10 a day and 4 already fought, up to 6 can be asked for, and not more than 20 in one
    // call.
    const int times = call.params.whole("times", 1, std::min(kMostSweeps, left));
    requireRoom(call);
    call.chargeFood(stage.food * times);

    Json::Value logs = jsonArray();
    // Each sweep rolls for its own drops and gets its own entry, so the client can show them one
    // by one.
    for (int sweep = 0; sweep < times; ++sweep) {
        call.grant(Reward{kExp, stage.exp});
        call.grant(Reward{kSilver, stage.silver});
        logs.append(jsonObject({{"exp", stage.exp}, {"silver", stage.silver}, {"cards", dropsOf(call, stage)}}));
    }
    // Raised before the state is put together, so the client sees the new count. The stars stay as
    // they are, since a sweep needs all three already.
    call.stateToday<FightsToday>().fights[stage.id] += times;
    call.did("campaign:swept", times);
    call.answer["logs"] = logs;
    call.answer["state"] = stageState(call, stage);
    call.answer["btaskstar"] = ratingOf(call, chapter);
}

// Gives false when the number belongs to no chapter. For a chapter's number it either pays or
// refuses with the reason.
bool claimReward(Call& call, int eid) {
    for (const int kind : {kNormal, kElite}) {
        for (const ChapterData& chapter : book().of(kind)) {
            if (chapter.eid() != eid) continue;
            require(!isClaimed(call, chapter), "大哥,你已领取该奖励");
            require(ratingOf(call, chapter) == kFullStars, "本章全部关卡三星通过才可领取奖励");
            // A reward may hold cards, so the room is checked before anything is granted or marked
            // as claimed.
            requireRoom(call);
            call.grant(chapter.reward);
            // `isClaimed` searches this list, and that is what stops a second claim.
            call.state<Progress>().claimed.push_back(chapter.id);
            call.answer["type"] = kind;
            call.answer["btaskid"] = chapter.id;
            call.answer["rewards"] = rewardsRecord(chapter.reward);
            return true;
        }
    }
    return false;
}

// The veteran has come through the first chapter, though not without losses: the elite chapters have opened to him,
// and its stages still wait for three stars.
void makeVeteran(Player& player, Profile profile) {
    if (profile != Profile::veteran) return;
    const ChapterData& first = book().normal.front();
    // Two stars each, so the chapter is won but can be neither swept nor claimed for its reward.
    for (const StageData& stage : first.stages) player.state<Progress>().stars[stage.id] = kFullStars - 1;
    // Reaching the last stage is what `isCleared` looks for, and it opens the first elite chapter
    // through `nextStage`. The table must therefore begin with a normal chapter that has stages.
    player.account.stage = first.stages.back().id;
}

const bool added = addFeature({.actions = {{"tasklist", taskList},
                                           {"taskdetaillist", taskDetailList},
                                           {"fighting", fighting},
                                           {"fightresult", fightResult},
                                           {"cleartask", clearTask}},
                               .profile = makeVeteran,
                               .claim = claimReward,
                               .state = {record<Progress>()},
                               .stateToday = {record<FightsToday>()}});

}  // namespace
}  // namespace drel::server
