// What the union features share on the server: the ranks, a union's own record beside its roll of members, and the
// society that a request sees through them.
#pragma once

#include <algorithm>
#include <ctime>

#include "devserver/Feature.h"
#include "devserver/rules/Rivals.h"
#include "devserver/rules/Society.h"

namespace drel::server::unions {

inline constexpr int kFoundingGold = 500;
inline constexpr int kFoundingSilver = 5000000;
inline constexpr int kRenamingGold = 500;
inline constexpr int kLevelToJoin = 10;
inline constexpr std::size_t kLongestName = 5;  // characters
inline constexpr std::size_t kLongestDeclaration = 15;
inline constexpr std::size_t kLongestBulletin = 50;
inline constexpr std::size_t kLongestChatLine = 60;
inline constexpr int kMostApplications = 3;  // of one player, waiting at once
inline constexpr int kMostApplicants = 20;   // waiting for one union
inline constexpr int kKeptNews = 10;
inline constexpr int kHighestLevel = 10;
inline constexpr int kKeptVisits = 30;

enum Rank { kLeader = 1, kSecond = 2, kThird = 3, kMember = 4 };
inline constexpr int kMostSeconds = 1;
inline constexpr int kMostThirds = 2;

inline constexpr const char* kTitles[] = {"", "大哥", "二嫂", "三弟", "小弟"};

// The invented unions, the biggest first; each takes every eighth invented player from its first one on.
struct Founding {
    const char* name;
    int size;
    const char* declaration;
    const char* bulletin;
};
inline constexpr Founding kFoundings[] = {
    {"桃园结义", 22, "同心协力,救困扶危", "每晚八点一同打势力副本,缺席三日者请出势力。"},
    {"虎牢关", 18, "天下英雄,尽在此关", "新人入帮先去膜拜大哥,每日捐献莫忘。"},
    {"赤壁水师", 14, "东风已至,火烧连营", "水师操练,每日必到。"},
    {"官渡义军", 11, "以少胜多,方显英雄", "粮草先行,副本次数请用完。"},
    {"铜雀台", 9, "铜雀春深,揽尽风流", "欢迎各路好汉加入。"},
    {"卧龙岗", 7, "运筹帷幄之中", "只收十五级以上的兄弟。"},
    {"江东子弟", 5, "江东才俊,共图大业", ""},
    {"西凉铁骑", 3, "铁骑所向,无坚不摧", "人少,但个个能打。"},
};
inline constexpr int kInventedUnions = std::size(kFoundings);

// The veteran's own union: the player leads it, with a few invented players of no other union.
inline constexpr const char* kVeteranUnion = "洛阳铁卫";
inline constexpr int kVeteranMembers = 8;
inline constexpr int kVeteranApplicants = 2;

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

    // A union that the roll lacks is left out, and so are those who are gone. A roll without unions has lost the
    // invented ones, which are founded again.
    void check(RecordCheck& check) {
        const UnionRoll roll = check.record<UnionRoll>();
        std::erase_if(guilds, [&](const auto& entry) { return !roll.unions.contains(entry.first); });
        founded = founded && !roll.unions.empty();
        const auto gone = [&](const auto& entry) { return !check.knows(entry.first); };
        for (auto& [id, guild] : guilds) {
            const std::string of = strf("union %d's", id);
            check(of + " level", guild.level, 1, kHighestLevel)(of + " experience", guild.exp, 0,
                                                                Params::kLargestWhole);
            for (std::map<int, int>* byRole : {&guild.ranks, &guild.devotion, &guild.supplies})
                std::erase_if(*byRole, gone);
            std::erase_if(guild.applicants, [&](int rid) { return !check.knows(rid); });
            for (const auto& [rid, devotion] : guild.devotion)
                check(of + " devotion", devotion, -Params::kLargestWhole, Params::kLargestWhole);
            for (const auto& [rid, supplies] : guild.supplies)
                check(of + " supplies", supplies, 0, Params::kLargestWhole);
            for (const News& news : guild.news) check.time(of + " news", news.time);
            for (const News& visit : guild.visits) check.time(of + " visit", visit.time);
        }
    }

    void fields(Fields& field) { field("guilds", guilds)("founded", founded); }
};

// What a visit to the leader says of the visitor, free or for gold.
inline constexpr const char* kVisitDeeds[] = {"参拜了大哥", "膜拜了大哥"};

inline int nextExpOf(int level) { return 1000 * level; }
inline int maxMembersOf(int level) { return 20 + 2 * level; }

inline std::string timeText(Time time) {
    const std::time_t local = time + kZoneOffset;
    std::tm parts{};
    gmtime_r(&local, &parts);
    return strf("%02d-%02d %02d:%02d", parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min);
}

// When a member was last seen. The invented players never log in, so each is given an hour of the last two days
// by his id, which holds for the hour.
inline Time lastSeen(const Account& account, Time now) {
    if (isInvented(account.rid)) return now - now % kHour - Time{account.rid % 48} * kHour - (account.rid % 60) * 60;
    return std::max(account.lastLoginAt, account.createdAt);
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
                // One whose union was kept when these records were set aside stays in it.
                if (place < invented.size() && !roll.unionOf(invented[place].rid))
                    members.push_back(invented[place].rid);
            }
            if (members.empty()) continue;
            UnionRoll::Union& made = found(freeName(founding.name), members.front());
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

    static void addVisit(Guild& guild, std::string content, Time time) {
        guild.visits.insert(guild.visits.begin(), {std::move(content), time});
        if (std::ssize(guild.visits) > kKeptVisits) guild.visits.pop_back();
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

    // Every union is founded and renamed through these, so that no two ever share a name.
    UnionRoll::Union& found(const std::string& name, int leader) {
        requireFree(name, nullptr);
        return roll.found(name, leader);
    }

    void rename(const UnionRoll::Union& of, const std::string& name) {
        requireFree(name, &of);
        roll.unions.at(of.id).name = name;
    }

    // The name, or else the first of it with a number after it that no union has.
    std::string freeName(const std::string& name) const {
        std::string free = name;
        for (int number = 2; byName(free); ++number) free = strf("%s%d", name, number);
        return free;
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
                           {"lastlogin", timeText(lastSeen(account, player.now))},
                           {"authority", rank},
                           {"devote", guildOf(of.id).devotion[rid]}});
    }

    void requireFree(const std::string& name, const UnionRoll::Union* renamed) const {
        const UnionRoll::Union* taken = byName(name);
        require(!taken || taken == renamed, "大哥,这个名字已经有人用了");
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

}  // namespace drel::server::unions
