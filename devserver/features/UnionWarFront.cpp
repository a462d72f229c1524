/*
 * Keeps the war over the towns current and turns it into JSON answers. Constructing a Front founds
 * the war once and then settles it, so the other methods can take expired attacks, ended unions
 * and starved troops as already cleared away. They work in place on the one shared war record:
 * towns carry holder, posts and hired troops, while attacks, reinforcements and reserves are keyed
 * by union id. A declared attack walks a queue of job ids, with defenderSide building each
 * opponent and readyDefender storing his hit points. Conquest then rewrites the town and drops the
 * attacks on it.
 */
#include "devserver/features/UnionWarFront.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace drel::server::war {

// Runs before the first settle. Invented unions are gathered in the roll's own order, and a plan's
// holder is an index into that list, not a union id. With only three such unions, plans 3 to 7
// find no holder and their towns stay with the rebels.
void Front::found() {
    war.founded = true;
    std::vector<int> invented;
    for (const auto& [id, found] : society.roll.unions) {
        if (std::ranges::all_of(found.members, isInvented)) invented.push_back(id);
    }
    for (int index = 0; index < kTowns; ++index) {
        const TownPlan& plan = kPlans[index];
        Town town{.id = townId(index), .name = plan.name, .troops = plan.troops};
        // A plan with no protection gives a time equal to now, which already counts as run out.
        town.safeUntil = player.now + plan.protection;
        if (plan.holder >= 0 && plan.holder < std::ssize(invented)) {
            town.holder = invented[plan.holder];
            const std::vector<int>& members = society.roll.unions.at(town.holder).members;
            // The first member takes post 1, the second post 2, and so on. A union of four fills
            // posts 1 to 4 and leaves the rest empty.
            for (int job = 1; job <= kPosts && job <= std::ssize(members); ++job) town.posts[job] = members[job - 1];
            // A time other than 0 is what makes these troops eat and leave. Rebel towns keep 0, so
            // settle passes over them.
            town.troopsUntil = player.now + kLongestService;
            // One egg a soldier an hour for 24 hours, the same span as the service: 60 troops
            // start with 1440 eggs.
            town.eggs = plan.troops * 24;
            town.fedAt = player.now;
        }
        war.towns.push_back(town);
    }
    // Counts down because addEvent puts each entry in front: index 4, four hours old, goes in
    // first, and index 2, two hours old, ends up on top.
    for (int index = 4; index >= 2; --index) {
        const Town& town = war.towns[index];
        if (town.holder)
            addEvent(strf("%s守住了%s", unionName(town.holder), town.name), town.holder, player.now - kHour * index);
    }
}

// The order matters. Ended unions lose their towns and attacks first, so the later steps look up
// only unions that exist; expired attacks and the troops' meals follow.
void Front::settle() {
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
        // Compares with the town's holder, not just with having some union, so a member who moved
        // to another union loses the post too.
        std::erase_if(town.posts, [&](const auto& post) {
            const UnionRoll::Union* of = society.roll.unionOf(post.second);
            return !of || of->id != town.holder;
        });
    }
    for (const auto& [id, found] : society.roll.unions) {
        // Only a union without an entry gets the opening stock, so trophies already spent or won
        // are not reset. A guild of level 3 starts with 90.
        if (!war.reserves.contains(id)) war.reserves[id] = kFirstTrophiesALevel * society.guildOf(id).level;
    }
    for (auto attack = war.attacks.begin(); attack != war.attacks.end();) {
        if (attack->second.endsAt > player.now) {
            ++attack;
            continue;
        }
        Town& town = townOf(attack->second.town);
        // The failure counts for the town's holder and bears the moment the attack ran out, not
        // the moment of this request.
        addEvent(strf("%s进攻%s失败", unionName(attack->first), town.name), town.holder, attack->second.endsAt);
        war.reinforcements.erase(attack->first);
        // Erasing returns the next entry, which is why the loop header has no increment.
        attack = war.attacks.erase(attack);
    }
    for (Town& town : war.towns) {
        if (town.troopsUntil == 0 || town.troops <= 0) continue;
        // Only whole hours are eaten. After 90 minutes 60 troops have eaten 60 eggs, and fedAt
        // moves on by one hour, so the odd 30 minutes count towards the next meal however often
        // requests come.
        const Time hours = (player.now - town.fedAt) / kHour;
        if (hours > 0) {
            // The cap keeps the product within an int, and the subtraction from overflowing, after
            // a very long absence.
            town.eggs -= static_cast<int>(std::min<Time>(hours * town.troops, INT_MAX / 2));
            town.fedAt += hours * kHour;
        }
        // Exactly 0 eggs is still enough: the troops leave at the first meal that cannot be
        // covered. Ten troops with 25 eggs hold for two hours, and the third takes the stock to
        // -5.
        if (town.eggs < 0 || town.troopsUntil <= player.now) {
            if (town.eggs < 0) addEvent(strf("%s的守军缺少茶叶蛋,军心涣散", town.name), 0, player.now);
            town.eggs = std::max(town.eggs, 0);
            town.troops = 0;
            // Must not become 0, which would mark the town's later troops as rebels who need no
            // food.
            town.troopsUntil = player.now;
        }
    }
}

// Returns a reference into war.towns, so changes through it alter the shared record. The
// dereference relies on require not returning for an unknown id.
Town& Front::townOf(int id) {
    const auto found = std::ranges::find(war.towns, id, &Town::id);
    require(found != war.towns.end(), "大哥,没有这个据点");
    return *found;
}

Town* Front::heldBy(int unionId) {
    const auto found = std::ranges::find(war.towns, unionId, &Town::holder);
    // Id 0 is refused because rebel towns carry holder 0 and the search would otherwise find one
    // of them.
    return found == war.towns.end() || unionId == 0 ? nullptr : &*found;
}

bool Front::isInventedUnion(int id) const {
    const auto found = society.roll.unions.find(id);
    return found != society.roll.unions.end() && std::ranges::all_of(found->second.members, isInvented);
}

std::string Front::unionName(int id) const {
    const auto found = society.roll.unions.find(id);
    return found == society.roll.unions.end() ? "黄巾余党" : found->second.name;
}

void Front::addEvent(std::string text, int side, Time time) {
    war.events.insert(war.events.begin(), {std::move(text), side, time});
    // One entry came in, so dropping one from the back, the oldest by insertion, is enough to hold
    // the limit.
    if (std::ssize(war.events) > kKeptEvents) war.events.pop_back();
}

Town& Front::ownTown(int id) {
    Town& town = townOf(id);
    require(town.holder == own().id, "大哥,这不是我方的据点");
    return town;
}

// Picks the general in formation with the lowest unit number and returns his tid and round, or two
// zeros when the formation has no general.
std::pair<int, int> Front::leaderOf(int rid) {
    const Account& account = player.other(rid).account;
    const Card* first = nullptr;
    for (const Card& card : account.cards) {
        if (card.isGeneral() && card.inFormation() && (!first || card.unit < first->unit)) first = &card;
    }
    return {first ? first->tid : 0, first ? first->round : 0};
}

// A null value means nobody stands there: no hired troops left, or an empty post. readyDefender
// depends on that, since a null side has no fighters to load.
Json::Value Front::defenderSide(const Town& town, int job) {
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
        // The town's id fixes the choice, so a town shows the same generals each time. With 20 to
        // choose from, town 701 gets indexes 1, 6 and 11.
        const int tid = generals[(town.id + 5 * k) % generals.size()];
        // Strength follows the number of troops: 60 give 50 and a factor of 1.3. The first figure
        // stops at 90, reached with 140 troops, while the factor goes on growing.
        troop.append(monsterRecord(player.catalogue, tid, kPlaces[k], std::clamp(20 + town.troops / 2, 20, 90),
                                   1 + town.troops / 200.0));
    }
    return jsonObject({{"troop", troop}, {"morale", 100}, {"username", "守军"}});
}

// Order of battle: the hired troops first, then post 10 down to post 1. With troops and posts 1
// and 4 filled the queue is 11, 4, 1.
std::vector<int> Front::defenceQueue(const Town& town) {
    std::vector<int> queue;
    if (town.troops > 0) queue.push_back(kGarrison);
    for (int job = kPosts; job >= 1; --job) {
        if (town.posts.contains(job)) queue.push_back(job);
    }
    return queue;
}

int Front::powerOfPost(const Town& town, int job) {
    // For the hired troops the figure is their head count, not a power worked out from their
    // generals.
    if (job == kGarrison) return town.troops;
    const auto holder = town.posts.find(job);
    return holder == town.posts.end() ? 0 : powerOf(player.other(holder->second).account);
}

int Front::lineupPower(const Town& town) {
    int power = 0;
    for (const auto& [job, rid] : town.posts) power += powerOfPost(town, job);
    return power;
}

// Empty hpLeft means the defender in front is not loaded yet. Loading fills it and the next turn
// of the loop returns true; if it stays empty, the place advances. Hit points already stored are
// kept, so damage carries over between fights.
bool Front::readyDefender(Attack& attack) {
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

// The union must have an attack, or at() throws. Although it only reports, it can change the
// shared war, since readyDefender may load or skip defenders.
Json::Value Front::attackInfo(int unionId) {
    Attack& attack = war.attacks.at(unionId);
    const Town& town = townOf(attack.town);
    const int reinforcements = war.reinforcements[unionId];
    Json::Value info = jsonObject({{"id", town.id},
                                   {"reforceNum", reinforcements},
                                   {"atkattr", reinforcements / 100.0},
                                   {"hpattr", reinforcements / 100.0},
                                   {"time", static_cast<int>(std::max<Time>(attack.endsAt - player.now, 0))}});
    // With nobody left to fight the answer goes out without the defender's fields, and the queue
    // must not be indexed.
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

Json::Value Front::ownInfo(const Town& town) {
    return jsonObject({{"id", town.id},
                       {"time", static_cast<int>(std::max<Time>(town.safeUntil - player.now, 0))},
                       {"battle", lineupPower(town)}});
}

void Front::answerState(Json::Value& answer) {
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
    // This key and the next are left out when the union holds no town or has no attack under way.
    if (const Town* held = heldBy(mine.id)) answer["mystronghold"] = ownInfo(*held);
    if (war.attacks.contains(mine.id)) answer["myattackinfo"] = attackInfo(mine.id);
}

// Spying is recorded by union, so what one member has paid for is seen by the others.
bool Front::isSpied(const Town& town, int job) {
    const auto found = town.spied.find(own().id);
    return found != town.spied.end() && std::ranges::count(found->second, job) > 0;
}

// Filled posts are listed whether spied or not, but an unspied one keeps zero and blank figures
// beside its price. Empty posts do not appear.
Json::Value Front::garrisonOf(const Town& town) {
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
                // The job comes from defenceQueue, which lists only posts that are filled, so at()
                // finds it.
                const int rid = town.posts.at(job);
                post["tid"] = leaderOf(rid).first;
                post["epname"] = player.other(rid).account.name;
            }
        }
        list.append(post);
    }
    return list;
}

void Front::conquer(int unionId, Town& town, Time when) {
    // Read before the holder is overwritten, as the event names the loser.
    const int loser = town.holder;
    addEvent(loser ? strf("%s攻占了%s的%s", unionName(unionId), unionName(loser), town.name)
                   : strf("%s从黄巾余党手中夺取了%s", unionName(unionId), town.name),
             unionId, when);
    town.holder = unionId;
    town.posts.clear();
    town.spied.clear();
    town.troops = 0;
    // The time of conquest rather than 0, so that troops hired later are not taken for rebels.
    town.troopsUntil = when;
    town.eggs = 0;
    town.fedAt = when;
    town.safeUntil = when + kProtectionSeconds;
    war.reserves[unionId] += kConquestTrophies;
    war.attacks.erase(unionId);
    war.reinforcements.erase(unionId);
    // Other unions' attacks on this town end here too, with no event, and their reinforcements
    // stay with them.
    for (auto other = war.attacks.begin(); other != war.attacks.end();) {
        other = other->second.town == town.id ? war.attacks.erase(other) : std::next(other);
    }
}

Json::Value Front::defendingInfo(const Town& town) {
    const int bonus = bonusOf(town);
    Json::Value offers = jsonArray();
    for (const Offer& offer : kTroopOffers) offers.append(offerRecord(offer));
    return jsonObject({{"id", town.id},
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

Json::Value Front::offerRecord(const Offer& offer) {
    return jsonObject({{"usetype", offer.currency}, {"usenum", offer.price}, {"type", offer.id}, {"add", offer.adds}});
}

// The bonuses are fractions here, 25 reinforcements giving 0.25, while defendingInfo sends
// percentages as text.
Json::Value Front::reinforcementInfo(int unionId) {
    const int count = war.reinforcements[unionId];
    Json::Value offers = jsonArray();
    for (const Offer& offer : kReinforcementOffers) offers.append(offerRecord(offer));
    return jsonObject({{"reforcenum", count}, {"atkattr", count / 100.0}, {"hpattr", count / 100.0}, {"list", offers}});
}

void Front::pay(const Offer& offer, int times) {
    player.charge(Reward{offer.currency == 1 ? kGold : kSilver, offer.price * times});
}

// The devotion goes to the acting player within the given union's guild, and the answer carries
// the gain, not the new total.
void Front::credit(const UnionRoll::Union& of, int devotion, Json::Value& answer) {
    society.guildOf(of.id).devotion[player.account.rid] += devotion;
    answer["getdevote"] = devotion;
}

}  // namespace drel::server::war
