// Unions: founding one, applying to one and being taken in, the ranks and what each may do to whom, the union's
// declaration, bulletin, news and ranking, and its chat. Invented players lead most unions, apply to the player's and
// answer his applications as the game's clock runs.
#include <algorithm>
#include <ctime>

#include "devserver/Feature.h"
#include "devserver/rules/Rivals.h"
#include "devserver/rules/Society.h"
#include "engine/base/Utf8.h"

namespace drel::server {
namespace {

constexpr int kFoundingGold = 500;
constexpr int kFoundingSilver = 5000000;
constexpr int kRenamingGold = 500;
constexpr int kLevelToJoin = 10;
constexpr std::size_t kLongestName = 5;  // characters
constexpr std::size_t kLongestDeclaration = 15;
constexpr std::size_t kLongestBulletin = 50;
constexpr std::size_t kLongestChatLine = 60;
constexpr int kMostApplications = 3;  // of one player, waiting at once
constexpr int kMostApplicants = 20;   // waiting for one union
constexpr int kKeptNews = 10;
constexpr int kHighestLevel = 10;
constexpr int kKeptVisits = 30;
constexpr int kHorn = 21009;

enum Rank { kLeader = 1, kSecond = 2, kThird = 3, kMember = 4 };
constexpr int kMostSeconds = 1;
constexpr int kMostThirds = 2;

constexpr const char* kTitles[] = {"", "大哥", "二嫂", "三弟", "小弟"};

// The invented unions, the biggest first; each takes every eighth invented player from its first one on.
struct Founding {
    const char* name;
    int size;
    const char* declaration;
    const char* bulletin;
};
constexpr Founding kFoundings[] = {
    {"桃园结义", 22, "同心协力,救困扶危", "每晚八点一同打势力副本,缺席三日者请出势力。"},
    {"虎牢关", 18, "天下英雄,尽在此关", "新人入帮先去膜拜大哥,每日捐献莫忘。"},
    {"赤壁水师", 14, "东风已至,火烧连营", "水师操练,每日必到。"},
    {"官渡义军", 11, "以少胜多,方显英雄", "粮草先行,副本次数请用完。"},
    {"铜雀台", 9, "铜雀春深,揽尽风流", "欢迎各路好汉加入。"},
    {"卧龙岗", 7, "运筹帷幄之中", "只收十五级以上的兄弟。"},
    {"江东子弟", 5, "江东才俊,共图大业", ""},
    {"西凉铁骑", 3, "铁骑所向,无坚不摧", "人少,但个个能打。"},
};
constexpr int kInventedUnions = std::size(kFoundings);

// The veteran's own union: the player leads it, with a few invented players of no other union.
constexpr const char* kVeteranUnion = "洛阳铁卫";
constexpr int kVeteranMembers = 8;
constexpr int kVeteranApplicants = 2;

constexpr const char* kChatter[] = {
    "今天的副本谁还没打?",      "大哥威武!",         "捐献完了,军资又涨了。",     "有人一起去打演武吗?",
    "新来的兄弟记得膜拜大哥。", "我的武将又进阶了!", "势力等级快升了,大家加油。", "据点战什么时候开始?",
};

struct News {
    std::string content;
    Time time = 0;

    void fields(Fields& field) { field("content", content)("time", time); }
};

// What a union holds beyond its roll of members.
struct Guild {
    int level = 1;
    int exp = 0;
    std::string declaration;
    std::string bulletin;
    std::map<int, int> ranks;     // by role id; a member without one is an ordinary member
    std::map<int, int> devotion;  // by role id
    std::vector<int> applicants;  // role ids, the earliest first
    std::vector<News> news;       // the latest first
    std::map<int, int> supplies;  // by role id: what each member may spend in the shop
    std::vector<News> visits;     // to the leader, the latest first

    void fields(Fields& field) {
        field("level", level)("exp", exp)("declaration", declaration)("bulletin", bulletin)("ranks", ranks)(
            "devotion", devotion)("applicants", applicants)("news", news)("supplies", supplies)("visits", visits);
    }
};

struct Guilds {
    static constexpr const char* kKey = "guilds";

    std::map<int, Guild> guilds;  // by the union's id in the roll
    bool founded = false;         // whether the invented unions are there

    void fields(Fields& field) { field("guilds", guilds)("founded", founded); }
};

int nextExpOf(int level) { return 1000 * level; }
int maxMembersOf(int level) { return 20 + 2 * level; }

std::string timeText(Time time) {
    const std::time_t local = time + kZoneOffset;
    std::tm parts{};
    gmtime_r(&local, &parts);
    return strf("%02d-%02d %02d:%02d", parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min);
}

// The combat power that lists show: what the formation's generals and their gear add up to.
int powerOf(const Account& account) {
    int power = 0;
    for (const Card& card : account.cards) {
        if (card.inFormation()) power += card.isGeneral() ? 120 * card.level * (card.round + 1) : 40 * card.level;
    }
    return power;
}

struct Society {
    Player& player;
    UnionRoll& roll;
    Guilds& guilds;

    explicit Society(Player& player)
        : player(player), roll(player.shared<UnionRoll>()), guilds(player.shared<Guilds>()) {
        if (!guilds.founded) foundInvented();
    }

    void foundInvented() {
        guilds.founded = true;
        const std::vector<Account>& invented = player.world.rivals();
        for (int index = 0; index < kInventedUnions; ++index) {
            const Founding& founding = kFoundings[index];
            std::vector<int> members;
            for (int k = 0; k < founding.size; ++k) {
                const std::size_t place = index + k * kInventedUnions;
                if (place < invented.size()) members.push_back(invented[place].rid);
            }
            if (members.empty()) continue;
            UnionRoll::Union& made = roll.found(founding.name, members.front());
            made.members = members;
            Guild& guild = guilds.guilds[made.id];
            guild.declaration = founding.declaration;
            guild.bulletin = founding.bulletin;
            guild.level = std::clamp(founding.size / 2, 1, kHighestLevel);
            guild.exp = nextExpOf(guild.level) * (index + 1) / (kInventedUnions + 2);
            giveRanks(made, guild);
            for (int rid : members) guild.devotion[rid] = 100 * (founding.size - index) + rid % 97;
            addNews(guild, strf("%s创立了势力", player.world.rival(members.front()).name), player.now - kDay);
        }
    }

    // The first after the leader becomes the second, the next two the thirds.
    static void giveRanks(const UnionRoll::Union& made, Guild& guild) {
        guild.ranks[made.leader] = kLeader;
        int given = 0;
        for (int rid : made.members) {
            if (rid == made.leader) continue;
            ++given;
            guild.ranks[rid] = given <= kMostSeconds ? kSecond : given <= kMostSeconds + kMostThirds ? kThird : kMember;
        }
    }

    static void addNews(Guild& guild, std::string content, Time time) {
        guild.news.insert(guild.news.begin(), {std::move(content), time});
        if (std::ssize(guild.news) > kKeptNews) guild.news.pop_back();
    }

    const UnionRoll::Union* own() const { return roll.unionOf(player.account.rid); }

    const UnionRoll::Union& requireOwn() const {
        const UnionRoll::Union* found = own();
        require(found, "大哥,你还没有加入势力");
        return *found;
    }

    Guild& guildOf(int id) { return guilds.guilds[id]; }

    int rankOf(const UnionRoll::Union& of, int rid) {
        if (of.leader == rid) return kLeader;
        const auto& ranks = guildOf(of.id).ranks;
        const auto found = ranks.find(rid);
        return found == ranks.end() ? kMember : std::clamp(found->second, int{kSecond}, int{kMember});
    }

    int countOfRank(const UnionRoll::Union& of, int rank) {
        return static_cast<int>(std::ranges::count_if(of.members, [&](int rid) { return rankOf(of, rid) == rank; }));
    }

    const UnionRoll::Union* byName(const std::string& name) const {
        for (const auto& [id, found] : roll.unions) {
            if (found.name == name) return &found;
        }
        return nullptr;
    }

    const UnionRoll::Union& byId(int id) const {
        const auto found = roll.unions.find(id);
        require(found != roll.unions.end(), "大哥,这个势力已经不存在了");
        return found->second;
    }

    bool hasApplied(int id, int rid) { return std::ranges::count(guildOf(id).applicants, rid) > 0; }

    int applicationsOf(int rid) {
        int count = 0;
        for (const auto& [id, guild] : guilds.guilds)
            count += static_cast<int>(std::ranges::count(guild.applicants, rid));
        return count;
    }

    // 1: he may apply; 0: it is full; 2: he is waiting for its answer.
    int stateFor(const UnionRoll::Union& of) {
        if (hasApplied(of.id, player.account.rid)) return 2;
        return std::ssize(of.members) >= maxMembersOf(guildOf(of.id).level) ? 0 : 1;
    }

    Json::Value entryOf(const UnionRoll::Union& of) {
        const Guild& guild = guildOf(of.id);
        return jsonObject({{"guildid", of.id},
                           {"name", of.name},
                           {"lv", guild.level},
                           {"num", static_cast<int>(of.members.size())},
                           {"maxnum", maxMembersOf(guild.level)},
                           {"declaration", guild.declaration},
                           {"state", stateFor(of)}});
    }

    Json::Value memberOf(const UnionRoll::Union& of, int rid) {
        const Account& account = player.other(rid).account;
        const int rank = rankOf(of, rid);
        return jsonObject({{"rid", rid},
                           {"username", account.name},
                           {"guildclass", kTitles[rank]},
                           {"rolelv", account.level},
                           {"capacity", powerOf(account)},
                           {"lastlogin", timeText(std::max(account.lastLoginAt, account.createdAt))},
                           {"authority", rank},
                           {"devote", guildOf(of.id).devotion[rid]}});
    }

    void takeIn(const UnionRoll::Union& of, int rid) {
        require(!roll.unionOf(rid), "大哥,此人已加入其他势力");
        Guild& guild = guildOf(of.id);
        require(std::ssize(of.members) < maxMembersOf(guild.level), "大哥,势力人数已满");
        for (auto& [id, other] : guilds.guilds) std::erase(other.applicants, rid);
        roll.unions.at(of.id).members.push_back(rid);
        guild.ranks[rid] = kMember;
        addNews(guild, strf("%s加入了势力", player.other(rid).account.name), player.now);
    }

    void leave(int rid) {
        const UnionRoll::Union* from = roll.unionOf(rid);
        if (!from) return;
        const int id = from->id;
        const bool wasLeader = from->leader == rid;
        Guild& guild = guildOf(id);
        guild.ranks.erase(rid);
        roll.leave(rid);
        const auto still = roll.unions.find(id);
        if (still == roll.unions.end()) {
            guilds.guilds.erase(id);
            return;
        }
        if (wasLeader) {
            // The highest ranked of those left leads, the earliest of them if several share the rank.
            UnionRoll::Union& left = still->second;
            left.leader = *std::ranges::min_element(left.members, {}, [&](int member) { return rankOf(left, member); });
            guild.ranks[left.leader] = kLeader;
        }
        addNews(guild, strf("%s离开了势力", player.other(rid).account.name), player.now);
    }
};

// The answers.

void answerHome(Call& call) {
    Society society(call);
    const UnionRoll::Union* own = society.own();
    if (!own) {
        call.answer["state"] = 0;
        return;
    }
    Guild& guild = society.guildOf(own->id);
    call.answer["state"] = 1;
    call.answer["guildid"] = own->id;
    call.answer["name"] = own->name;
    call.answer["lv"] = guild.level;
    call.answer["num"] = static_cast<int>(own->members.size());
    call.answer["maxnum"] = maxMembersOf(guild.level);
    call.answer["exp"] = guild.exp;
    call.answer["nextexp"] = nextExpOf(guild.level);
    call.answer["bulletin"] = guild.bulletin;
    Json::Value news = jsonArray();
    for (const News& item : guild.news)
        news.append(jsonObject({{"content", item.content}, {"time", timeText(item.time)}}));
    call.answer["news"] = news;
}

void requireLevelToJoin(const Call& call) {
    require(call.account.level >= kLevelToJoin, strf("大哥,势力将在%d级开启", kLevelToJoin));
}

void answerList(Call& call) {
    requireLevelToJoin(call);
    Society society(call);
    Json::Value list = jsonArray();
    Json::Value applied = jsonArray();
    for (const auto& [id, found] : society.roll.unions) {
        list.append(society.entryOf(found));
        if (society.hasApplied(id, call.account.rid)) applied.append(society.entryOf(found));
    }
    call.answer["guildlist"] = list;
    call.answer["applylist"] = applied;
}

void setUp(Call& call) {
    requireLevelToJoin(call);
    Society society(call);
    require(!society.own(), "大哥,你已经有势力了");
    const std::string name = call.params.text("guildname");
    require(!name.empty(), "大哥,请输入势力名称");
    require(utf8::length(name) <= kLongestName, "大哥,公会名称不能多于5个字");
    require(!society.byName(name), "大哥,这个名字已经有人用了");
    // Gold when he has enough of it, silver otherwise.
    if (call.account.gold >= kFoundingGold) {
        call.chargeGold(kFoundingGold);
    } else {
        call.chargeSilver(kFoundingSilver);
    }
    for (auto& [id, guild] : society.guilds.guilds) std::erase(guild.applicants, call.account.rid);
    const UnionRoll::Union& made = society.roll.found(name, call.account.rid);
    Guild& guild = society.guildOf(made.id);
    guild = Guild{};
    guild.ranks[call.account.rid] = kLeader;
    guild.declaration = "同心同德,共图大业";
    Society::addNews(guild, strf("%s创立了势力", call.account.name), call.now);
    answerHome(call);
}

void apply(Call& call) {
    requireLevelToJoin(call);
    Society society(call);
    require(!society.own(), "大哥,你已经有势力了");
    const UnionRoll::Union* target = nullptr;
    if (call.params.has("guildid")) {
        target = &society.byId(call.params.whole("guildid"));
    } else {
        target = society.byName(call.params.text("guildname"));
        require(target, "大哥,没有找到这个势力");
    }
    Guild& guild = society.guildOf(target->id);
    require(!society.hasApplied(target->id, call.account.rid), "大哥,你已经申请过了,请耐心等待");
    require(std::ssize(target->members) < maxMembersOf(guild.level), "大哥,这个势力人数已满");
    require(society.applicationsOf(call.account.rid) < kMostApplications,
            strf("大哥,最多同时申请%d个势力", kMostApplications));
    require(std::ssize(guild.applicants) < kMostApplicants, "大哥,申请的人太多了,请稍后再来");
    guild.applicants.push_back(call.account.rid);
    call.answer["targetguild"] = society.entryOf(*target);
}

void cancelApplication(Call& call) {
    Society society(call);
    const UnionRoll::Union& target = society.byId(call.params.whole("guildid"));
    require(society.hasApplied(target.id, call.account.rid), "大哥,你没有申请这个势力");
    std::erase(society.guildOf(target.id).applicants, call.account.rid);
    call.answer["targetguild"] = society.entryOf(target);
}

void answerMembers(Call& call, Society& society, const UnionRoll::Union& own) {
    Json::Value members = jsonArray();
    std::vector<int> rids = own.members;
    std::ranges::stable_sort(rids, {}, [&](int rid) { return society.rankOf(own, rid); });
    for (int rid : rids) members.append(society.memberOf(own, rid));
    call.answer["guildid"] = own.id;
    call.answer["authority"] = society.rankOf(own, call.account.rid);
    call.answer["maxnum"] = maxMembersOf(society.guildOf(own.id).level);
    call.answer["members"] = members;
}

void memberList(Call& call) {
    Society society(call);
    answerMembers(call, society, society.requireOwn());
}

struct Target {
    const UnionRoll::Union& own;
    int rid;
    int ownRank;
    int targetRank;
};

Target targetOf(Call& call, Society& society) {
    const UnionRoll::Union& own = society.requireOwn();
    require(call.params.whole("guildid") == own.id, "大哥,你不在这个势力");
    const int rid = call.params.whole("targetrid");
    require(rid != call.account.rid, "大哥,不能对自己操作");
    require(std::ranges::count(own.members, rid) > 0, "大哥,此人不在势力中");
    return {own, rid, society.rankOf(own, call.account.rid), society.rankOf(own, rid)};
}

constexpr const char* kNoRight = "权限不足,无法操作";

void promote(Call& call) {
    Society society(call);
    const Target target = targetOf(call, society);
    const int rank = target.targetRank - 1;
    require(target.ownRank < rank, kNoRight);
    require(rank != kSecond || society.countOfRank(target.own, kSecond) < kMostSeconds, "大哥,二嫂只能有一位");
    require(rank != kThird || society.countOfRank(target.own, kThird) < kMostThirds, "大哥,三弟最多两位");
    Guild& guild = society.guildOf(target.own.id);
    guild.ranks[target.rid] = rank;
    Society::addNews(guild, strf("%s升任%s", call.other(target.rid).account.name, kTitles[rank]), call.now);
    answerMembers(call, society, target.own);
}

void demote(Call& call) {
    Society society(call);
    const Target target = targetOf(call, society);
    require(target.targetRank != kMember, "大哥,此人没有职务");
    require(target.ownRank < target.targetRank, kNoRight);
    society.guildOf(target.own.id).ranks[target.rid] = kMember;
    answerMembers(call, society, target.own);
}

void kickOut(Call& call) {
    Society society(call);
    const Target target = targetOf(call, society);
    require(target.ownRank <= kSecond && target.ownRank < target.targetRank, kNoRight);
    const UnionRoll::Union& own = target.own;
    society.leave(target.rid);
    answerMembers(call, society, own);
}

void quit(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    require(call.params.whole("rid") == call.account.rid, "大哥,只能自己退出势力");
    require(call.params.whole("guildid") == own.id, "大哥,你不在这个势力");
    society.leave(call.account.rid);
}

// Management: the leader and the second.

const UnionRoll::Union& requireManager(Call& call, Society& society) {
    const UnionRoll::Union& own = society.requireOwn();
    require(society.rankOf(own, call.account.rid) <= kSecond, kNoRight);
    return own;
}

void manageInfo(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    const Guild& guild = society.guildOf(own.id);
    call.answer["name"] = own.name;
    call.answer["declaration"] = guild.declaration;
    call.answer["bulletin"] = guild.bulletin;
}

void manage(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = requireManager(call, society);
    const std::string declaration = call.params.text("declaration");
    const std::string bulletin = call.params.text("bulletin");
    require(utf8::length(declaration) <= kLongestDeclaration, "大哥，宣言不能超过15个字");
    require(utf8::length(bulletin) <= kLongestBulletin, "大哥，公告不能超过50个字");
    Guild& guild = society.guildOf(own.id);
    guild.declaration = declaration;
    guild.bulletin = bulletin;
    manageInfo(call);
}

void rename(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    require(society.rankOf(own, call.account.rid) == kLeader, kNoRight);
    const std::string name = call.params.text("guildname");
    require(!name.empty(), "大哥,请输入工会名称");
    require(utf8::length(name) <= kLongestName, "大哥,公会名称不能多于5个字");
    const UnionRoll::Union* taken = society.byName(name);
    require(!taken || taken->id == own.id, "大哥,这个名字已经有人用了");
    call.chargeGold(kRenamingGold);
    society.roll.unions.at(own.id).name = name;
    Society::addNews(society.guildOf(own.id), strf("势力更名为%s", name), call.now);
    manageInfo(call);
}

// Applications to the player's union.

void answerApplicants(Call& call, Society& society, const UnionRoll::Union& own) {
    Json::Value list = jsonArray();
    for (int rid : society.guildOf(own.id).applicants) {
        const Account& account = call.other(rid).account;
        list.append(jsonObject({{"rid", rid},
                                {"username", account.name},
                                {"rolelv", account.level},
                                {"capacity", powerOf(account)},
                                {"lastlogin", timeText(std::max(account.lastLoginAt, account.createdAt))}}));
    }
    call.answer["num"] = list.size();
    call.answer["applylist"] = list;
}

void applicants(Call& call) {
    Society society(call);
    answerApplicants(call, society, society.requireOwn());
}

void accept(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = requireManager(call, society);
    const int rid = call.params.whole("applicantrid");
    require(society.hasApplied(own.id, rid), "大哥,此人没有申请加入");
    society.takeIn(own, rid);
    answerApplicants(call, society, own);
}

void clearApplicants(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = requireManager(call, society);
    society.guildOf(own.id).applicants.clear();
    answerApplicants(call, society, own);
}

// The ranking: by level, then experience, then members.

void ranking(Call& call) {
    Society society(call);
    std::vector<const UnionRoll::Union*> ranked;
    for (const auto& [id, found] : society.roll.unions) ranked.push_back(&found);
    const auto order = [&](const UnionRoll::Union* of) {
        const Guild& guild = society.guildOf(of->id);
        return std::tuple(-guild.level, -guild.exp, -static_cast<int>(of->members.size()), of->id);
    };
    std::ranges::sort(ranked, {}, order);
    Json::Value list = jsonArray();
    int place = 0;
    for (const UnionRoll::Union* of : ranked) {
        const Guild& guild = society.guildOf(of->id);
        list.append(jsonObject({{"rank", ++place},
                                {"guildname", of->name},
                                {"username", call.other(of->leader).account.name},
                                {"lv", guild.level},
                                {"num", static_cast<int>(of->members.size())},
                                {"maxnum", maxMembersOf(guild.level)}}));
    }
    call.answer["list"] = list;
}

// The union's chat, the oldest line first.

std::string channelOf(const UnionRoll::Union& of) { return strf("union:%d", of.id); }

void chat(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    const auto& lines = call.shared<ChatChannels>().lines[channelOf(own)];
    Json::Value list = jsonArray();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        list.append(
            jsonObject({{"username", line->speaker}, {"content", line->content}, {"dateline", line->dateLine}}));
    }
    call.answer["list"] = list;
}

void chatSend(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    const std::string content = call.params.text("content");
    require(!content.empty(), "请不要发送空消息");
    require(utf8::length(content) <= kLongestChatLine, "大哥,这句话太长了");
    call.shared<ChatChannels>().add(channelOf(own), {call.account.rid, call.account.name, content, call.now});
    chat(call);
}

// Worship: once a day, free for 100 experience or for 100 gold for 300; each brings supplies and contribution.

struct Visited {
    static constexpr const char* kKey = "unionVisit";
    bool done = false;

    void fields(Fields& field) { field("done", done); }
};

struct Visit {
    const char* deed;
    int gold;
    int exp;
    int supplies;
    int devotion;
};
constexpr Visit kVisits[] = {{"参拜了大哥", 0, 100, 10, 10}, {"膜拜了大哥", 100, 300, 30, 30}};

void gainExp(Guild& guild, int exp) {
    guild.exp += exp;
    while (guild.level < kHighestLevel && guild.exp >= nextExpOf(guild.level)) {
        guild.exp -= nextExpOf(guild.level);
        ++guild.level;
    }
}

void answerVisits(Call& call, Society& society, const UnionRoll::Union& own) {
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
    require(!call.stateToday<Visited>().done, "大哥,今天已经参拜过了,明天再来吧");
    const Visit& kind = kVisits[call.params.whole("type", 0, 1)];
    if (kind.gold) call.chargeGold(kind.gold);
    call.stateToday<Visited>().done = true;
    Guild& guild = society.guildOf(own.id);
    gainExp(guild, kind.exp);
    guild.supplies[call.account.rid] += kind.supplies;
    guild.devotion[call.account.rid] += kind.devotion;
    guild.visits.insert(guild.visits.begin(), {call.account.name + kind.deed, call.now});
    if (std::ssize(guild.visits) > kKeptVisits) guild.visits.pop_back();
    answerVisits(call, society, own);
    call.answer["attribute"] = kind.supplies;
    call.answer["getdevote"] = kind.devotion;
}

// The shop: goods for the member's supplies, each opening at a level of the union, and the donations that buy them.

struct Goods {
    int id;
    const char* title;
    const char* desc;
    int guildLevel;
    int cost;
    const char* icon;
    int (*tid)(const Catalogue&);
    int count;
};

int hornOf(const Catalogue&) { return kHorn; }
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
    int supplies;
    int exp;
};
constexpr Donation kDonations[] = {{kSilver, 100000, 10, 50}, {kGold, 100, 20, 100}, {kGold, 1000, 250, 1000}};
constexpr int kDonationsADay = 3;  // of each kind

struct Donated {
    static constexpr const char* kKey = "unionDonations";
    std::vector<int> times = std::vector<int>(std::size(kDonations));

    void fields(Fields& field) { field("times", times); }
};

void answerShop(Call& call, Society& society, const UnionRoll::Union& own) {
    Guild& guild = society.guildOf(own.id);
    call.answer["attribute"] = guild.supplies[call.account.rid];
    Json::Value donations = jsonArray();
    for (const Donation& donation : kDonations) donations.append(strf("%d", donation.supplies));
    call.answer["donateavailabe"] = donations;
    Json::Value list = jsonArray();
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
    int& supplies = guild.supplies[call.account.rid];
    require(supplies >= goods->cost, "大哥,军资不足");
    const int tid = goods->tid(call.catalogue);
    require(tid > 0, "大哥,这件商品已经兑完了");
    const eCardType type = LLTools::cardTypeByCardid(tid);
    if (type == kCardTypeRole || type == kCardTypeEquip) call.requireRoom(type);
    supplies -= goods->cost;
    call.grant(Reward{tid, goods->count});
    answerShop(call, society, own);
    call.answer["card"] = Json::Value(Json::arrayValue);
    call.answer["card"].append(jsonObject({{"tid", tid}, {"num", goods->count}}));
}

void donate(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    const int kind = call.params.whole("type", 1, std::size(kDonations)) - 1;
    int& times = call.stateToday<Donated>().times.at(kind);
    require(times < kDonationsADay, "大哥,今天的这项捐献已经满了,明天再来吧");
    const Donation& donation = kDonations[kind];
    call.charge(Reward{donation.currency, donation.amount});
    ++times;
    Guild& guild = society.guildOf(own.id);
    guild.supplies[call.account.rid] += donation.supplies;
    guild.devotion[call.account.rid] += donation.supplies;
    gainExp(guild, donation.exp);
    answerShop(call, society, own);
    call.answer["acquireattribute"] = donation.supplies;
}

// What the invented players do.

// A member of the player's union says something.
void talk(Turn& turn) {
    Society society(turn.player);
    const UnionRoll::Union* own = society.own();
    if (!own || own->members.size() < 2) return;
    std::vector<int> others;
    for (int rid : own->members) {
        if (isInvented(rid)) others.push_back(rid);
    }
    if (others.empty()) return;
    const Account& speaker = turn.world.rival(turn.dice.pick(others));
    turn.player.shared<ChatChannels>().add(channelOf(*own),
                                           {speaker.rid, speaker.name, turn.dice.pick(kChatter), turn.time});
}

// An invented player of no union applies to the one that the player leads or seconds.
void applyToPlayers(Turn& turn) {
    Society society(turn.player);
    const UnionRoll::Union* own = society.own();
    if (!own || society.rankOf(*own, turn.player.account.rid) > kSecond) return;
    Guild& guild = society.guildOf(own->id);
    if (std::ssize(guild.applicants) >= kMostApplicants) return;
    const Player& actor = turn.actor();
    const int rid = actor.account.rid;
    if (society.roll.unionOf(rid) || society.hasApplied(own->id, rid)) return;
    guild.applicants.push_back(rid);
}

// The leader of an invented union takes the player in, the earliest of his applications first.
void answerPlayers(Turn& turn) {
    Society society(turn.player);
    const int rid = turn.player.account.rid;
    if (society.own()) return;
    for (auto& [id, guild] : society.guilds.guilds) {
        if (!society.hasApplied(id, rid)) continue;
        const UnionRoll::Union& of = society.byId(id);
        if (!isInvented(of.leader)) continue;
        if (std::ssize(of.members) >= maxMembersOf(guild.level)) {
            std::erase(guild.applicants, rid);
            continue;
        }
        society.takeIn(of, rid);
        return;
    }
}

void addToProfile(Player& player, Profile profile) {
    if (profile != Profile::veteran) return;
    Society society(player);
    const UnionRoll::Union& made = society.roll.found(kVeteranUnion, player.account.rid);
    Guild& guild = society.guildOf(made.id);
    guild = Guild{.level = 4, .exp = 2100};
    guild.declaration = "洛阳城下,铁卫如山";
    guild.bulletin = "每日记得膜拜大哥、捐献军资。副本三章都要打完!";
    guild.ranks[player.account.rid] = kLeader;
    guild.devotion[player.account.rid] = 2600;
    guild.supplies[player.account.rid] = 600;
    // Invented players of no union, near the veteran's level.
    std::vector<int> free;
    for (const Account& rival : player.world.rivals()) {
        if (!society.roll.unionOf(rival.rid)) free.push_back(rival.rid);
    }
    std::ranges::sort(free, {},
                      [&](int rid) { return std::abs(player.world.rival(rid).level - player.account.level); });
    UnionRoll::Union& mine = society.roll.unions.at(made.id);
    for (int k = 0; k < kVeteranMembers && k < std::ssize(free); ++k) {
        mine.members.push_back(free[k]);
        guild.devotion[free[k]] = 150 * (kVeteranMembers - k);
    }
    Society::giveRanks(mine, guild);
    for (int k = kVeteranMembers; k < kVeteranMembers + kVeteranApplicants && k < std::ssize(free); ++k) {
        guild.applicants.push_back(free[k]);
    }
    Society::addNews(guild, strf("%s创立了势力", player.account.name), player.now - 2 * kDay);
    for (int k = 0; k < 3 && k < std::ssize(free); ++k) {
        Society::addNews(guild, strf("%s加入了势力", player.world.rival(free[k]).name), player.now - kDay + k * kHour);
    }
    ChatChannels& channels = player.shared<ChatChannels>();
    for (int k = 0; k < 4 && k < std::ssize(free); ++k) {
        const Account& speaker = player.world.rival(free[k]);
        channels.add(channelOf(mine), {speaker.rid, speaker.name, kChatter[k], player.now - kHour + k * kMinute});
    }
}

const bool added = addFeature({
    .actions = {{"guild", answerHome},
                {"guildlist", answerList},
                {"guildsetup", setUp},
                {"guildapply", apply},
                {"guildapplycancel", cancelApplication},
                {"guildmemberlist", memberList},
                {"guildpromote", promote},
                {"guilddemote", demote},
                {"guildkickout", kickOut},
                {"guildquit", quit},
                {"guildmanageinfo", manageInfo},
                {"guildmanage", manage},
                {"guildrename", rename},
                {"guildapplylist", applicants},
                {"guildapplyaccept", accept},
                {"guildclearapplylist", clearApplicants},
                {"guildrank", ranking},
                {"guildchat", chat},
                {"guildchatsend", chatSend},
                {"guildvisitrecord", visitRecord},
                {"guildvisit", visit},
                {"guildshop", shop},
                {"guildshopexchange", exchange},
                {"guilddonate", donate}},
    .profile = addToProfile,
    .records = {record<Guilds>()},
    .acts = {{.name = "union:talk", .every = 3 * kMinute, .mostMissed = 5, .play = talk},
             {.name = "union:apply", .every = 20 * kMinute, .mostMissed = 2, .play = applyToPlayers},
             {.name = "union:answer", .every = 10 * kMinute, .mostMissed = 1, .play = answerPlayers}},
});

}  // namespace
}  // namespace drel::server
