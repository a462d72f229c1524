// The stronghold war's records, which every union shares, and the front: the war as one request sees it, settled
// up to its moment, with what the actions do to it and the answers they give.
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

    void fields(Fields& field) {
        field("towns", towns)("attacks", attacks)("reinforcements", reinforcements)("reserves", reserves)(
            "events", events)("founded", founded);
    }
};

struct Fights {
    static constexpr const char* kKey = "warFights";
    int count = 0;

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

    void found() {
        war.founded = true;
        std::vector<int> invented;
        for (const auto& [id, found] : society.roll.unions) {
            if (std::ranges::all_of(found.members, isInvented)) invented.push_back(id);
        }
        for (int index = 0; index < kTowns; ++index) {
            const TownPlan& plan = kPlans[index];
            Town town{.id = townId(index), .name = plan.name, .troops = plan.troops};
            town.safeUntil = player.now + plan.protection;
            if (plan.holder >= 0 && plan.holder < std::ssize(invented)) {
                town.holder = invented[plan.holder];
                const std::vector<int>& members = society.roll.unions.at(town.holder).members;
                for (int job = 1; job <= kPosts && job <= std::ssize(members); ++job)
                    town.posts[job] = members[job - 1];
                town.troopsUntil = player.now + kLongestService;
                town.eggs = plan.troops * 24;
                town.fedAt = player.now;
            }
            war.towns.push_back(town);
        }
        for (int index = 4; index >= 2; --index) {
            const Town& town = war.towns[index];
            if (town.holder)
                addEvent(strf("%s守住了%s", unionName(town.holder), town.name), town.holder,
                         player.now - kHour * index);
        }
    }

    // What the clock has brought: a depot for a union new to the war, attacks that ran out, troops whose service ended
    // or whose eggs ran out.
    void settle() {
        // A union that has ended leaves its town to the rebels, and its attack.
        for (Town& town : war.towns) {
            if (town.holder && !society.roll.unions.contains(town.holder)) {
                town.holder = 0;
                town.posts.clear();
            }
        }
        std::erase_if(war.attacks, [&](const auto& attack) { return !society.roll.unions.contains(attack.first); });
        // A member who has left the union leaves his post.
        for (Town& town : war.towns) {
            std::erase_if(town.posts, [&](const auto& post) {
                const UnionRoll::Union* of = society.roll.unionOf(post.second);
                return !of || of->id != town.holder;
            });
        }
        for (const auto& [id, found] : society.roll.unions) {
            if (!war.reserves.contains(id)) war.reserves[id] = kFirstTrophiesALevel * society.guildOf(id).level;
        }
        for (auto attack = war.attacks.begin(); attack != war.attacks.end();) {
            if (attack->second.endsAt > player.now) {
                ++attack;
                continue;
            }
            Town& town = townOf(attack->second.town);
            addEvent(strf("%s进攻%s失败", unionName(attack->first), town.name), town.holder, attack->second.endsAt);
            war.reinforcements.erase(attack->first);
            attack = war.attacks.erase(attack);
        }
        for (Town& town : war.towns) {
            if (town.troopsUntil == 0 || town.troops <= 0) continue;
            const Time hours = (player.now - town.fedAt) / kHour;
            if (hours > 0) {
                town.eggs -= static_cast<int>(std::min<Time>(hours * town.troops, INT_MAX / 2));
                town.fedAt += hours * kHour;
            }
            if (town.eggs < 0 || town.troopsUntil <= player.now) {
                if (town.eggs < 0) addEvent(strf("%s的守军缺少茶叶蛋,军心涣散", town.name), 0, player.now);
                town.eggs = std::max(town.eggs, 0);
                town.troops = 0;
                town.troopsUntil = player.now;
            }
        }
    }

    Town& townOf(int id) {
        const auto found = std::ranges::find(war.towns, id, &Town::id);
        require(found != war.towns.end(), "大哥,没有这个据点");
        return *found;
    }

    Town* heldBy(int unionId) {
        const auto found = std::ranges::find(war.towns, unionId, &Town::holder);
        return found == war.towns.end() || unionId == 0 ? nullptr : &*found;
    }

    bool isInventedUnion(int id) const {
        const auto found = society.roll.unions.find(id);
        return found != society.roll.unions.end() && std::ranges::all_of(found->second.members, isInvented);
    }

    std::string unionName(int id) const {
        const auto found = society.roll.unions.find(id);
        return found == society.roll.unions.end() ? "黄巾余党" : found->second.name;
    }

    void addEvent(std::string text, int side, Time time) {
        war.events.insert(war.events.begin(), {std::move(text), side, time});
        if (std::ssize(war.events) > kKeptEvents) war.events.pop_back();
    }

    const UnionRoll::Union& own() { return society.requireOwn(); }

    bool mayCommand(const UnionRoll::Union& of) { return society.rankOf(of, player.account.rid) <= unions::kSecond; }

    Town& ownTown(int id) {
        Town& town = townOf(id);
        require(town.holder == own().id, "大哥,这不是我方的据点");
        return town;
    }

    // The leading general of a member's formation, and his power.
    std::pair<int, int> leaderOf(int rid) {
        const Account& account = player.other(rid).account;
        const Card* first = nullptr;
        for (const Card& card : account.cards) {
            if (card.isGeneral() && card.inFormation() && (!first || card.unit < first->unit)) first = &card;
        }
        return {first ? first->tid : 0, first ? first->round : 0};
    }

    // The side that holds a post: a member's formation, or the hired troops, who grow with their number.
    Json::Value defenderSide(const Town& town, int job) {
        if (job == kGarrison && town.troops <= 0) return {};
        if (job != kGarrison) {
            const auto holder = town.posts.find(job);
            return holder == town.posts.end() ? Json::Value()
                                              : fightSide(player.catalogue, player.other(holder->second).account);
        }
        const std::vector<int> generals = player.catalogue.generals(3);
        Json::Value troop = jsonArray();
        constexpr int kPlaces[] = {1, 4, 7};
        for (int k = 0; k < 3 && !generals.empty(); ++k) {
            const int tid = generals[(town.id + 5 * k) % generals.size()];
            troop.append(monsterRecord(player.catalogue, tid, kPlaces[k], std::clamp(20 + town.troops / 2, 20, 90),
                                       1 + town.troops / 200.0));
        }
        return jsonObject({{"troop", troop}, {"morale", 100}, {"username", "守军"}});
    }

    std::vector<int> defenceQueue(const Town& town) {
        std::vector<int> queue;
        if (town.troops > 0) queue.push_back(kGarrison);
        for (int job = kPosts; job >= 1; --job) {
            if (town.posts.contains(job)) queue.push_back(job);
        }
        return queue;
    }

    int powerOfPost(const Town& town, int job) {
        if (job == kGarrison) return town.troops;
        const auto holder = town.posts.find(job);
        return holder == town.posts.end() ? 0 : unions::powerOf(player.other(holder->second).account);
    }

    int lineupPower(const Town& town) {
        int power = 0;
        for (const auto& [job, rid] : town.posts) power += powerOfPost(town, job);
        return power;
    }

    static int bonusOf(const Town& town) { return town.troops / 2; }  // per cent

    // The defender in front gets his full hit points before his first fight. A post that has been left since the
    // declaration, or troops that have gone, are passed by. False when nobody is left to fight.
    bool readyDefender(Attack& attack) {
        while (attack.next < std::ssize(attack.queue)) {
            if (!attack.hpLeft.empty()) return true;
            const Json::Value side = defenderSide(townOf(attack.town), attack.queue[attack.next]);
            attack.maxHp = 0;
            for (const Json::Value& fighter : side["troop"]) {
                attack.hpLeft.push_back(fighter["hp"].asInt64());
                attack.maxHp += fighter["hp"].asInt64();
            }
            if (attack.hpLeft.empty()) ++attack.next;
        }
        return false;
    }

    Json::Value attackInfo(int unionId) {
        Attack& attack = war.attacks.at(unionId);
        const Town& town = townOf(attack.town);
        const int reinforcements = war.reinforcements[unionId];
        Json::Value info = jsonObject({{"id", town.id},
                                       {"reforceNum", reinforcements},
                                       {"atkattr", reinforcements / 100.0},
                                       {"hpattr", reinforcements / 100.0},
                                       {"time", static_cast<int>(std::max<Time>(attack.endsAt - player.now, 0))}});
        if (!readyDefender(attack)) return info;
        const int job = attack.queue[attack.next];
        const Json::Value side = defenderSide(town, job);
        info["ejname"] = kPostNames[job];
        info["epname"] = job == kGarrison ? strf("%s守军", town.name) : side["username"].asString();
        info["ebattle"] = powerOfPost(town, job);
        info["etid"] = side["troop"][0]["tid"];
        info["eMaxHp"] = static_cast<Json::Int64>(attack.maxHp);
        info["eHp"] =
            static_cast<Json::Int64>(std::accumulate(attack.hpLeft.begin(), attack.hpLeft.end(), std::int64_t{0}));
        return info;
    }

    Json::Value ownInfo(const Town& town) {
        return jsonObject({{"id", town.id},
                           {"time", static_cast<int>(std::max<Time>(town.safeUntil - player.now, 0))},
                           {"battle", lineupPower(town)}});
    }

    // What every answer that routes into the war holds.
    void answerState(Json::Value& answer) {
        const UnionRoll::Union& mine = own();
        Json::Value list = jsonArray();
        for (const Town& town : war.towns) {
            const bool attacked =
                std::ranges::any_of(war.attacks, [&](const auto& entry) { return entry.second.town == town.id; });
            list.append(jsonObject({{"id", town.id},
                                    {"name", town.name},
                                    {"time", static_cast<int>(std::max<Time>(town.safeUntil - player.now, 0))},
                                    {"beAttack", attacked ? 1 : 0},
                                    {"ismy", town.holder == mine.id ? 1 : 0}}));
        }
        answer["list"] = list;
        if (const Town* held = heldBy(mine.id)) answer["mystronghold"] = ownInfo(*held);
        if (war.attacks.contains(mine.id)) answer["myattackinfo"] = attackInfo(mine.id);
    }

    bool isSpied(const Town& town, int job) {
        const auto found = town.spied.find(own().id);
        return found != town.spied.end() && std::ranges::count(found->second, job) > 0;
    }

    static int spyPrice(int job) { return job == kGarrison ? 30 : 20 + 10 * (kPosts - job); }

    Json::Value garrisonOf(const Town& town) {
        Json::Value list = jsonArray();
        std::vector<int> jobs = defenceQueue(town);
        std::ranges::reverse(jobs);  // the marshal first, the hired troops last
        for (int job : jobs) {
            const bool spied = isSpied(town, job);
            Json::Value post = jsonObject({{"jobid", job},
                                           {"estate", spied ? 1 : 0},
                                           {"ejname", kPostNames[job]},
                                           {"eprice", spyPrice(job)},
                                           {"tid", 0},
                                           {"epname", ""},
                                           {"ebattle", 0},
                                           {"ebuff", ""}});
            if (spied) {
                post["ebattle"] = powerOfPost(town, job);
                if (job == kGarrison) {
                    post["tid"] = defenderSide(town, job)["troop"][0]["tid"];
                    post["ebuff"] = strf("攻击+%d%% 血量+%d%%", bonusOf(town), bonusOf(town));
                } else {
                    const int rid = town.posts.at(job);
                    post["tid"] = leaderOf(rid).first;
                    post["epname"] = player.other(rid).account.name;
                }
            }
            list.append(post);
        }
        return list;
    }

    // The union takes the town: its posts are empty, and its protection starts.
    void conquer(int unionId, Town& town, Time when) {
        const int loser = town.holder;
        addEvent(loser ? strf("%s攻占了%s的%s", unionName(unionId), unionName(loser), town.name)
                       : strf("%s从黄巾余党手中夺取了%s", unionName(unionId), town.name),
                 unionId, when);
        town.holder = unionId;
        town.posts.clear();
        town.spied.clear();
        town.troops = 0;
        town.troopsUntil = when;
        town.eggs = 0;
        town.fedAt = when;
        town.safeUntil = when + kProtectionSeconds;
        war.reserves[unionId] += kConquestTrophies;
        war.attacks.erase(unionId);
        war.reinforcements.erase(unionId);
        for (auto other = war.attacks.begin(); other != war.attacks.end();) {
            other = other->second.town == town.id ? war.attacks.erase(other) : std::next(other);
        }
    }

    Json::Value defendingInfo(const Town& town) {
        const int bonus = bonusOf(town);
        Json::Value offers = jsonArray();
        for (const Offer& offer : kTroopOffers) offers.append(offerRecord(offer));
        return jsonObject(
            {{"id", town.id},
             {"reforcenum", town.troops},
             {"time", static_cast<int>(std::max<Time>(town.troopsUntil - player.now, 0))},
             {"eggnum", town.eggs},
             {"atkattr", strf("%d%%", bonus)},
             {"hpattr", strf("%d%%", bonus)},
             {"useegg", strf("每小时%d个", town.troops)},
             {"list", offers},
             {"addeggnum", kEggsAPurchase},
             {"addprice", kEggPrice},
             {"warningstr", town.troops > 0 ? strf("现有茶叶蛋可供守军食用%d小时", town.eggs / town.troops)
                                            : std::string("尚未招募守军")}});
    }

    static Json::Value offerRecord(const Offer& offer) {
        return jsonObject(
            {{"usetype", offer.currency}, {"usenum", offer.price}, {"type", offer.id}, {"add", offer.adds}});
    }

    Json::Value reinforcementInfo(int unionId) {
        const int count = war.reinforcements[unionId];
        Json::Value offers = jsonArray();
        for (const Offer& offer : kReinforcementOffers) offers.append(offerRecord(offer));
        return jsonObject(
            {{"reforcenum", count}, {"atkattr", count / 100.0}, {"hpattr", count / 100.0}, {"list", offers}});
    }

    void pay(const Offer& offer, int times = 1) {
        player.charge(Reward{offer.currency == 1 ? kGold : kSilver, offer.price * times});
    }

    void credit(const UnionRoll::Union& of, int devotion, Json::Value& answer) {
        society.guildOf(of.id).devotion[player.account.rid] += devotion;
        answer["getdevote"] = devotion;
    }
};

inline const Offer& offerOf(const Offer (&offers)[3], int id) {
    const auto found = std::ranges::find(offers, id, &Offer::id);
    require(found != std::end(offers), "大哥,没有这种招募");
    return *found;
}

}  // namespace drel::server::war
