// The union's worship, its shop and donations, its hero challenge and its dungeon: what a member does for his union
// once he is in one.
#include "devserver/features/UnionSociety.h"
#include "devserver/rules/Fights.h"
#include "devserver/rules/Records.h"

namespace drel::server::unions {
namespace {

// Worship: once a day, free for 100 experience or for 100 gold for 300; each brings supplies and contribution.

struct Visited {
    static constexpr const char* kKey = "unionVisit";
    // Nothing in the code sets this back to false: it is kept in the state of the day, and a new
    // day starts with a fresh one.
    bool done = false;

    void fields(Fields& field) { field("done", done); }
};

struct Visit {
    int gold;
    int exp;
    int supplies;
    int devotion;
};
// The position is the type that the request sends, and it also picks the wording from kVisitDeeds,
// so both lists must keep the same order.
constexpr Visit kVisits[] = {{0, 100, 10, 10}, {100, 300, 30, 30}};

// One gain can lift the union by several levels, and what is left over counts towards the next:
// with 950 in hand and 1000 needed, a gain of 100 raises the level and leaves 50. At the highest
// level experience goes on adding up without effect here.
void gainExp(Guild& guild, int exp) {
    guild.exp += exp;
    while (guild.level < kHighestLevel && guild.exp >= nextExpOf(guild.level)) {
        guild.exp -= nextExpOf(guild.level);
        ++guild.level;
    }
}

void answerVisits(Call& call, Society& society, const UnionRoll::Union& own) {
    // 1 means that the member can still worship today, the reverse of the stored flag.
    call.answer["state"] = call.stateToday<Visited>().done ? 0 : 1;
    Json::Value records = jsonArray();
    for (const News& visit : society.guildOf(own.id).visits) {
        records.append(jsonObject({{"content", visit.content}, {"time", timeText(visit.time)}}));
    }
    call.answer["records"] = records;
}

void visitRecord(Call& call) {
    Society society(call);
    answerVisits(call, society, society.requireOwn());
}

void visit(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    // Tested before gold is charged, so a second worship on the same day costs nothing.
    require(!call.stateToday<Visited>().done, "大哥,今天已经参拜过了,明天再来吧");
    const int type = call.params.whole("type", 0, 1);
    const Visit& kind = kVisits[type];
    if (kind.gold) call.chargeGold(kind.gold);
    // Set after the charge, so that too little gold does not use up the day's worship.
    call.stateToday<Visited>().done = true;
    Guild& guild = society.guildOf(own.id);
    gainExp(guild, kind.exp);
    // Supplies are what exchange spends; devotion is only added to by the actions here. The two
    // grow by the same amount but have to be kept apart.
    guild.supplies[call.account.rid] += kind.supplies;
    guild.devotion[call.account.rid] += kind.devotion;
    Society::addVisit(guild, call.account.name + kVisitDeeds[type], call.now);
    // Built after the changes, so the answer holds the new entry and shows the worship as done.
    answerVisits(call, society, own);
    call.answer["attribute"] = kind.supplies;
    call.answer["getdevote"] = kind.devotion;
}

// An invented member of the player's union visits its leader, now and then with gold, and the union gains by it.
void visitLeader(Turn& turn) {
    Society society(turn.player);
    const UnionRoll::Union* own = society.own();
    if (!own) return;
    std::vector<int> visitors;
    for (int rid : own->members) {
        // Real members are left to worship for themselves, and the leader is left out because he
        // is the one visited.
        if (isInvented(rid) && rid != own->leader) visitors.push_back(rid);
    }
    // A union without such members has nobody to pick from, so the turn ends here.
    if (visitors.empty()) return;
    const int rid = turn.dice.pick(visitors);
    // One visit in four is of the golden kind. No gold is charged for it, but the union gains the
    // 300 experience all the same.
    const int type = turn.dice.chance(25) ? 1 : 0;
    Guild& guild = society.guildOf(own->id);
    gainExp(guild, kVisits[type].exp);
    // The visitor gets contribution but no supplies, unlike a player who worships.
    guild.devotion[rid] += kVisits[type].devotion;
    Society::addVisit(guild, turn.world.rival(rid).name + kVisitDeeds[type], turn.time);
}

// The shop: goods for the member's supplies, each opening at a level of the union, and the donations that buy them.

struct Goods {
    int id;
    const char* title;
    const char* desc;
    int guildLevel;
    int cost;
    const char* icon;
    // A function and not a number, because which card it is depends on the catalogue, which the
    // constant table below cannot see. It returns 0 when the catalogue has no fitting card, and
    // exchange then refuses.
    int (*tid)(const Catalogue&);
    int count;
};

// Takes the catalogue only to fit the type of Goods::tid; the horn is the same card whatever it
// holds.
int hornOf(const Catalogue&) { return kHorn; }
// Takes the first general of the star and makes no random choice, so the shop gives the same one
// as long as the catalogue stays the same.
int generalOf(const Catalogue& catalogue, int star) {
    const std::vector<int> found = catalogue.generals(star);
    return found.empty() ? 0 : found.front();
}
int fourStarGeneral(const Catalogue& catalogue) { return generalOf(catalogue, 4); }
int fiveStarGeneral(const Catalogue& catalogue) { return generalOf(catalogue, 5); }
int fourStarEquipment(const Catalogue& catalogue) {
    const std::vector<int> found = catalogue.equipment(4);
    return found.empty() ? 0 : found.front();
}

constexpr Goods kGoods[] = {
    {1, "小喇叭", "在世界频道说话用的喇叭,一次五个。", 1, 50, "union_goods_horn.png", hornOf, 5},
    {2, "四星装备", "势力工匠打造的四星装备一件。", 2, 300, "union_goods_equip.png", fourStarEquipment, 1},
    {3, "四星武将", "慕名前来投奔势力的四星武将一员。", 3, 800, "union_goods_general.png", fourStarGeneral, 1},
    {4, "五星武将", "名震天下的五星武将,唯有强大的势力才请得动。", 6, 3000, "union_goods_hero.png", fiveStarGeneral, 1},
};

struct Donation {
    int currency;
    int amount;
    // Added to the member's supplies and, in the same amount, to his contribution.
    int supplies;
    int exp;
};
// The request counts the kinds from 1, so type 2 is the second entry: 100 gold for 20 supplies and
// 100 experience. A kind's count in Donated::times sits at the same position.
constexpr Donation kDonations[] = {{kSilver, 100000, 10, 50}, {kGold, 100, 20, 100}, {kGold, 1000, 250, 1000}};
constexpr int kDonationsADay = 3;  // of each kind

struct Donated {
    static constexpr const char* kKey = "unionDonations";
    std::vector<int> times = std::vector<int>(std::size(kDonations));

    void check(RecordCheck& check) {
        // The list must be exactly as long as kDonations, since donate takes the count by
        // position; adding a kind makes stored lists of the old length fail here.
        check("kinds of donation", std::ssize(times), std::ssize(kDonations), std::ssize(kDonations));
        for (const int count : times) check.count("count of donations", count);
    }

    void fields(Fields& field) { field("times", times); }
};

void answerShop(Call& call, Society& society, const UnionRoll::Union& own) {
    Guild& guild = society.guildOf(own.id);
    call.answer["attribute"] = guild.supplies[call.account.rid];
    Json::Value donations = jsonArray();
    // The amounts are sent as text, in the order of kDonations.
    for (const Donation& donation : kDonations) donations.append(strf("%d", donation.supplies));
    call.answer["donateavailabe"] = donations;
    Json::Value list = jsonArray();
    // Goods above the union's level are listed too, with the level they need; exchange is where
    // that level is enforced.
    for (const Goods& goods : kGoods) {
        list.append(jsonObject({{"id", goods.id},
                                {"title", goods.title},
                                {"desc", goods.desc},
                                {"guildlv", goods.guildLevel},
                                {"cost", goods.cost},
                                {"icon", goods.icon}}));
    }
    call.answer["list"] = list;
}

void shop(Call& call) {
    Society society(call);
    answerShop(call, society, society.requireOwn());
}

void exchange(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    const int id = call.params.whole("goodsid");
    const auto goods = std::ranges::find(kGoods, id, &Goods::id);
    require(goods != std::end(kGoods), "大哥,没有这件商品");
    Guild& guild = society.guildOf(own.id);
    require(guild.level >= goods->guildLevel, strf("大哥,势力%d级才能兑换", goods->guildLevel));
    // A reference into the guild, so the subtraction further down changes the member's stored
    // supplies.
    int& supplies = guild.supplies[call.account.rid];
    require(supplies >= goods->cost, "大哥,军资不足");
    // Looked up before anything is paid, so goods that the catalogue cannot supply cost nothing.
    const int tid = goods->tid(call.catalogue);
    require(tid > 0, "大哥,这件商品已经兑完了");
    const eCardType type = LLTools::cardTypeByCardid(tid);
    // Room for a general or a piece of equipment is asked for before the supplies are taken, so a
    // full bag leaves them untouched.
    if (type == kCardTypeRole || type == kCardTypeEquip) call.requireRoom(type);
    supplies -= goods->cost;
    call.grant(Reward{tid, goods->count});
    answerShop(call, society, own);
    // Added after answerShop has filled in the list and the remaining supplies, to show what was
    // received.
    call.answer["card"] = Json::Value(Json::arrayValue);
    call.answer["card"].append(jsonObject({{"tid", tid}, {"num", goods->count}}));
}

void donate(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    // The request's type runs from 1 to 3 and becomes a position from 0 to 2.
    const int kind = call.params.whole("type", 1, std::size(kDonations)) - 1;
    int& times = call.stateToday<Donated>().times.at(kind);
    require(times < kDonationsADay, "大哥,今天的这项捐献已经满了,明天再来吧");
    const Donation& donation = kDonations[kind];
    // The limit is tested before the charge and the count raised after it, so a refused donation
    // neither costs anything nor uses up a try.
    call.charge(Reward{donation.currency, donation.amount});
    ++times;
    Guild& guild = society.guildOf(own.id);
    guild.supplies[call.account.rid] += donation.supplies;
    guild.devotion[call.account.rid] += donation.supplies;
    gainExp(guild, donation.exp);
    answerShop(call, society, own);
    call.answer["acquireattribute"] = donation.supplies;
}

// The hero challenge: two free tries a day and three paid ones, against generals of the highest star, once the union
// stands at its level. A win brings supplies, contribution and now and then a fragment of the general.

constexpr int kHeroLevel = 3;
// The same number is added as supplies and as contribution for a win.
constexpr int kHeroSupplies = 30;
constexpr int kHeroDropPercent = 20;
constexpr int kFreeHeroTries = 2;
constexpr int kPaidHeroTries = 3;
constexpr int kHeroTryGold = 50;
constexpr int kHeroCount = 5;
constexpr int kHeroFightLevel = 70;

// A fight takes two requests: challengeHero uses up a try and sets pending, and heroResult clears
// pending and keeps its answer under settled. Both tries are counts of those used, not of those
// left.
struct HeroTries {
    static constexpr const char* kKey = "unionHero";
    int free = 0;
    int paid = 0;
    int pending = 0;  // the general of the fight whose result is still to come
    int settled = 0;  // the general of the latest result, and its answer, for a result that comes again
    Json::Value settledAnswer;

    // A challenge is of one of the heroes; one out on a general who is no hero is forgotten.
    void check(RecordCheck& check);

    void fields(Fields& field) {
        field("free", free)("paid", paid)("pending", pending)("settled", settled)("answer", settledAnswer);
    }
};

// The first five generals of five stars in the catalogue's order, or fewer when there are fewer.
// The list shown, the challenge and the check of stored records all use this, so they agree on who
// is a hero.
std::vector<int> heroesOf(const Catalogue& catalogue) {
    std::vector<int> heroes = catalogue.generals(5);
    if (std::ssize(heroes) > kHeroCount) heroes.resize(kHeroCount);
    return heroes;
}

void HeroTries::check(RecordCheck& check) {
    check.count("free challenges", free).count("paid challenges", paid).answer("challenge", settledAnswer);
    const auto isHero = [&](int tid) { return std::ranges::count(heroesOf(check.catalogue), tid) > 0; };
    check.fightOut(isHero(pending), pending);
    // 0 stands for no result yet and is let through; any other value must be one of today's
    // heroes.
    check.require(settled == 0 || isHero(settled), strf("its hero %d is none", settled));
}

void answerHeroes(Call& call, Society& society, const UnionRoll::Union& own) {
    const HeroTries& tries = call.stateToday<HeroTries>();
    call.answer["lvlimit"] = kHeroLevel;
    call.answer["guildlv"] = society.guildOf(own.id).level;
    call.answer["attribute"] = kHeroSupplies;
    call.answer["probability"] = strf("%d%%", kHeroDropPercent);
    // Tries left and not tries used: after one free challenge this is 2 - 1 = 1.
    call.answer["freetimes"] = kFreeHeroTries - tries.free;
    call.answer["paytimes"] = kPaidHeroTries - tries.paid;
    call.answer["cost"] = kHeroTryGold;
    Json::Value heroes = jsonArray();
    for (int tid : heroesOf(call.catalogue)) heroes.append(tid);
    call.answer["heroes"] = heroes;
}

void heroState(Call& call) {
    Society society(call);
    answerHeroes(call, society, society.requireOwn());
}

void challengeHero(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    // The union's level, the hero and the tries are all tested before gold is taken or a try
    // counted.
    require(society.guildOf(own.id).level >= kHeroLevel, strf("需要势力等级达到%d才能挑战", kHeroLevel));
    const int tid = call.params.whole("targettid");
    const std::vector<int> heroes = heroesOf(call.catalogue);
    require(std::ranges::count(heroes, tid) > 0, "大哥,没有这位神将");
    HeroTries& tries = call.stateToday<HeroTries>();
    // Type 1 uses a free try and type 2 a paid one; each has its own count and its own limit.
    if (call.params.whole("type", 1, 2) == 1) {
        require(tries.free < kFreeHeroTries, "大哥,免费挑战次数已用完");
        ++tries.free;
    } else {
        require(tries.paid < kPaidHeroTries, "大哥,今天的挑战次数已用完");
        call.chargeGold(kHeroTryGold);
        ++tries.paid;
    }
    Json::Value enemies = jsonArray();
    enemies.append(monsterRecord(call.catalogue, tid, 5, kHeroFightLevel));
    // This assignment replaces the whole answer, so whatever else the answer needs must be added
    // after it.
    call.answer = prepareFight(kBattleTypeUnionHero, fightSide(call.catalogue, call.account),
                               jsonObject({{"troop", enemies}}), call.catalogue.cards())
                      .answer;
    call.answer["targettid"] = tid;
    // Only one fight can be out at a time. A new challenge takes the place of one whose result has
    // not come, and the earlier try stays spent.
    tries.pending = tid;
}

void heroResult(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    HeroTries& tries = call.stateToday<HeroTries>();
    const int tid = call.params.whole("targettid");
    // A result for no open fight, or for another hero, grants nothing. It goes to answerAgain with
    // the last settled hero and his stored answer, which serves a result that is sent twice.
    if (tries.pending == 0 || tries.pending != tid) {
        return answerAgain(call.answer, tries.settled, tries.settledAnswer, tid);
    }
    // Cleared before anything is granted, so one challenge can be rewarded at most once. This
    // holds for a loss too.
    tries.pending = 0;
    int devotion = 0;
    // A request without a result counts as a loss: the fight is settled and the contribution
    // gained is 0.
    if (call.params.wholeOr("result", 0) == 1) {
        Guild& guild = society.guildOf(own.id);
        guild.supplies[call.account.rid] += kHeroSupplies;
        devotion = kHeroSupplies;
        guild.devotion[call.account.rid] += devotion;
        // The id of a fragment is the general's id multiplied by this factor.
        if (call.dice.chance(kHeroDropPercent)) call.grant(Reward{tid * kPieceIdFactor, 1});
    }
    answerHeroes(call, society, own);
    call.answer["getdevote"] = devotion;
    tries.settled = tid;
    // Stored last, once the contribution is in the answer, so that a repeated result gets the same
    // reply.
    tries.settledAnswer = call.answer;
}

// The dungeon: three chapters of the era, opening at levels of the union, of three stages each, three tries a day.

struct UnionStage {
    int id;
    const char* name;
    int food;
    // Shown to the player as advice; stageFight does not test it.
    int suggested;
    int supplies;
    int enemyStar;  // of the generals that hold it
    int enemyLevel;
};

// Only the chapter has a level to open at; its three stages open together with it.
struct UnionChapter {
    int id;
    const char* name;
    const char* description;
    int guildLevel;
    UnionStage stages[3];
};

constexpr int kStageTries = 3;
constexpr int kStageDropPercent = 30;

// Stage ids have to be unique over all chapters, because the tries are counted by stage id alone.
// The id also decides which defenders and drops a stage has, so changing one changes both.
constexpr UnionChapter kChapters[] = {
    {1,
     "黄巾之乱",
     "苍天已死,黄天当立",
     1,
     {{101, "广宗城外", 5, 20, 10, 3, 25}, {102, "张宝据点", 6, 30, 15, 3, 35}, {103, "天公将军", 8, 40, 20, 4, 45}}},
    {2,
     "讨伐董卓",
     "十八路诸侯会盟酸枣",
     3,
     {{201, "汜水关", 6, 50, 20, 4, 55}, {202, "虎牢关下", 8, 60, 25, 4, 65}, {203, "温侯吕布", 10, 70, 30, 5, 75}}},
    {3,
     "群雄逐鹿",
     "天下大乱,英雄并起",
     5,
     {{301, "徐州之战", 8, 75, 30, 5, 80}, {302, "白门楼", 10, 80, 35, 5, 85}, {303, "官渡决战", 12, 85, 40, 5, 90}}},
};

struct StageTries {
    static constexpr const char* kKey = "unionStages";
    std::map<int, int> times;  // by stage
    // Set together by stageFight and cleared together by stageResult; the chapter is kept because
    // the result request is read for the stage only.
    int pendingStage = 0;
    int pendingChapter = 0;
    int settledStage = 0;  // the stage of the latest result, and its answer, for a result that comes again
    Json::Value settledAnswer;

    // A fight out on a stage that the chapters lack is forgotten.
    void check(RecordCheck& check);

    void fields(Fields& field) {
        field("times", times)("pendingStage", pendingStage)("pendingChapter", pendingChapter)(
            "settledStage", settledStage)("answer", settledAnswer);
    }
};

const UnionChapter& chapterOf(int id) {
    const auto found = std::ranges::find(kChapters, id, &UnionChapter::id);
    require(found != std::end(kChapters), "大哥,没有这个副本");
    return *found;
}

void StageTries::check(RecordCheck& check) {
    for (const auto& [stage, count] : times) check.count("count of fights", count);
    // Stage and chapter must belong together: stage 201 with chapter 1 does not pass, although
    // both exist.
    const auto holds = [&](const UnionChapter& chapter) {
        return chapter.id == pendingChapter && std::ranges::count(chapter.stages, pendingStage, &UnionStage::id);
    };
    check.fightOut(std::ranges::any_of(kChapters, holds), pendingStage, pendingChapter);
    check.answer("fight", settledAnswer);
}

// Generals of the stage's star, different for each place, the same in every run.
std::vector<int> defendersOf(const Catalogue& catalogue, const UnionStage& stage) {
    const std::vector<int> generals = catalogue.generals(stage.enemyStar);
    std::vector<int> chosen;
    // The stage's id sets the start and each place moves on by seven, wrapping round at the end.
    // Stage 101 with 20 generals takes positions 1, 8 and 15.
    for (int k = 0; k < 3 && !generals.empty(); ++k) chosen.push_back(generals[(stage.id + 7 * k) % generals.size()]);
    return chosen;
}

// Worked out from the stage's id without chance, so the pieces that answerStages shows are the
// ones that stageResult can give. With 13 pieces, stage 201 lands on position 6 twice and the
// second moves on to 7. A single piece is returned twice.
std::vector<int> dropsOf(const Catalogue& catalogue, const UnionStage& stage) {
    const std::vector<int> equipment = catalogue.equipment(stage.enemyStar);
    if (equipment.empty()) return {};
    const std::size_t first = stage.id % equipment.size();
    std::size_t second = (stage.id * 3 + 1) % equipment.size();
    if (second == first) second = (first + 1) % equipment.size();  // two different pieces where there are two
    return {equipment[first], equipment[second]};
}

void answerChapters(Call& call) {
    Society society(call);
    call.answer["guildlv"] = society.guildOf(society.requireOwn().id).level;
    Json::Value list = jsonArray();
    // All chapters are listed, open or not, each with the level it needs beside the union's own;
    // openChapter enforces it.
    for (const UnionChapter& chapter : kChapters) {
        list.append(jsonObject({{"id", chapter.id},
                                {"name", chapter.name},
                                {"des", chapter.description},
                                {"guildlv", chapter.guildLevel}}));
    }
    call.answer["list"] = list;
}

void answerStages(Call& call, const UnionChapter& chapter) {
    const StageTries& tries = call.stateToday<StageTries>();
    call.answer["taskname"] = chapter.name;
    call.answer["btaskid"] = chapter.id;
    Json::Value list = jsonArray();
    for (const UnionStage& stage : chapter.stages) {
        const std::vector<int> defenders = defendersOf(call.catalogue, stage);
        Json::Value special = jsonArray();
        for (int tid : dropsOf(call.catalogue, stage)) special.append(tid);
        // A stage not fought today has no entry and counts as no tries used. The search leaves the
        // record unchanged, where indexing would add an entry.
        const auto used = tries.times.find(stage.id);
        list.append(jsonObject({{"taskid", stage.id},
                                {"icon", defenders.empty() ? 0 : defenders.back()},
                                {"name", stage.name},
                                {"provender", stage.food},
                                {"times", kStageTries - (used == tries.times.end() ? 0 : used->second)},
                                {"totaltimes", kStageTries},
                                {"suggestlv", stage.suggested},
                                {"attribute", stage.supplies},
                                {"special", special}}));
    }
    call.answer["list"] = list;
}

// Serves both the stage list and the fight, so a chapter that is still closed can be neither
// looked into nor fought in.
const UnionChapter& openChapter(Call& call, Society& society) {
    const UnionChapter& chapter = chapterOf(call.params.whole("btaskid"));
    require(society.guildOf(society.requireOwn().id).level >= chapter.guildLevel, "副本尚未开启");
    return chapter;
}

void stages(Call& call) {
    Society society(call);
    answerStages(call, openChapter(call, society));
}

void stageFight(Call& call) {
    Society society(call);
    const UnionChapter& chapter = openChapter(call, society);
    const int id = call.params.whole("taskid");
    // Searched only within the chapter that was opened, so a stage of a closed chapter cannot be
    // reached by naming another chapter.
    const auto stage = std::ranges::find(chapter.stages, id, &UnionStage::id);
    require(stage != std::end(chapter.stages), "大哥,没有这个关卡");
    StageTries& tries = call.stateToday<StageTries>();
    // Indexing enters a new stage with 0. It comes after the stage has been found, so only ids
    // that exist are entered.
    require(tries.times[id] < kStageTries, "大哥,挑战次数不足");
    // A win may drop equipment, but the drop comes with the later result, so room is asked for
    // now, before food and a try are spent.
    call.requireRoom(kCardTypeEquip);
    call.chargeFood(stage->food);
    // Counted when the fight starts, so a try is spent whether the fight is won, lost or never
    // reported.
    ++tries.times[id];

    Json::Value enemies = jsonArray();
    // One place for each defender. defendersOf returns at most three, and raising that number
    // needs more places here.
    constexpr int kPlaces[] = {2, 5, 8};
    const std::vector<int> defenders = defendersOf(call.catalogue, *stage);
    for (std::size_t k = 0; k < defenders.size(); ++k) {
        enemies.append(monsterRecord(call.catalogue, defenders[k], kPlaces[k], stage->enemyLevel));
    }
    // Replaces the whole answer, which is why the ids are filled in afterwards.
    call.answer = prepareFight(kBattleTypeUnionTask, fightSide(call.catalogue, call.account),
                               jsonObject({{"troop", enemies}}), call.catalogue.cards())
                      .answer;
    call.answer["mapid"] = chapter.id;
    call.answer["btaskid"] = chapter.id;
    call.answer["taskid"] = id;
    tries.pendingStage = id;
    tries.pendingChapter = chapter.id;
}

void stageResult(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    StageTries& tries = call.stateToday<StageTries>();
    const int id = call.params.whole("taskid");
    // As with the heroes, a result that matches no open fight is handed to answerAgain and brings
    // no second reward.
    if (tries.pendingStage == 0 || tries.pendingStage != id) {
        return answerAgain(call.answer, tries.settledStage, tries.settledAnswer, id);
    }
    // The chapter comes from the stored fight and not from the request. The exchange clears it,
    // and the stage is cleared on the next line, so the fight is closed before any reward.
    const UnionChapter& chapter = chapterOf(std::exchange(tries.pendingChapter, 0));
    tries.pendingStage = 0;
    const auto stage = std::ranges::find(chapter.stages, id, &UnionStage::id);
    int devotion = 0;
    // Rewards need both a win and a stage that the chapter still holds, as stage is dereferenced
    // below.
    if (call.params.wholeOr("result", 0) == 1 && stage != std::end(chapter.stages)) {
        Guild& guild = society.guildOf(own.id);
        guild.supplies[call.account.rid] += stage->supplies;
        devotion = stage->supplies;
        guild.devotion[call.account.rid] += devotion;
        // Five points of experience for each of the stage's supplies: stage 103 gives 20 supplies
        // and 100 experience.
        gainExp(guild, stage->supplies * 5);
        const std::vector<int> drops = dropsOf(call.catalogue, *stage);
        // In 30% of wins one of the two pieces is given, each with the same chance. The remainder
        // keeps the position inside the list whatever its length.
        if (!drops.empty() && call.dice.chance(kStageDropPercent))
            call.grant(Reward{drops[call.dice.below(2) % drops.size()], 1});
    }
    answerStages(call, chapter);
    call.answer["getdevote"] = devotion;
    tries.settledStage = id;
    // The answer is kept after the stage list and the contribution are in it, so a repeated result
    // shows the same figures.
    tries.settledAnswer = call.answer;
}

// All four records belong to the day, so tries, donations and fights still out start afresh with
// it, while supplies, contribution and experience are kept in the guild. visitLeader is set to
// play every two hours.
const bool added =
    addFeature({.actions = {{"guildvisitrecord", visitRecord},
                            {"guildvisit", visit},
                            {"guildshop", shop},
                            {"guildshopexchange", exchange},
                            {"guilddonate", donate},
                            {"guildherostate", heroState},
                            {"guildtasklist", answerChapters},
                            {"guildtaskdetail", stages},
                            {"guildtaskfight", stageFight},
                            {"guildtaskfightresult", stageResult},
                            {"guildchallengehero", challengeHero},
                            {"guildherochallengeresult", heroResult}},
                .stateToday = {record<Donated>(), record<HeroTries>(), record<StageTries>(), record<Visited>()},
                .acts = {{.name = "union:visit", .every = 2 * kHour, .mostMissed = 3, .play = visitLeader}}});

}  // namespace
}  // namespace drel::server::unions
