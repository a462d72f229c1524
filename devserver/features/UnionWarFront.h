// The stronghold war's records, which every union shares, and the front: the war as one request sees it, settled
// up to its moment, with what the actions do to it and the answers they give (UnionWarFront.cpp).
#pragma once

#include <algorithm>
#include <climits>
#include <numeric>

#include "devserver/features/UnionSociety.h"
#include "devserver/features/UnionWar.h"
#include "devserver/rules/Fights.h"

namespace drel::server::war {

using unions::Guild;
using unions::Society;

constexpr int kFirstTownId = 701;
constexpr int kGarrison = 11;  // the post of the hired troops
constexpr int kPosts = 10;
constexpr const char* kPostNames[] = {"",       "元帅", "军师", "副将", "监军", "左先锋",
                                      "右先锋", "都尉", "都伯", "什长", "伍长", "守军"};

constexpr int kAttackSeconds = 30 * kMinute;
constexpr int kProtectionSeconds = kHour;
constexpr int kFightsADay = 10;
constexpr int kConquestTrophies = 300;
constexpr int kHourlyTrophies = 30;
constexpr int kFirstTrophiesALevel = 30;
constexpr int kKeptEvents = 30;

constexpr int kMostTroops = 200;
constexpr int kServiceSeconds = 2 * kHour;
constexpr int kLongestService = 24 * kHour;
constexpr int kEggsAPurchase = 50;
constexpr int kEggPrice = 20;  // gold
constexpr int kMostReinforcements = 50;

struct Offer {
    int id;
    int currency;  // 1 gold, 2 silver
    int price;
    int adds;
};
constexpr Offer kTroopOffers[] = {{1, 2, 100000, 5}, {2, 1, 30, 10}, {3, 1, 80, 30}};
constexpr Offer kReinforcementOffers[] = {{1, 2, 50000, 1}, {2, 1, 20, 3}, {3, 1, 60, 10}};

struct TownPlan {
    const char* name;
    int holder;      // the invented union's index, or -1 for the rebels who hold it at first
    int protection;  // seconds at the founding
    int troops;
};
constexpr TownPlan kPlans[kTowns] = {
    {"洛阳", -1, 0, 8},
    {"长安", -1, 0, 20},
    {"许昌", 0, 40 * kMinute, 60},
    {"邺城", 1, 0, 40},
    {"宛城", 2, 15 * kMinute, 30},
    {"襄阳", 3, 0, 30},
    {"成都", 4, 50 * kMinute, 20},
    {"建业", 5, 0, 20},
    {"汉中", 6, 25 * kMinute, 10},
    {"北平", 7, 0, 10},
};

struct Town {
    int id = 0;
    std::string name;
    int holder = 0;  // a union's id; 0 for the rebels
    Time safeUntil = 0;
    std::map<int, int> posts;  // role ids by job id
    int troops = 0;
    Time troopsUntil = 0;  // 0: the rebels, who serve for ever and eat nothing
    int eggs = 0;
    Time fedAt = 0;
    std::map<int, std::vector<int>> spied;  // job ids by the spying union

    void fields(Fields& field) {
        field("id", id)("name", name)("holder", holder)("safeUntil", safeUntil)("posts", posts)("troops", troops)(
            "troopsUntil", troopsUntil)("eggs", eggs)("fedAt", fedAt)("spied", spied);
    }
};

struct Attack {
    int town = 0;
    Time endsAt = 0;
    std::vector<int> queue;            // the job ids to beat, in order
    int next = 0;                      // within the queue
    std::vector<std::int64_t> hpLeft;  // of the defender in front, by fighter; empty before his first fight
    std::int64_t maxHp = 0;

    void fields(Fields& field) {
        field("town", town)("endsAt", endsAt)("queue", queue)("next", next)("hpLeft", hpLeft)("maxHp", maxHp);
    }
};

struct Event {
    std::string text;
    int side = 0;  // the union it went well for
    Time time = 0;

    void fields(Fields& field) { field("text", text)("side", side)("time", time); }
};

struct War {
    static constexpr const char* kKey = "unionWar";

    std::vector<Town> towns;
    std::map<int, Attack> attacks;      // by the attacking union
    std::map<int, int> reinforcements;  // by union
    std::map<int, int> reserves;        // the depots' trophies, by union
    std::vector<Event> events;          // the latest first
    bool founded = false;

    // What a union that has ended held goes to the rebels, and a post of a role who is gone is left empty.
    void check(RecordCheck& check) {
        const UnionRoll roll = check.record<UnionRoll>();
        const auto ended = [&](const auto& entry) { return !roll.unions.contains(entry.first); };
        check.require(towns.size() == (founded ? std::size_t{kTowns} : 0), "its towns are not all there");
        for (std::size_t index = 0; index < towns.size(); ++index) {
            Town& town = towns[index];
            const std::string of = town.name + "'s";
            check.require(town.id == kFirstTownId + static_cast<int>(index), of + " id is another town's");
            if (!roll.unions.contains(town.holder)) town.holder = 0;
            if (!town.holder) town.posts.clear();
            std::erase_if(town.posts, [&](const auto& post) { return !check.knows(post.second); });
            std::erase_if(town.spied, ended);
            for (const auto& [job, rid] : town.posts) check(of + " post", job, 1, kGarrison);
            for (const auto& [spy, jobs] : town.spied) {
                for (int job : jobs) check(of + " spied post", job, 1, kGarrison);
            }
            check(of + " troops", town.troops, 0, kMostTroops)(of + " food", town.eggs, 0, Params::kLargestWhole);
            check.time(of + " safety", town.safeUntil)
                .time(of + " service", town.troopsUntil)
                .time(of + " meal", town.fedAt);
        }
        std::erase_if(attacks, ended);
        std::erase_if(reinforcements, ended);
        std::erase_if(reserves, ended);
        for (const auto& [side, attack] : attacks) {
            const std::string of = strf("union %d's attack", side);
            check(of + "'s town", attack.town, kFirstTownId, kFirstTownId + kTowns - 1)
                .time(of + "'s end", attack.endsAt);
            for (int job : attack.queue) check(of + "'s defender", job, 1, kGarrison);
            check(of + "'s place", attack.next, 0, std::ssize(attack.queue))(of + "'s hit points", attack.maxHp, 0,
                                                                             1LL << 53);
            for (std::int64_t hp : attack.hpLeft) check(of + "'s hit points left", hp, 0, attack.maxHp);
        }
        for (const auto& [side, count] : reinforcements) check("reinforcements", count, 0, kMostReinforcements);
        for (const auto& [side, trophies] : reserves) check("trophies", trophies, 0, Params::kLargestWhole);
        for (const Event& event : events) check.time("event", event.time);
    }

    void fields(Fields& field) {
        field("towns", towns)("attacks", attacks)("reinforcements", reinforcements)("reserves", reserves)(
            "events", events)("founded", founded);
    }
};

struct Fights {
    static constexpr const char* kKey = "warFights";
    int count = 0;

    void check(RecordCheck& check) { check.count("attacks", count); }

    void fields(Fields& field) { field("count", count); }
};

// The war as one request sees it, settled up to its moment.
struct Front {
    Player& player;
    Society society;
    War& war;

    explicit Front(Player& player) : player(player), society(player), war(player.shared<War>()) {
        if (!war.founded) found();
        settle();
    }

    void found();

    // What the clock has brought: a depot for a union new to the war, attacks that ran out, troops whose service ended
    // or whose eggs ran out.
    void settle();
    Town& townOf(int id);
    Town* heldBy(int unionId);
    bool isInventedUnion(int id) const;
    std::string unionName(int id) const;
    void addEvent(std::string text, int side, Time time);

    const UnionRoll::Union& own() { return society.requireOwn(); }

    bool mayCommand(const UnionRoll::Union& of) { return society.rankOf(of, player.account.rid) <= unions::kSecond; }

    Town& ownTown(int id);

    // The leading general of a member's formation, and his power.
    std::pair<int, int> leaderOf(int rid);

    // The side that holds a post: a member's formation, or the hired troops, who grow with their number.
    Json::Value defenderSide(const Town& town, int job);
    std::vector<int> defenceQueue(const Town& town);
    int powerOfPost(const Town& town, int job);
    int lineupPower(const Town& town);

    static int bonusOf(const Town& town) { return town.troops / 2; }  // per cent

    // The defender in front gets his full hit points before his first fight. A post that has been left since the
    // declaration, or troops that have gone, are passed by. False when nobody is left to fight.
    bool readyDefender(Attack& attack);
    Json::Value attackInfo(int unionId);
    Json::Value ownInfo(const Town& town);

    // What every answer that routes into the war holds.
    void answerState(Json::Value& answer);
    bool isSpied(const Town& town, int job);

    static int spyPrice(int job) { return job == kGarrison ? 30 : 20 + 10 * (kPosts - job); }

    Json::Value garrisonOf(const Town& town);

    // The union takes the town: its posts are empty, and its protection starts.
    void conquer(int unionId, Town& town, Time when);
    Json::Value defendingInfo(const Town& town);
    static Json::Value offerRecord(const Offer& offer);
    Json::Value reinforcementInfo(int unionId);
    void pay(const Offer& offer, int times = 1);
    void credit(const UnionRoll::Union& of, int devotion, Json::Value& answer);
};

inline const Offer& offerOf(const Offer (&offers)[3], int id) {
    const auto found = std::ranges::find(offers, id, &Offer::id);
    require(found != std::end(offers), "大哥,没有这种招募");
    return *found;
}

}  // namespace drel::server::war
