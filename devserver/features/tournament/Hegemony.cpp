// The hegemony on the dev server. Its other servers' players are invented: each fights with the formation of one of
// this server's invented players, and some share a role id with a player of this server, as players of two servers
// can. A bet on one of a division's eight adds to his worth and pays five times over if he takes the final.
#include "devserver/features/tournament/Hegemony.h"

#include <algorithm>

#include "devserver/rules/Rivals.h"

namespace drel::server::hegemony {
namespace {

using knockout::Entrant;
using knockout::Match;

// Runs a weekly tournament that moves forward when a request arrives, not on a timer. Apart from
// the profile and role hooks, the handlers check the level and then call seasonNow, which resets
// the shared Season when the week turns, draws both divisions after sign-up, plays the rounds that
// are due and pays the caller's bets. Drawing fills a field of entrants, deals them into groups
// and builds a bracket from the group winners; groups, eight and matches all refer to entrants by
// index into that field. Fields and battles derive from the world's seed, the season and the
// division, so they can be computed again or ahead of time.
constexpr int kLevel = 70;
constexpr int kHeavenLevel = 80;
constexpr int kFirstMonday = 20087;  // the thirtieth of December 2024, when the first season began
constexpr int kSignUpEnds = 2 * kDay;
// Seconds from Monday's midnight, in rising order: 208800, 331200 and 417600. nextRound counts how
// many have passed, so a round's number is its place here plus one, and kRoundNames must keep step
// with it.
constexpr int kRoundAt[] = {2 * kDay + 10 * kHour, 3 * kDay + 20 * kHour, 4 * kDay + 20 * kHour};
constexpr int kWeek = 7 * kDay;
constexpr int kGroups = 8;
// With one player added the field is 24, which deals into eight groups of three.
constexpr int kInventedEntrants = 23;  // of a division, with room for the player
constexpr int kPoolSize = 40;          // of the invented players each division draws from
constexpr int kBet = 100000;
constexpr int kPayout = 5;

// Indexed by service number, so the empty first name keeps service 1 at index 1. The division and
// round names below are likewise counted from 1.
constexpr const char* kServerNames[] = {
    "", "一区 桃园结义", "二区 长坂雄风", "三区 虎牢争锋", "四区 官渡鏖兵", "五区 赤壁烽火"};
constexpr const char* kGroupNames[] = {"第一组", "第二组", "第三组", "第四组", "第五组", "第六组", "第七组", "第八组"};
constexpr const char* kDivisionNames[] = {"", "天榜", "地榜"};
constexpr const char* kRoundNames[] = {"", "八强赛", "半决赛", "决赛", "霸主已决"};

// The player's own part: the season he signed up for, and his bet of each division.
struct Entry {
    static constexpr const char* kKey = "hegemony:entry";

    // A season of -1 means no bet, which matters because bets[division] creates such an entry
    // whenever it is merely read. An old bet stays in the map until a new one replaces it, so
    // readers must compare its season with the current one before using it.
    struct Bet {
        int season = -1;
        int rid = 0;
        int service = 0;
        int amount = 0;
        bool onChampion = false;  // the bracket's battles were all decided from the moment the eight were drawn
        bool settled = false;

        void fields(Fields& field) {
            field("season", season)("rid", rid)("service", service)("amount", amount)("onChampion", onChampion)(
                "settled", settled);
        }
    };

    int signedSeason = -1;
    std::map<int, Bet> bets;  // by division

    // The limit counts weeks from the epoch, which is more than the weeks since the first season,
    // so it is a loose upper bound; the negative side admits the -1 defaults. Amounts are held to
    // kBet, so lowering kBet would put bets already stored out of range.
    void check(RecordCheck& check) {
        constexpr int kLatestSeason = kLatestTime / kDay / 7;
        check("season signed up for", signedSeason, -kLatestSeason, kLatestSeason);
        for (const auto& [division, bet] : bets) {
            check.require(division == kHeaven || division == kEarth, strf("its division %d is none", division));
            check("bet's season", bet.season, -kLatestSeason, kLatestSeason)("bet", bet.amount, 0, kBet);
        }
    }

    void fields(Fields& field) { field("signedSeason", signedSeason)("bets", bets); }
};

// A number outside the table still gets a name: 5 finds the last entry, 6 becomes "6区".
std::string serverName(int service) {
    return service >= 1 && service < std::ssize(kServerNames) ? kServerNames[service] : strf("%d区", service);
}

// A role id alone can belong to entrants of two servers, so bets are filed under both numbers:
// role 10001 of service 2 is "10001@2".
std::string keyOf(int rid, int service) { return strf("%d@%d", rid, service); }

// Phases of the season must be read from this clock and not from player.now, or a shifted season
// would be in two phases at once.
Time clockOf(Player& player, const Season& season) { return player.now + season.shift; }
// Whole weeks since the first Monday: day 20100 is 13 days on, and 13 / 7 gives season 1, whose
// Monday is day 20094.
int seasonAt(Time time) { return (dayOf(time) - kFirstMonday) / 7; }
int secondOfSeason(Time time, int season) { return static_cast<int>(time - startOfDay(kFirstMonday + 7 * season)); }

// 1 to 3 for the round still to come, 4 once the final is over.
int nextRound(int second) {
    return static_cast<int>(std::ranges::count_if(kRoundAt, [second](int at) { return second >= at; })) + 1;
}

// Levels below kLevel also come out as kEarth; keeping those players out is left to requireLevel.
int divisionOf(int level) { return level >= kHeavenLevel ? kHeaven : kEarth; }

// The invented players of other servers: each takes an invented player's formation under a server of its own, and
// every third takes a role id that this server's own players begin with.
std::vector<Entrant> inventedField(Player& player, int season, int division) {
    const auto& rivals = player.world.rivals();
    std::vector<const Account*> pool;
    // The divisions draw from separate stretches, rivals 0 to 39 for kHeaven and 40 to 79 for
    // kEarth, so no rival stands in both. A short list of rivals gives a smaller or even empty
    // pool.
    const int first = division == kHeaven ? 0 : kPoolSize;
    for (int index = first; index < first + kPoolSize && index < std::ssize(rivals); ++index) {
        pool.push_back(&rivals[index]);
    }
    Dice dice(knockout::mixed(player.world.seed, season * 10 + division));
    std::ranges::shuffle(pool, std::mt19937(dice.below(1 << 30)));
    // The min keeps a short pool at its own size; growing it to 23 would append null pointers that
    // the loop below dereferences.
    pool.resize(std::min<std::size_t>(pool.size(), kInventedEntrants));

    std::vector<Entrant> field;
    for (std::size_t index = 0; index < pool.size(); ++index) {
        Entrant entrant = knockout::entrantOf(player.catalogue, *pool[index]);
        // Services run 2, 3, 4, 5 and round again.
        entrant.service = 2 + static_cast<int>(index % 4);
        entrant.serverName = serverName(entrant.service);
        // Indexes 0, 3, 6 and so on get role ids 10001, 10002, 10003, up to 10008 for index 21.
        // The entrant's model is left alone, so his formation can still be found after his role id
        // has changed.
        if (index % 3 == 0) entrant.rid = 10001 + static_cast<int>(index / 3);
        field.push_back(entrant);
    }
    return field;
}

// Leaves a thousand ids to each division of a season: season 3 in division 2 starts at 32000. The
// bracket's ids start at 32001 and the groups' at 32100.
int idBase(int season, int division) { return (season * 10 + division) * 1000; }

// Everyone of a group against everyone else, one battle each; the most wins, and the first of equals, goes through.
void playGroup(Group& group, int groupIndex, const std::vector<Entrant>& field, Player& player, std::uint32_t seed,
               int base) {
    // Ten ids are set aside per group, enough for all pairings of up to five entrants (5 * 4 / 2 =
    // 10). A group of three uses three of them.
    int next = base + 100 + groupIndex * 10;
    for (std::size_t a = 0; a < group.entrants.size(); ++a) {
        for (std::size_t b = a + 1; b < group.entrants.size(); ++b) {
            Match match{.id = next++, .round = 0, .entrants = {group.entrants[a], group.entrants[b]}};
            knockout::decide(match, field, player.catalogue, seed, 1);
            group.rounds.push_back(match);
        }
    }
}

// The strict comparison keeps the earlier entrant on equal wins, so if three each beat one other,
// the first listed goes through. Starting from -1 lets an entrant without a win still be chosen,
// and an empty group returns -1, which later readers of the eight have to expect.
int groupWinner(const Group& group) {
    int best = -1;
    int bestWins = -1;
    for (int entrant : group.entrants) {
        int wins = 0;
        for (const Match& match : group.rounds) wins += match.winningEntrant() == entrant;
        if (wins > bestWins) best = entrant, bestWins = wins;
    }
    return best;
}

// The order of steps matters: the field must be complete before it is dealt into groups, since
// groups, eight and matches store indexes that a later insertion would shift.
void drawDivision(Player& player, Season& season, int division) {
    // This creates the division's entry, and its presence is what tells seasonNow that the draw is
    // done.
    Division& drawn = season.divisions[division];
    drawn.field = inventedField(player, season.number, division);
    // The players of this server who signed up, the asking one among them.
    std::vector<AccountKey> keys;
    for (const SignUp& signUp : season.signUps) keys.push_back({signUp.owner, signUp.service});
    // The asking player's own record may name this season while the shared list lacks him, as when
    // profile set it. The search of keys keeps him from entering twice.
    if (player.readState<Entry>().signedSeason == season.number &&
        std::ranges::find(keys, player.account.key) == keys.end()) {
        keys.push_back(player.account.key);
    }
    for (const AccountKey& key : keys) {
        const Account& account = player.world.player(key).account;
        // The level counts as it is at the draw, so a player who rises from 79 to 80 after signing
        // up plays in kHeaven.
        if (divisionOf(account.level) != division) continue;
        Entrant entrant = knockout::entrantOf(player.catalogue, account);
        entrant.serverName = serverName(entrant.service);
        // Entrants are dealt by index modulo eight, so the place of insertion picks the group:
        // into a field of 23 he goes at index 7, the eighth group, which had one entrant fewer
        // than the others.
        drawn.field.insert(drawn.field.begin() + static_cast<long>(drawn.field.size() % kGroups), entrant);
    }

    const std::uint32_t seed = knockout::mixed(player.world.seed, season.number * 10 + division);
    for (int group = 0; group < kGroups; ++group) drawn.groups.push_back({.title = kGroupNames[group]});
    for (int index = 0; index < std::ssize(drawn.field); ++index)
        drawn.groups[index % kGroups].entrants.push_back(index);
    for (int group = 0; group < kGroups; ++group) {
        playGroup(drawn.groups[group], group, drawn.field, player, seed, idBase(season.number, division));
        drawn.eight.push_back(groupWinner(drawn.groups[group]));
    }
    drawn.matches = knockout::bracketOf(idBase(season.number, division) + 1, drawn.eight);
}

bool isSignUp(int second) { return second < kSignUpEnds; }

// The season of the clock: drawn once its sign-up is over, its rounds played as their times come, the player's bets
// paid once a final is over.
Season& seasonNow(Player& player) {
    Season& season = player.shared<Season>();
    const Time clock = clockOf(player, season);
    if (const int number = seasonAt(clock); season.number != number)
        season = Season{.number = number, .shift = season.shift};
    // A bet of a season whose brackets have gone is paid by what was known when it went in.
    for (auto& [division, bet] : player.state<Entry>().bets) {
        // Such a bet is still open when its owner sent no request between the final and the turn
        // of the week. His bracket is gone by now, so onChampion decides in place of a comparison
        // with the champion.
        if (bet.settled || bet.season < 0 || bet.season >= season.number) continue;
        bet.settled = true;
        // The stake was taken when the bet was placed, so a bet of 100000 brings back 500000, a
        // gain of 400000.
        if (bet.onChampion) player.grant(Reward{kSilver, bet.amount * kPayout});
    }
    const int second = secondOfSeason(clock, season.number);
    if (isSignUp(second)) return season;
    for (int division : {kHeaven, kEarth}) {
        if (!season.divisions.contains(division)) drawDivision(player, season, division);
        Division& drawn = season.divisions[division];
        // The last argument is the round still to come, so with 2 the quarter-finals get decided
        // and the later rounds stay open. The seed must be mixed exactly as in gamble, which
        // foretells the champion from it.
        knockout::playBracket(drawn.matches, drawn.field, player.catalogue,
                              knockout::mixed(player.world.seed, season.number * 10 + division), nextRound(second));
        Entry::Bet& bet = player.state<Entry>().bets[division];
        const Match& final = drawn.matches.back();
        if (bet.season != season.number || bet.settled || !final.isDecided()) continue;
        bet.settled = true;
        const Entrant& champion = drawn.field.at(final.winningEntrant());
        // Both numbers must match, as an entrant from another server may carry the same role id.
        if (champion.rid == bet.rid && champion.service == bet.service)
            player.grant(Reward{kSilver, bet.amount * kPayout});
    }
    return season;
}

void requireLevel(Call& call) { require(call.account.level >= kLevel, "大哥,争霸将在70级开启"); }

int divisionAsked(Call& call) {
    return call.params.has("type") ? call.params.whole("type", kHeaven, kEarth) : divisionOf(call.account.level);
}

// Checks before indexing, because operator[] would add an empty division that seasonNow would then
// take for one already drawn.
Division& divisionOf(Season& season, int division) {
    require(season.divisions.contains(division), "大哥,争霸赛尚在报名阶段");
    return season.divisions[division];
}

// The pointer leads into the division's own field, so it holds only as long as that vector is not
// changed. Null means that nobody there has this pair of numbers.
const Entrant* findEntrant(const Division& division, int rid, int service) {
    const auto found =
        std::ranges::find_if(division.field, [&](const Entrant& e) { return e.rid == rid && e.service == service; });
    return found == division.field.end() ? nullptr : &*found;
}

// A place not yet filled gets a role id of 0 and no other keys. The prefix "rival" turns the same
// keys into "rivalrid", "rivaltid" and so on for the second side.
void putPlayer(Json::Value& record, const std::string& prefix, const Entrant* entrant) {
    record[prefix + "rid"] = entrant ? entrant->rid : 0;
    if (!entrant) return;
    record[prefix + "tid"] = entrant->tid;
    record[prefix + "service"] = entrant->service;
    record[prefix + "username"] = entrant->name;
    record[prefix + "servicename"] = entrant->serverName;
    record[prefix + "cardround"] = entrant->round;
}

Json::Value fightObject(Player& player, Season& season, int division) {
    const Division& drawn = divisionOf(season, division);
    const int second = secondOfSeason(clockOf(player, season), season.number);
    const int round = nextRound(second);
    const bool isOver = round > 3;
    const Entry::Bet& bet = player.state<Entry>().bets[division];
    // A bet from an earlier season may still be in the map and must not be shown as this season's.
    const bool hasBet = bet.season == season.number;
    const Entrant* target = hasBet ? findEntrant(drawn, bet.rid, bet.service) : nullptr;

    Json::Value fight = jsonObject(
        {{"type", division},
         {"btitle", strf("%s争霸", kDivisionNames[division])},
         {"seasonid", season.number},
         {"groupid", season.number * 10 + division},
         {"time", isOver ? kWeek - second : kRoundAt[round - 1] - second},
         {"state", isOver ? 2 : 1},
         {"title", strf("第%d届争霸赛 · %s%s", season.number + 1, kDivisionNames[division], kRoundNames[round])},
         {"gambletarget", target ? target->name : ""},
         {"tarservice", target ? target->serverName : ""},
         {"bet", hasBet ? bet.amount : 0},
         {"group", jsonArray()}});
    for (const Match& match : drawn.matches) {
        // The client's rounds count the other way: round 1 is sent as 3 and round 3 as 1. "result"
        // is 1 if the first side won and 0 if the second did, and it is missing while the match is
        // open.
        Json::Value record = jsonObject({{"round", 4 - match.round}, {"againstid", match.id}});
        if (match.isDecided()) record["result"] = match.winner == 1 ? 1 : 0;
        putPlayer(record, "", knockout::entrantAt(drawn.field, match.entrants[0]));
        putPlayer(record, "rival", knockout::entrantAt(drawn.field, match.entrants[1]));
        fight["group"].append(record);
    }
    return fight;
}

// The answer holds either "ready", during sign-up, or "fight" afterwards. The divisions do not
// exist in the first phase, so fightObject must not be reached then.
void competition(Call& call) {
    requireLevel(call);
    Season& season = seasonNow(call);
    const int second = secondOfSeason(clockOf(call, season), season.number);
    if (isSignUp(second)) {
        const bool signedUp = call.state<Entry>().signedSeason == season.number;
        call.answer["ready"] = jsonObject({{"time", kSignUpEnds - second},
                                           {"state", signedUp ? 2 : 1},
                                           {"seasonid", season.number},
                                           {"title", strf("第%d届争霸赛报名", season.number + 1)}});
        return;
    }
    call.answer["fight"] = fightObject(call, season, divisionAsked(call));
}

void signUp(Call& call) {
    requireLevel(call);
    Season& season = seasonNow(call);
    require(isSignUp(secondOfSeason(clockOf(call, season), season.number)), "大哥,报名已经结束");
    // The client names the season it saw, so a page left open over the turn of the week cannot
    // enter its player for the next one.
    require(call.params.whole("seasonid") == season.number, "大哥,这一届的报名已经结束");
    Entry& entry = call.state<Entry>();
    require(entry.signedSeason != season.number, "大哥,你已经报过名了");
    // Sign-up is recorded twice: here for the player's own state and the check for repeats, and in
    // the shared list so that the draw finds him whoever's request sets it off.
    entry.signedSeason = season.number;
    season.signUps.push_back({call.account.key.owner, call.account.key.service, call.account.rid});
    call.answer["state"] = 2;
}

// Last season's eight of the division: the most worthy of its field.
void lastSeason(Call& call) {
    requireLevel(call);
    const Season& season = seasonNow(call);
    const int division = call.params.whole("type", kHeaven, kEarth);
    // The old brackets went when the season turned, so the field is drawn again from its seed and
    // ranked by worth, not by results. Players of this server and worth added by bets do not
    // appear in it.
    std::vector<Entrant> field = inventedField(call, season.number - 1, division);
    std::ranges::sort(field, std::ranges::greater(), &Entrant::worth);
    call.answer["type"] = division;
    call.answer["list"] = jsonArray();
    for (std::size_t index = 0; index < field.size() && index < 8; ++index) {
        call.answer["list"].append(
            jsonObject({{"username", field[index].name}, {"servicename", field[index].serverName}}));
    }
}

// Ids contain the division, so a match of one division is not found when the request names, or
// defaults to, the other.
const Match& bracketMatch(const Division& division, int id) {
    const auto match = std::ranges::find(division.matches, id, &Match::id);
    require(match != division.matches.end(), "大哥,找不到这场比赛");
    return *match;
}

void battleLog(Call& call) {
    requireLevel(call);
    Season& season = seasonNow(call);
    const Division& drawn = divisionOf(season, divisionAsked(call));
    const Match& match = bracketMatch(drawn, call.params.whole("againstid"));
    // Has to come before the lookups below: an open match may have places without an entrant, and
    // at() would throw on them.
    require(match.isDecided(), "大哥,这场比赛尚未开始");
    const Entrant& first = drawn.field.at(match.entrants[0]);
    const Entrant& second = drawn.field.at(match.entrants[1]);
    call.answer["type"] = divisionAsked(call);
    call.answer["p1"] = first.name;
    call.answer["p2"] = second.name;
    call.answer["goal1"] = match.wins(0);
    call.answer["goal2"] = match.wins(1);
    call.answer["list"] = jsonArray();
    for (const knockout::Battle& battle : match.battles) {
        call.answer["list"].append(
            jsonObject({{"winner", battle.firstWon ? first.name : second.name}, {"id", battle.id}}));
    }
}

// "type" 1 is a battle of a bracket, 2 one of the preliminaries, in either division.
void battleReview(Call& call) {
    requireLevel(call);
    Season& season = seasonNow(call);
    const int id = call.params.whole("battleid");
    const bool ofPreliminaries = call.params.whole("type", 1, 2) == 2;
    for (auto& [division, drawn] : season.divisions) {
        std::vector<const Match*> matches;
        if (ofPreliminaries) {
            for (const Group& group : drawn.groups) {
                for (const Match& match : group.rounds) matches.push_back(&match);
            }
        } else {
            for (const Match& match : drawn.matches) matches.push_back(&match);
        }
        for (const Match* match : matches) {
            for (const knockout::Battle& battle : match->battles) {
                if (battle.id != id) continue;
                call.answer = knockout::review(battle, drawn.field.at(match->entrants[0]),
                                               drawn.field.at(match->entrants[1]), call.catalogue);
                return;
            }
        }
    }
    refuse("大哥,找不到这场战斗");
}

void troopCompare(Call& call) {
    requireLevel(call);
    Season& season = seasonNow(call);
    const Division& drawn = divisionOf(season, divisionAsked(call));
    const Entrant* entrant =
        findEntrant(drawn, call.params.whole("target"), call.params.whole("tarservice", kNoService));
    require(entrant != nullptr, "大哥,找不到这位玩家");
    // The formation is found through model, not through the entrant's role id, which inventedField
    // may have replaced with one from this server's range.
    const Account& model =
        isInvented(entrant->model) ? call.world.rival(entrant->model) : call.other(entrant->model).account;
    call.answer = knockout::comparison(call.catalogue, call.account, model);
    // Set after the comparison, which has overwritten the whole answer, so that the second side
    // bears the name he plays under in the tournament.
    call.answer["troopdata"][1]["username"] = entrant->name;
}

// Each bet placed on him adds kBet, so two of them raise his worth by 200000. The entrant's own
// worth is never altered.
int worthOf(const Division& division, const Entrant& entrant) {
    const auto bets = division.bets.find(keyOf(entrant.rid, entrant.service));
    return entrant.worth + (bets == division.bets.end() ? 0 : bets->second);
}

// Open from the draw at second 172800 until the final begins at 417600, so through the
// quarter-finals and semi-finals as well.
bool betsOpen(Player& player, const Season& season) {
    const int second = secondOfSeason(clockOf(player, season), season.number);
    return !isSignUp(second) && nextRound(second) <= 3;
}

void worthList(Call& call) {
    requireLevel(call);
    Season& season = seasonNow(call);
    const int division = divisionAsked(call);
    call.answer["bet"] = kBet;
    call.answer["type"] = division;
    call.answer["seasonid"] = season.number;
    call.answer["list"] = jsonArray();
    const bool hasBet = call.state<Entry>().bets[division].season == season.number;
    // 1 tells the client that this player can bet now; 2 covers both a closed book and a bet
    // already placed in this division.
    call.answer["state"] = betsOpen(call, season) && !hasBet ? 1 : 2;
    if (!season.divisions.contains(division)) return;
    const Division& drawn = season.divisions[division];
    std::vector<const Entrant*> eight;
    for (int index : drawn.eight) {
        // A group without entrants leaves -1 among the eight, and such a place is passed over.
        if (const Entrant* entrant = knockout::entrantAt(drawn.field, index)) eight.push_back(entrant);
    }
    // Bets move entrants up and down this list; the stable sort leaves equals in slot order.
    std::ranges::stable_sort(eight, std::ranges::greater(), [&](const Entrant* e) { return worthOf(drawn, *e); });
    for (const Entrant* entrant : eight) {
        call.answer["list"].append(jsonObject({{"rid", entrant->rid},
                                               {"service", entrant->service},
                                               {"servicename", entrant->serverName},
                                               {"username", entrant->name},
                                               {"rolelv", entrant->level},
                                               {"tid", entrant->tid},
                                               {"round", entrant->round},
                                               {"worth", worthOf(drawn, *entrant)},
                                               {"capacity", entrant->power}}));
    }
}

void gamble(Call& call) {
    requireLevel(call);
    Season& season = seasonNow(call);
    const int division = call.params.whole("type", kHeaven, kEarth);
    require(call.params.whole("seasonid") == season.number, "大哥,这一届的竞猜已经结束");
    require(betsOpen(call, season), "大哥,现在不能竞猜");
    Division& drawn = divisionOf(season, division);
    const int rid = call.params.whole("tarrid");
    const int service = call.params.whole("tarservice", kNoService);
    const Entrant* target = findEntrant(drawn, rid, service);
    // Compares addresses, not names or numbers: entrantAt and findEntrant both point into
    // drawn.field, so the same entrant gives the same pointer.
    const bool isOfEight = target && std::ranges::any_of(drawn.eight, [&](int index) {
                               return knockout::entrantAt(drawn.field, index) == target;
                           });
    require(isOfEight, "大哥,只能竞猜八强的大哥");
    Entry::Bet& bet = call.state<Entry>().bets[division];
    require(bet.season != season.number, "大哥,本届已经竞猜过了");
    // Silver is taken only after the checks above, so a request they refuse costs nothing.
    call.chargeSilver(kBet);
    // The bracket is played to its end on a copy; playing drawn.matches itself would show everyone
    // the results of rounds still to come. Rounds already decided are carried over in the copy.
    std::vector<Match> outcome = drawn.matches;
    knockout::playBracket(outcome, drawn.field, call.catalogue,
                          knockout::mixed(call.world.seed, season.number * 10 + division), 4);
    const Entrant* champion = knockout::entrantAt(drawn.field, outcome.back().winningEntrant());
    // Replaces the whole record, which also clears settled. An earlier season's bet can be
    // overwritten because seasonNow has already settled it.
    bet = {.season = season.number,
           .rid = rid,
           .service = service,
           .amount = kBet,
           .onChampion = champion && champion->rid == rid && champion->service == service};
    drawn.bets[keyOf(rid, service)] += kBet;
    call.answer["state"] = 2;
}

// Lists the decided matches of the whole bracket, so semi-finals and the final join as they are
// played. Until the first is decided, "list" stays an empty object.
void quarterFinals(Call& call) {
    requireLevel(call);
    Season& season = seasonNow(call);
    const int division = call.params.whole("type", kHeaven, kEarth);
    const Division& drawn = divisionOf(season, division);
    call.answer["groupid"] = call.params.whole("groupid");
    call.answer["list"] = jsonObject();
    Json::Value rounds = jsonArray();
    for (const Match& match : drawn.matches) {
        if (!match.isDecided()) continue;
        const Entrant& first = drawn.field.at(match.entrants[0]);
        const Entrant& second = drawn.field.at(match.entrants[1]);
        rounds.append(jsonObject({{"againstid", match.id},
                                  {"username", first.name},
                                  {"rivalusername", second.name},
                                  {"winner", match.winner == 1 ? first.name : second.name}}));
    }
    if (rounds.empty()) return;
    call.answer["list"] = jsonObject({{"title", strf("%s八强战报", kDivisionNames[division])}, {"rounds", rounds}});
}

void preliminaries(Call& call) {
    requireLevel(call);
    Season& season = seasonNow(call);
    const int division = call.params.whole("type", kHeaven, kEarth);
    call.answer["list"] = jsonArray();
    // During sign-up the answer is an empty list, not a refusal.
    if (!season.divisions.contains(division)) return;
    const Division& drawn = season.divisions[division];
    for (const Group& group : drawn.groups) {
        Json::Value rounds = jsonArray();
        for (const Match& match : group.rounds) {
            if (match.battles.empty()) continue;
            const Entrant& first = drawn.field.at(match.entrants[0]);
            const Entrant& second = drawn.field.at(match.entrants[1]);
            // The id sent is the battle's, not the match's, because battleReview looks for battle
            // ids when asked with "type" 2. The skip above guarantees that front() has a battle to
            // return.
            rounds.append(jsonObject({{"id", match.battles.front().id},
                                      {"username", first.name},
                                      {"rivalusername", second.name},
                                      {"winner", match.winner == 1 ? first.name : second.name},
                                      {"rid", first.rid},
                                      {"rivalrid", second.rid},
                                      {"service", first.service},
                                      {"rivalservice", second.service}}));
        }
        call.answer["list"].append(jsonObject({{"title", group.title}, {"rounds", rounds}}));
    }
}

// A player who has played long has signed up for the season he is in.
void profile(Player& player, Profile profile) {
    if (profile == Profile::veteran) player.state<Entry>().signedSeason = seasonAt(player.now);
}

// Uses the same level as requireLevel, so the client's flag and the server's refusal agree.
void roleFlags(Player& player, Json::Value& role) { role["compete"] = player.account.level >= kLevel; }

// The constant exists for its initializer, which registers the feature as the program starts. A
// new handler can be reached only once its action is named here, and the two record types are
// listed alongside.
const bool added = addFeature({.actions = {{"competition", competition},
                                           {"competesign", signUp},
                                           {"competelastseason", lastSeason},
                                           {"competebattlelog", battleLog},
                                           {"competebattlereview", battleReview},
                                           {"competetroopcompare", troopCompare},
                                           {"competecontestantsworth", worthList},
                                           {"competegamble", gamble},
                                           {"competequarterfinals", quarterFinals},
                                           {"competepreliminaries", preliminaries}},
                               .profile = profile,
                               .role = roleFlags,
                               .records = {record<Season>()},
                               .state = {record<Entry>()}});

}  // namespace
}  // namespace drel::server::hegemony
