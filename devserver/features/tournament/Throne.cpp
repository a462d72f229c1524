// The throne: every day eight of the strongest invented players meet in a bracket, the quarter-finals at ten, the
// semi-finals at two and the final at eight in the evening, each match the best of three battles. Bets on a match
// close five minutes before its round; a right one pays twice what was bet.
#include <algorithm>

#include "devserver/features/tournament/Knockout.h"
#include "devserver/rules/Rivals.h"

namespace drel::server {
namespace {

using knockout::Entrant;
using knockout::Match;

constexpr int kLevel = 22;
constexpr int kEntrants = 8;
constexpr int kDrawnFrom = 24;  // of the strongest invented players
// Seconds since midnight, in ascending order. Round n starts at index n - 1.
constexpr int kRoundAt[] = {10 * kHour, 14 * kHour, 20 * kHour};
constexpr int kBetsClose = 5 * kMinute;  // before a round
// The "grade" of a bet is an index into this list, and `ThroneBets::check` takes the last one as
// the largest amount, so they must stay in ascending order.
constexpr int kBets[] = {10000, 50000, 100000};
constexpr int kPayout = 2;
constexpr std::size_t kLoggedBets = 3;
constexpr std::size_t kKeptBets = 20;
constexpr int kFirstDay = 20089;  // the first of January 2025, the first throne

// The day's tournament, kept as it was drawn and as its matches were decided.
struct Throne {
    static constexpr const char* kKey = "throne";
    int day = 0;
    std::vector<Entrant> entrants;
    std::vector<Match> matches;  // the four quarter-finals, the two semi-finals and the final

    void check(RecordCheck& check) {
        check("day", day, 0, kLatestTime / kDay)("entrant count", std::ssize(entrants), 0, kEntrants);
        knockout::checkEntrants(check, entrants);
        knockout::checkMatches(check, matches, entrants.size());
    }

    void fields(Fields& field) { field("day", day)("entrants", entrants)("matches", matches); }
};

// One bet of the player's. It carries its own day and predicted winner, so that it can be settled
// after the bracket it was made on has been replaced.
struct Bet {
    int day = 0;
    int match = 0;
    int round = 0;
    int target = 0;  // a role id
    int amount = 0;
    int winner = 0;  // the role id that the match's battles give, known from the moment the two were drawn
    bool settled = false;
    bool won = false;

    void fields(Fields& field) {
        field("day", day)("match", match)("round", round)("target", target)("amount", amount)("winner", winner)(
            "settled", settled)("won", won);
    }
};

struct ThroneBets {
    static constexpr const char* kKey = "throne:bets";
    std::vector<Bet> bets;  // the newest last

    // A bet is on one of its day's seven matches, and of an amount that can be bet.
    void check(RecordCheck& check) {
        check("bet count", std::ssize(bets), 0, kKeptBets);
        for (const Bet& bet : bets) {
            check("bet's day", bet.day, 0, kLatestTime / kDay)("bet's round", bet.round, 1, std::ssize(kRoundAt));
            // Day 20089 has matches 200891 to 200897. The 64-bit sum keeps a wrong, very large day
            // from overflowing before its bounds are reported.
            const std::int64_t firstMatch = std::int64_t{bet.day} * 10 + 1;  // as `matchId` counts
            check("bet's match", bet.match, firstMatch, firstMatch + 6)("bet", bet.amount, 0, kBets[2]);
        }
    }

    void fields(Fields& field) { field("bets", bets); }
};

// 1 to 3 for the round still to come, 4 once the final is over.
int nextRound(Time now) {
    const int second = secondOfDay(now);
    return static_cast<int>(std::ranges::count_if(kRoundAt, [second](int at) { return second >= at; })) + 1;
}

// `index` runs from 0 to 6, so the last digit is 1 to 7 and the ids of different days don't meet.
int matchId(int day, int index) { return day * 10 + index + 1; }

// Replaces the whole tournament with the day's new one. The order of the draw comes from the
// world's seed and the day, not from the player whose call happens to cause it.
void draw(Player& player, Throne& throne, int day) {
    throne = Throne{.day = day};
    const auto& rivals = player.world.rivals();
    std::vector<const Account*> pool;
    for (const Account& rival : rivals) {
        // Takes the first 24 in the order in which the world lists them.
        if (std::ssize(pool) < kDrawnFrom) pool.push_back(&rival);
    }
    Dice dice(knockout::mixed(player.world.seed, day));
    std::ranges::shuffle(pool, std::mt19937(dice.below(1 << 30)));
    // With fewer than eight in the pool, a plain resize to eight would add null pointers, which
    // the next loop would dereference.
    pool.resize(std::min<std::size_t>(pool.size(), kEntrants));
    for (const Account* rival : pool) throne.entrants.push_back(knockout::entrantOf(player.catalogue, *rival));

    std::vector<int> slots;
    // Slot n simply holds entrant n, as the shuffle has already mixed them. Slots that are missing
    // leave nobody in their matches.
    for (int index = 0; index < std::ssize(throne.entrants); ++index) slots.push_back(index);
    throne.matches = knockout::bracketOf(matchId(day, 0), slots);
}

// Draws the day's bracket, plays the rounds whose time has come, and pays the player's bets on them.
Throne& throneNow(Player& player) {
    Throne& throne = player.shared<Throne>();
    const int day = dayOf(player.now);
    // The count also catches a record that has no full bracket yet.
    if (throne.day != day || throne.matches.size() != 7) draw(player, throne, day);
    // `gamble` predicts outcomes with this same seed. If the two differed, a bet's stored winner
    // could disagree with the match.
    knockout::playBracket(throne.matches, throne.entrants, player.catalogue, knockout::mixed(player.world.seed, day),
                          nextRound(player.now));

    for (Bet& bet : player.state<ThroneBets>().bets) {
        // A bet dated after today, as when the clock has been set back, waits for its day.
        if (bet.settled || bet.day > day) continue;
        int winner = bet.winner;  // an earlier day's bracket is gone, but not what its match came to
        if (bet.day == day) {
            const auto match = std::ranges::find(throne.matches, bet.match, &Match::id);
            // Leaves the bet open, so that a later call can settle it once its round has been
            // played.
            if (match == throne.matches.end() || !match->isDecided()) continue;
            winner = throne.entrants.at(match->winningEntrant()).rid;
        }
        // Marked once and skipped from then on, so a bet is paid a single time.
        bet.settled = true;
        // A winner of 0 means that nobody was found, which doesn't count as a right guess.
        bet.won = winner != 0 && winner == bet.target;
        // The stake was taken when the bet was made, so a bet of 50000 returns 100000, a gain of
        // 50000.
        if (bet.won) player.grant(Reward{kSilver, bet.amount * kPayout});
    }
    return throne;
}

const Entrant* entrantAt(const Throne& throne, int index) { return knockout::entrantAt(throne.entrants, index); }

Match& matchOf(Throne& throne, int id) {
    const auto match = std::ranges::find(throne.matches, id, &Match::id);
    require(match != throne.matches.end(), "大哥,找不到这场比赛");
    return *match;
}

void requireLevel(Call& call) { require(call.account.level >= kLevel, "大哥,登基将在22级开启"); }

// `gamble` allows one bet a round, so the first found is the one. The pointer leads into the bet
// list and must not be kept across an insertion or a removal there.
const Bet* betOfRound(Player& player, int day, int round) {
    for (const Bet& bet : player.state<ThroneBets>().bets) {
        if (bet.day == day && bet.round == round) return &bet;
    }
    return nullptr;
}

std::string nameOf(const Throne& throne, int rid) {
    for (const Entrant& entrant : throne.entrants) {
        if (entrant.rid == rid) return entrant.name;
    }
    return {};
}

// The first entrant's keys have no prefix and the second's start with "rival". A place still open
// keeps a role id of 0 and has no leader or name, and "winner" appears only once the match is
// decided.
Json::Value matchRecord(const Throne& throne, const Match& match) {
    Json::Value record = jsonObject(
        {{"round", match.round}, {"id", match.id}, {"state", match.isDecided() ? 1 : 0}, {"rid", 0}, {"rivalrid", 0}});
    for (int side = 0; side < 2; ++side) {
        const std::string prefix = side == 0 ? "" : "rival";
        if (const Entrant* entrant = entrantAt(throne, match.entrants[side])) {
            record[prefix + "rid"] = entrant->rid;
            record[prefix + "tid"] = entrant->tid;
            record[prefix + "username"] = entrant->name;
        }
    }
    if (match.isDecided()) record["winner"] = throne.entrants.at(match.winningEntrant()).rid;
    return record;
}

// Indexed by `nextRound`, which starts at 1, so the first name is a filler and the fifth is for
// the time after the final.
constexpr const char* kRoundNames[] = {"", "八强赛", "半决赛", "决赛", "帝王已决"};

void compete(Call& call) {
    requireLevel(call);
    Throne& throne = throneNow(call);
    const int round = nextRound(call.now);
    const int second = secondOfDay(call.now);
    const bool isOver = round > 3;
    // At 13:00 the semi-finals are 3600 seconds away and bets close in 3300. At 13:56 those are
    // 240 and -60, so betting is closed and "gambletime" counts down to the round instead.
    const int untilNext = isOver ? secondsToMidnight(call.now) : kRoundAt[round - 1] - second;
    const int untilBetsClose = untilNext - kBetsClose;
    const bool betsOpen = !isOver && untilBetsClose > 0;

    const Bet* bet = isOver ? nullptr : betOfRound(call, throne.day, round);
    int gambleState = betsOpen ? 1 : 0;
    // A bet already made outranks the open and closed states, even in the last minutes before the
    // round. After the final `bet` is null, and the state is 0.
    if (bet) gambleState = 2;
    // The summary names the latest bet of the day.
    const Bet* latest = nullptr;
    for (const Bet& each : call.state<ThroneBets>().bets) {
        // Runs on to the end without a break: the newest bet is last, so the last hit is the
        // latest.
        if (each.day == throne.day) latest = &each;
    }

    call.answer["time"] = untilNext;
    call.answer["gambletime"] = betsOpen ? untilBetsClose : untilNext;
    call.answer["state"] = isOver ? 2 : 1;
    call.answer["gamblestate"] = gambleState;
    call.answer["title"] = strf("第%d届登基大典 · %s", throne.day - kFirstDay + 1, kRoundNames[round]);
    call.answer["gambletarget"] = latest ? nameOf(throne, latest->target) : "";
    call.answer["bet"] = latest ? latest->amount : 0;
    call.answer["group"] = jsonArray();
    for (const Match& match : throne.matches) call.answer["group"].append(matchRecord(throne, match));
}

void gambleInfo(Call& call) {
    requireLevel(call);
    Throne& throne = throneNow(call);
    const Match& match = matchOf(throne, call.params.whole("againstid"));
    // After the final `nextRound` gives 4, which is the round of no match, so this refuses then as
    // well.
    require(!match.isDecided() && match.round == nextRound(call.now), "大哥,这场比赛不能竞猜");
    call.answer["againstid"] = match.id;
    call.answer["players"] = jsonArray();
    for (int side = 0; side < 2; ++side) {
        const Entrant* entrant = entrantAt(throne, match.entrants[side]);
        // A place may still hold -1, for which `entrantAt` gives null, and the record below reads
        // through the pointer.
        require(entrant != nullptr, "大哥,这场比赛的对手尚未产生");
        call.answer["players"].append(
            jsonObject({{"name", entrant->name}, {"value", entrant->worth}, {"rid", entrant->rid}}));
    }
    call.answer["bet"] = toJson(std::vector<int>(std::begin(kBets), std::end(kBets)));
}

void gamble(Call& call) {
    requireLevel(call);
    Throne& throne = throneNow(call);
    const Match& match = matchOf(throne, call.params.whole("againstid"));
    const int round = nextRound(call.now);
    require(!match.isDecided() && match.round == round, "大哥,这场比赛不能竞猜");
    // The index is within bounds because the match just matched `round`, and matches have rounds
    // up to 3.
    const int untilRound = kRoundAt[round - 1] - secondOfDay(call.now);
    // Exactly five minutes is too late: before the ten o'clock round, 9:54:59 is accepted and
    // 9:55:00 is refused. `compete` draws the line at the same second.
    require(untilRound > kBetsClose, "大哥,本轮竞猜已经截止");
    require(!betOfRound(call, throne.day, round), "大哥,本轮已经竞猜过了");
    const int target = call.params.whole("target");
    const bool isPlayer = std::ranges::any_of(match.entrants, [&](int index) {
        const Entrant* entrant = entrantAt(throne, index);
        return entrant && entrant->rid == target;
    });
    require(isPlayer, "大哥,请选择这场比赛的大哥");
    // Grades run from 0 to 2, so grade 1 is a bet of 50000.
    const int amount = kBets[call.params.whole("grade", 0, std::size(kBets) - 1)];
    // Charged after the checks above, so a bet that they refuse costs nothing.
    call.chargeSilver(amount);

    // Its battles are decided by the two sides and the day's seed alone, so the outcome is known now, for a player
    // who is away until the day's bracket has gone.
    Match outcome = match;
    knockout::decide(outcome, throne.entrants, call.catalogue, knockout::mixed(call.world.seed, throne.day));
    const Entrant* winner = entrantAt(throne, outcome.winningEntrant());

    std::vector<Bet>& bets = call.state<ThroneBets>().bets;
    bets.push_back({.day = throne.day,
                    .match = match.id,
                    .round = round,
                    .target = target,
                    .amount = amount,
                    .winner = winner ? winner->rid : 0});
    // One bet is added at a time, so dropping the oldest one is enough to stay at twenty.
    if (bets.size() > kKeptBets) bets.erase(bets.begin());
}

// The latest three, the newest first.
void gambleLog(Call& call) {
    requireLevel(call);
    Throne& throne = throneNow(call);
    call.answer["log"] = jsonArray();
    const std::vector<Bet>& bets = call.state<ThroneBets>().bets;
    for (auto bet = bets.rbegin(); bet != bets.rend() && call.answer["log"].size() < kLoggedBets; ++bet) {
        // Bets of other days are passed over, since `matchOf` would refuse the whole request for a
        // match that isn't in today's bracket.
        if (bet->day != throne.day) continue;
        const Match& match = matchOf(throne, bet->match);
        const Entrant* first = entrantAt(throne, match.entrants[0]);
        const Entrant* second = entrantAt(throne, match.entrants[1]);
        const std::string reward = !bet->settled ? "比赛尚未结束"
                                   : bet->won    ? strf("猜中了,获得银币%d", bet->amount * kPayout)
                                                 : strf("未猜中,损失银币%d", bet->amount);
        call.answer["log"].append(jsonObject({{"p1", first ? first->name : ""},
                                              {"p2", second ? second->name : ""},
                                              {"quizname", nameOf(throne, bet->target)},
                                              {"reward", reward}}));
    }
}

void battleLog(Call& call) {
    requireLevel(call);
    Throne& throne = throneNow(call);
    const Match& match = matchOf(throne, call.params.whole("againstid"));
    // A decided match has both its entrants, so the pointers below aren't null. The log stays
    // empty if the match was decided without a fight, for want of a general.
    require(match.isDecided(), "大哥,这场比赛尚未开始");
    call.answer["log"] = jsonArray();
    const Entrant* first = entrantAt(throne, match.entrants[0]);
    const Entrant* second = entrantAt(throne, match.entrants[1]);
    for (const knockout::Battle& battle : match.battles) {
        const Entrant* winner = battle.firstWon ? first : second;
        call.answer["log"].append(jsonObject(
            {{"username", first->name}, {"rivalusername", second->name}, {"winner", winner->name}, {"id", battle.id}}));
    }
}

void battleReview(Call& call) {
    requireLevel(call);
    Throne& throne = throneNow(call);
    const int id = call.params.whole("battleid");
    for (const Match& match : throne.matches) {
        for (const knockout::Battle& battle : match.battles) {
            if (battle.id != id) continue;
            // The replay takes the place of the whole answer, so anything set in it earlier would
            // be lost.
            call.answer = knockout::review(battle, throne.entrants.at(match.entrants[0]),
                                           throne.entrants.at(match.entrants[1]), call.catalogue);
            return;
        }
    }
    refuse("大哥,找不到这场战斗");
}

void troopCompare(Call& call) {
    requireLevel(call);
    const int target = call.params.whole("target");
    // Both formations are read from the accounts as they stand now, not from the sides kept in the
    // bracket.
    const Account& other = isInvented(target) ? call.world.rival(target) : call.other(target).account;
    call.answer = knockout::comparison(call.catalogue, call.account, other);
}

// Uses the same level as `requireLevel`, so the flag and the refusals agree.
void roleFlags(Player& player, Json::Value& role) { role["throne"] = player.account.level >= kLevel; }

// Initialising this constant is what registers the feature. The tournament is listed under the
// records, which `throneNow` reads as shared, and the bets under the player's own state.
const bool added = addFeature({.actions = {{"thronecompete", compete},
                                           {"thronegambleinfo", gambleInfo},
                                           {"thronegamble", gamble},
                                           {"thronegamblelog", gambleLog},
                                           {"thronebattlelog", battleLog},
                                           {"thronebattlereview", battleReview},
                                           {"troopcompare", troopCompare}},
                               .role = roleFlags,
                               .records = {record<Throne>()},
                               .state = {record<ThroneBets>()}});

}  // namespace
}  // namespace drel::server
