// The stronghold war: ten towns that unions hold, defend with ten posts of their members and hired troops fed on tea
// eggs, spy out, declare war on and attack fight by fight, the defenders' hit points carrying over. Invented unions
// declare and fight on the game's clock, and the towns they hold fill their depots.
#include "devserver/features/UnionWar.h"

#include <algorithm>
#include <climits>

#include "devserver/features/UnionWarFront.h"
#include "devserver/rules/Fights.h"

namespace drel::server::war {
namespace {

// The actions.

void map(Call& call) { Front(call).answerState(call.answer); }

// Anyone in a union may ask about a town, but the garrison list goes out just when another side
// holds it; the holder's own view comes from defendingInfo.
void strongholdInfo(Call& call) {
    Front front(call);
    Town& town = front.townOf(call.params.whole("id"));
    front.answerState(call.answer);
    call.answer["id"] = town.id;
    // Seconds of protection left. The floor at 0 matters because safeUntil stays in the past once
    // protection has run out, and the difference would then be negative.
    call.answer["time"] = static_cast<int>(std::max<Time>(town.safeUntil - call.now, 0));
    if (town.holder != front.own().id) {
        call.answer["strongholdinfo"] = jsonObject({{"id", town.id}, {"list", front.garrisonOf(town)}});
    }
}

// Lists the war's events as they are stored. The type depends on who asks: 0 for an event of the
// caller's own union, 1 for one of another side.
void fightLog(Call& call) {
    Front front(call);
    const int mine = front.own().id;
    Json::Value list = jsonArray();
    for (const Event& event : front.war.events) {
        list.append(jsonObject(
            {{"msg", event.text}, {"type", event.side == mine ? 0 : 1}, {"time", unions::timeText(event.time)}}));
    }
    call.answer["list"] = list;
}

// Reveals one defending job of a foreign town for gold. The answer's list is built after the job
// is recorded as spied, so it can already take the new knowledge into account.
void survey(Call& call) {
    Front front(call);
    Town& town = front.townOf(call.params.whole("id"));
    const UnionRoll::Union& mine = front.own();
    require(town.holder != mine.id, "大哥,这是我方的据点");
    const int job = call.params.whole("jobid");
    // The queue holds job ids, so a job number that nobody defends, or one that makes no sense, is
    // refused here without a separate range check.
    const std::vector<int> queue = front.defenceQueue(town);
    require(std::ranges::count(queue, job) > 0, "大哥,这个位置无人驻守");
    require(!front.isSpied(town, job), "大哥,这个位置已经刺探过了");
    // The charge comes after the checks above, so a request they refuse never reaches it.
    call.chargeGold(Front::spyPrice(job));
    // The discovery is kept under the union's id, not the player's, so it belongs to the whole
    // union.
    town.spied[mine.id].push_back(job);
    call.answer["id"] = town.id;
    call.answer["list"] = front.garrisonOf(town);
}

// Opens an attack for the caller's union. Attacks are keyed by the attacker's id, so a union has
// one at a time, while several unions may attack the same town.
void declare(Call& call) {
    Front front(call);
    Town& town = front.townOf(call.params.whole("id"));
    const UnionRoll::Union& mine = front.own();
    require(front.mayCommand(mine), "大哥,只有大哥和二嫂才能宣战");
    require(!front.heldBy(mine.id), "大哥,势力已占有据点,不能再宣战");
    require(!front.war.attacks.contains(mine.id), "大哥,势力正在进攻其他据点");
    require(town.holder != mine.id, "大哥,这是我方的据点");
    // Protection is over in the very second that safeUntil names, which agrees with the 0 that
    // strongholdInfo then reports.
    require(town.safeUntil <= call.now, "大哥,该据点正处于保护期");
    // The order of defending jobs is copied into the attack here, and fight walks that copy by its
    // next index. Progress therefore belongs to the attacker and is not shared with another union
    // attacking the same town.
    front.war.attacks[mine.id] = {
        .town = town.id, .endsAt = call.now + kAttackSeconds, .queue = front.defenceQueue(town)};
    front.addEvent(strf("%s对%s宣战", mine.name, town.name), mine.id, call.now);
    front.answerState(call.answer);
}

// Plays one fight of the union's running attack against the defender at attack.next. Members of
// the union share this progress: the hit points one of them takes off stay off for whoever fights
// next. The town is conquered when no defender is left, either before the fight starts or through
// its result.
void fight(Call& call) {
    Front front(call);
    const UnionRoll::Union& mine = front.own();
    const auto running = front.war.attacks.find(mine.id);
    require(running != front.war.attacks.end(), "大哥,进攻已经结束");
    // A reference into the war record, so the changes to next and hpLeft below are kept. Nothing
    // reads it after a call to conquer.
    Attack& attack = running->second;
    require(call.params.whole("id") == attack.town, "大哥,势力没有进攻这个据点");
    Town& town = front.townOf(attack.town);
    // This stands before the daily count, so walking into a town with no defender left uses up
    // none of the player's fights.
    if (!front.readyDefender(attack)) {
        front.conquer(mine.id, town, call.now);
        call.answer["iswin"] = 1;
        return;
    }
    Fights& fights = call.stateToday<Fights>();
    require(fights.count < kFightsADay, strf("大哥,每天最多进攻%d次", kFightsADay));
    ++fights.count;

    // The reinforcements strengthen every general of the attackers.
    const int reinforcements = front.war.reinforcements[mine.id];
    Json::Value ownSide = fightSide(call.catalogue, call.account);
    for (Json::Value& fighter : ownSide["troop"]) {
        // Each reinforcement adds one percent. Multiplying before dividing keeps the fraction
        // until the end, where it is cut off: an attack of 33 with 15 reinforcements gives 33 *
        // 115 / 100 = 37.
        fighter["atk"] = static_cast<Json::Int64>(fighter["atk"].asInt64() * (100 + reinforcements) / 100);
        fighter["hp"] = static_cast<Json::Int64>(fighter["hp"].asInt64() * (100 + reinforcements) / 100);
        // The maximum must follow the raised hit points, or the fighter would start with more than
        // his maximum.
        fighter["mhp"] = fighter["hp"];
    }

    // The defender fights on with what hit points he has left; the fallen stay out.
    Json::Value enemySide = front.defenderSide(town, attack.queue[attack.next]);
    // The loop below reads hpLeft by the troop's index, so both must have the same length before
    // it runs.
    if (enemySide["troop"].size() != attack.hpLeft.size()) {
        // His formation has changed since his last fight: he starts afresh, or the next one does.
        attack.hpLeft.clear();
        if (!front.readyDefender(attack)) {
            front.conquer(mine.id, town, call.now);
            call.answer["iswin"] = 1;
            return;
        }
        // The side is built again because readyDefender may have moved on to another job.
        enemySide = front.defenderSide(town, attack.queue[attack.next]);
    }
    Json::Value standing = jsonArray();
    // Remembers where each fighter still standing belongs in hpLeft, since leaving out the fallen
    // shifts the indexes.
    std::vector<std::size_t> places;
    for (Json::ArrayIndex k = 0; k < enemySide["troop"].size(); ++k) {
        if (attack.hpLeft[k] <= 0) continue;
        Json::Value fighter = enemySide["troop"][k];
        // The full hit points must be saved as the maximum before the next line overwrites them
        // with what is left.
        fighter["mhp"] = fighter["hp"];
        fighter["hp"] = static_cast<Json::Int64>(attack.hpLeft[k]);
        standing.append(fighter);
        places.push_back(k);
    }
    enemySide["troop"] = standing;
    const PreparedFight prepared =
        prepareFight(kBattleTypeUnionWar, ownSide, enemySide, call.catalogue.cards(), call.dice.between(1, 1 << 30));
    // Writes the results back through places. With hpLeft of 0, 300, 120 the places are 1 and 2,
    // so a result of 0, 80 leaves 0, 0, 80. Values below zero are stored as 0.
    for (std::size_t k = 0; k < places.size() && k < prepared.enemyHpLeft.size(); ++k) {
        attack.hpLeft[places[k]] = std::max<std::int64_t>(prepared.enemyHpLeft[k], 0);
    }
    // This replaces the whole answer, so the fields below, and what credit is given to work on,
    // must come after it.
    call.answer = prepared.answer;
    call.answer["id"] = town.id;
    call.answer["atkbuff"] = reinforcements / 100.0;
    call.answer["hpbuff"] = reinforcements / 100.0;

    int devotion = 5;
    // The defender has fallen when no fighter of his has hit points left. That earns 20 devotion
    // instead of 5, and clearing hpLeft keeps his numbers from being taken for those of the next
    // defender.
    if (std::ranges::all_of(attack.hpLeft, [](std::int64_t hp) { return hp <= 0; })) {
        devotion = 20;
        ++attack.next;
        attack.hpLeft.clear();
        if (attack.next >= std::ssize(attack.queue)) front.conquer(mine.id, town, call.now);
    }
    front.credit(mine, devotion, call.answer);
}

void reinforcements(Call& call) {
    Front front(call);
    call.answer = front.reinforcementInfo(front.own().id);
}

// Adds to the same count that fight turns into a percentage, so a purchase strengthens the attacks
// of the whole union.
void recruitReinforcements(Call& call) {
    Front front(call);
    const UnionRoll::Union& mine = front.own();
    const Offer& offer = offerOf(kReinforcementOffers, call.params.whole("type"));
    int& count = front.war.reinforcements[mine.id];
    require(count < kMostReinforcements, strf("大哥,援军最多%d人", kMostReinforcements));
    front.pay(offer);
    // The limit is tested before the purchase and applied again to the sum: with 4 places left, an
    // offer of 10 is accepted and adds 4. The devotion credited below still follows the offer's
    // 10.
    count = std::min(count + offer.adds, kMostReinforcements);
    call.answer = front.reinforcementInfo(mine.id);
    front.credit(mine, offer.adds, call.answer);
}

void defendingInfo(Call& call) {
    Front front(call);
    call.answer = front.defendingInfo(front.ownTown(call.params.whole("id")));
}

void recruitDefenders(Call& call) {
    Front front(call);
    Town& town = front.ownTown(call.params.whole("id"));
    const Offer& offer = offerOf(kTroopOffers, call.params.whole("type"));
    require(town.troops < kMostTroops, strf("大哥,守军最多%d人", kMostTroops));
    front.pay(offer);
    // Feeding time starts with the first troops. Those who join a garrison already there share its
    // running time, so this test must come before the number is raised.
    if (town.troops == 0) town.fedAt = call.now;
    town.troops = std::min(town.troops + offer.adds, kMostTroops);
    // Service is extended from its present end if that lies ahead, otherwise from now. Troops with
    // two hours left get two hours plus kServiceSeconds; troops whose time has lapsed get just
    // kServiceSeconds. The total never reaches further than kLongestService from now.
    town.troopsUntil = std::min(std::max(town.troopsUntil, call.now) + kServiceSeconds, call.now + kLongestService);
    call.answer = front.defendingInfo(town);
    front.credit(front.own(), offer.adds, call.answer);
}

void supply(Call& call) {
    Front front(call);
    Town& town = front.ownTown(call.params.whole("id"));
    call.chargeGold(kEggPrice);
    town.eggs += kEggsAPurchase;
    call.answer = front.defendingInfo(town);
}

// Builds the list of posts for both lineup and changeDefender, so the two answers have the same
// shape. A post whose holder the world no longer knows is passed over but stays in the record.
Json::Value lineupOf(Front& front, const Town& town) {
    Json::Value list = jsonArray();
    for (const auto& [job, rid] : town.posts) {
        if (!front.player.world.knows(rid)) continue;
        const auto [tid, round] = front.leaderOf(rid);
        list.append(jsonObject({{"jobid", job},
                                {"tid", tid},
                                {"round", round},
                                {"jobname", kPostNames[job]},
                                {"rname", front.player.other(rid).account.name},
                                {"battle", powerOf(front.player.other(rid).account)},
                                {"rid", rid}}));
    }
    return list;
}

void lineup(Call& call) {
    Front front(call);
    const Town& town = front.ownTown(call.params.whole("id"));
    // Tells the client whether the player may rearrange the posts, by the same test that
    // changeDefender enforces.
    call.answer["enable"] = front.mayCommand(front.own()) ? 1 : 0;
    call.answer["id"] = town.id;
    call.answer["list"] = lineupOf(front, town);
}

void members(Call& call) {
    Front front(call);
    const Town& town = front.ownTown(call.params.whole("id"));
    const UnionRoll::Union& mine = front.own();
    Json::Value list = jsonArray();
    for (int rid : mine.members) {
        if (!call.world.knows(rid)) continue;
        const Account& account = call.other(rid).account;
        std::string post;
        // Posts are keyed by job, so finding a member's post means searching the values. One
        // without a post gets an empty name.
        for (const auto& [job, holder] : town.posts) {
            if (holder == rid) post = kPostNames[job];
        }
        list.append(jsonObject({{"rid", rid},
                                {"name", account.name},
                                {"lv", account.level},
                                {"battle", powerOf(account)},
                                {"jobname", unions::kTitles[front.society.rankOf(mine, rid)]},
                                {"jname", post}}));
    }
    call.answer["id"] = town.id;
    call.answer["list"] = list;
}

void changeDefender(Call& call) {
    Front front(call);
    Town& town = front.ownTown(call.params.whole("id"));
    const UnionRoll::Union& mine = front.own();
    require(front.mayCommand(mine), "大哥,只有大哥和二嫂才能调整防守");
    // The bounds keep the job a valid post number, which lineupOf later uses as an index into
    // kPostNames.
    const int job = call.params.whole("jobid", 1, kPosts);
    const int rid = call.params.whole("generalid");
    require(std::ranges::count(mine.members, rid) > 0, "大哥,此人不是本势力成员");
    // A member holds one post at most. He is removed from his old one first, since doing it
    // afterwards would erase the new entry too. Moving him from post 2 to post 5 leaves 2 empty
    // and displaces whoever held 5.
    std::erase_if(town.posts, [rid](const auto& post) { return post.second == rid; });
    town.posts[job] = rid;
    call.answer["id"] = town.id;
    call.answer["list"] = lineupOf(front, town);
}

void depot(Call& call) {
    Front front(call);
    const UnionRoll::Union& mine = front.own();
    // Not const, because the lookups of supplies and devotion below add a zero entry for a member
    // who has none.
    Guild& guild = front.society.guildOf(mine.id);
    Json::Value list = jsonArray();
    for (int rid : mine.members) {
        if (!call.world.knows(rid)) continue;
        const Account& account = call.other(rid).account;
        list.append(jsonObject({{"rid", rid},
                                {"rname", account.name},
                                {"rjobname", unions::kTitles[front.society.rankOf(mine, rid)]},
                                {"lv", account.level},
                                {"battle", powerOf(account)},
                                {"supplies", guild.supplies[rid]},
                                {"contribute", guild.devotion[rid]}}));
    }
    call.answer["resource"] = front.war.reserves[mine.id];
    // Mirrors the leader check in allot; the second in rank may command the war but not hand out
    // its trophies.
    call.answer["canuse"] = mine.leader == call.account.rid ? 1 : 0;
    call.answer["list"] = list;
}

void allot(Call& call) {
    Front front(call);
    const UnionRoll::Union& mine = front.own();
    require(mine.leader == call.account.rid, "大哥,只有大哥才能分配军资");
    const int rid = call.params.whole("mrid");
    require(std::ranges::count(mine.members, rid) > 0, "大哥,此人不是本势力成员");
    int& reserve = front.war.reserves[mine.id];
    // The lower bound of 1 matters: a negative amount would pass the test below, raise the reserve
    // and lower the member's supplies.
    const int amount = call.params.whole("num", 1);
    require(amount <= reserve, "大哥，军资不足，无法分配");
    // The same amount leaves the reserve and enters the member's supplies, so a reserve of 100
    // less 30 leaves 70 and nothing is created.
    reserve -= amount;
    front.society.guildOf(mine.id).supplies[rid] += amount;
    call.answer["resource"] = reserve;
}

// The invented unions: one of them declares war now and then, and the fight of each attack is decided at its end.

void declareInvented(Turn& turn) {
    Front front(turn.player);
    std::vector<int> idle;
    for (const auto& [id, found] : front.society.roll.unions) {
        // A single real player among the members takes a union out of this, so the clock does not
        // declare war on behalf of players.
        if (std::ranges::all_of(found.members, isInvented) && !front.war.attacks.contains(id)) idle.push_back(id);
    }
    if (idle.empty()) return;
    const int attacker = turn.dice.pick(idle);
    std::vector<int> targets;
    for (const Town& town : front.war.towns) {
        // The rebels' towns are left to the players' unions, and so are the towns that those hold.
        const bool ofInvented = town.holder && front.isInventedUnion(town.holder);
        if (town.holder != attacker && town.safeUntil <= turn.time && ofInvented) targets.push_back(town.id);
    }
    if (targets.empty()) return;
    const Town& town = front.townOf(turn.dice.pick(targets));
    front.war.attacks[attacker] = {
        .town = town.id, .endsAt = turn.time + 20 * kMinute, .queue = front.defenceQueue(town)};
    front.addEvent(strf("%s对%s宣战", front.unionName(attacker), town.name), attacker, turn.time);
}

// Looks five minutes ahead, the same as the interval at which it is played. An attack declared at
// 12:00 ends at 12:20 and comes up in the turn at 12:15, before its time is over. Changing the
// interval means changing this margin as well.
void decideInvented(Turn& turn) {
    Front front(turn.player);
    std::vector<int> done;
    for (const auto& [id, attack] : front.war.attacks) {
        if (front.isInventedUnion(id) && attack.endsAt <= turn.time + 5 * kMinute) done.push_back(id);
    }
    // The ids are gathered beforehand so that no conquest takes place while the map of attacks is
    // being walked.
    for (int id : done) {
        if (turn.dice.chance(40)) front.conquer(id, front.townOf(front.war.attacks.at(id).town), turn.time);
    }
}

// Pays by the town, for players' unions as well as invented ones. The reserve filled here is the
// one that allot hands out.
void yieldTrophies(Turn& turn) {
    Front front(turn.player);
    for (const Town& town : front.war.towns) {
        if (town.holder) front.war.reserves[town.holder] += kHourlyTrophies;
    }
}

// The constant exists for its initializer, which registers the actions, records and timed acts
// when the program starts.
const bool added = addFeature({
    .actions = {{"strongholdmap", map},
                {"strongholdinfo", strongholdInfo},
                {"strongholdfightlog", fightLog},
                {"strongholdsurvey", survey},
                {"strongproclaimwar", declare},
                {"strongholdfight", fight},
                {"strongholdreinforcements", reinforcements},
                {"strongholdrecruitreinforcements", recruitReinforcements},
                {"strongholddefendinginfo", defendingInfo},
                {"strongholdrecruitdefending", recruitDefenders},
                {"strongholdsupply", supply},
                {"strongholdgeneraltroop", lineup},
                {"strongholdgenerallist", members},
                {"strongholdchangegeneral", changeDefender},
                {"strongholddepot", depot},
                {"strongholdallottrophy", allot}},
    .records = {record<War>()},
    .stateToday = {record<Fights>()},
    .acts = {{.name = "war:declare", .every = 15 * kMinute, .mostMissed = 2, .play = declareInvented},
             {.name = "war:decide", .every = 5 * kMinute, .mostMissed = 4, .play = decideInvented},
             {.name = "war:trophies", .every = kHour, .mostMissed = 24, .play = yieldTrophies}},
});

}  // namespace

// Turns a position counted from 0 into the id that requests carry: position 0 is kFirstTownId.
int townId(int index) { return kFirstTownId + index; }

// Gives the player's union a town through the same conquer that ends a won attack, but without a
// declaration or a fight. It takes a position in the list of towns, not an id.
void holdTown(Player& player, int index) {
    Front front(player);
    front.conquer(front.own().id, front.war.towns.at(index), player.now);
}

}  // namespace drel::server::war
