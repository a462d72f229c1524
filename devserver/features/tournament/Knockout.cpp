/*
 * Turns accounts into entrants, pairs them in a seven-match bracket and plays the matches out.
 * `entrantOf` freezes an account's side, `bracketOf` lays out the matches, and `playBracket`
 * passes winners on and calls `decide` for the rounds that are due. A match refers to entrants by
 * index, so the entrant list must keep its order while its matches are in use. A battle keeps just
 * its id, seed and outcome, and `review` fights it again from the seed to get the full replay.
 */
#include "devserver/features/tournament/Knockout.h"

#include "devserver/features/PvpRules.h"
#include "devserver/rules/Fights.h"

namespace drel::server::knockout {
namespace {

constexpr int kMapCount = 4;

// A side with no "troop" reads as null, which counts as empty too.
bool hasGenerals(const Entrant& entrant) { return !entrant.side["troop"].empty(); }

// The first general of his formation, with the advancement he has reached.
const Card* leaderOf(const Account& account) {
    for (int unit = 0; unit < 6; ++unit) {
        if (const Card* general = account.generalOf(unit)) return general;
    }
    return nullptr;
}

}  // namespace

// `side` is 0 for the first entrant; another value counts the battles that the first one lost.
int Match::wins(int side) const {
    int count = 0;
    for (const Battle& battle : battles) count += battle.firstWon == (side == 0);
    return count;
}

// Unsigned arithmetic wraps, so overflow is well defined here. Both multipliers are odd and each
// step can be undone, so under one seed two different values never give the same result.
std::uint32_t mixed(std::uint32_t seed, int value) {
    std::uint32_t mix = seed ^ (static_cast<std::uint32_t>(value) * 0x9e3779b9u);
    mix ^= mix >> 16;
    mix *= 0x85ebca6bu;
    mix ^= mix >> 13;
    return mix;
}

void checkEntrants(RecordCheck& check, const std::vector<Entrant>& entrants) {
    for (const Entrant& entrant : entrants) {
        const std::string of = strf("entrant %d's", entrant.rid);
        check(of + " level", entrant.level, 0, kHighestLevel)(of + " round", entrant.round, 0, 100);
        check(of + " worth", entrant.worth, 0, Params::kLargestWhole)(of + " power", entrant.power, 0,
                                                                      Params::kLargestWhole);
        check.require(entrant.tid == 0 || check.catalogue.knows(entrant.tid), of + " leader is of no known card");
    }
}

void checkMatches(RecordCheck& check, const std::vector<Match>& matches, std::size_t entrants) {
    for (const Match& match : matches) {
        const std::string of = strf("match %d's", match.id);
        check(of + " round", match.round, 0, 3)(of + " winner", match.winner, 0, 2);
        check(of + " battles", std::ssize(match.battles), 0, 2 * kBattlesToWin - 1);
        // The count is cast to signed before 1 is taken off, so with no entrants the upper bound
        // is -1, which leaves nobody as the one valid index.
        for (int entrant : match.entrants) check(of + " entrant", entrant, -1, static_cast<std::int64_t>(entrants) - 1);
        const bool known = match.winner >= 0 && match.winner <= 2;  // else its bounds have said so
        // `winningEntrant` indexes a two-element array with `winner - 1`, so `known` has to be
        // tested before it is called.
        check.require(!known || !match.isDecided() || match.winningEntrant() >= 0, of + " winner is nobody");
    }
}

Entrant entrantOf(const Catalogue& catalogue, const Account& account) {
    Entrant entrant{.rid = account.rid,
                    .service = account.key.service,
                    .name = account.name,
                    .level = account.level,
                    .model = account.rid};
    entrant.side = fightSide(catalogue, account);
    if (const Card* leader = leaderOf(account)) {
        entrant.tid = leader->tid;
        entrant.round = leader->round;
    }
    // The same combat power as the arena's; the worth follows from it and the level.
    entrant.power = combatPower(catalogue, account);
    // Integer division drops the remainder: power 12345 at level 30 gives 1234 + 3000 = 4234.
    entrant.worth = entrant.power / 10 + account.level * 100;
    return entrant;
}

void decide(Match& match, const std::vector<Entrant>& entrants, const Catalogue& catalogue, std::uint32_t seed,
            int battlesToWin) {
    // A decided match is left as it is, so calling this again neither replays nor changes it. A
    // match that still lacks an entrant stays undecided.
    if (match.isDecided() || match.entrants[0] < 0 || match.entrants[1] < 0) return;
    const Entrant& first = entrants.at(match.entrants[0]);
    const Entrant& second = entrants.at(match.entrants[1]);
    match.battles.clear();
    if (!hasGenerals(first) || !hasGenerals(second)) {
        // Such a match is decided with its battle list empty.
        match.winner = hasGenerals(first) || !hasGenerals(second) ? 1 : 2;
        return;
    }
    while (match.wins(0) < battlesToWin && match.wins(1) < battlesToWin) {
        // The id is the match's with the battle's number as a last digit: match 200891 has battles
        // 2008911, 2008912 and so on.
        Battle battle{.id = match.id * 10 + static_cast<int>(match.battles.size()) + 1};
        battle.seed = mixed(seed, battle.id);
        battle.firstWon = prepareFight(kBattleTypeReplay, first.side, second.side, catalogue.cards(), battle.seed).won;
        match.battles.push_back(battle);
    }
    match.winner = match.wins(0) >= battlesToWin ? 1 : 2;
}

std::vector<Match> bracketOf(int firstId, const std::vector<int>& slots) {
    constexpr int kRounds[] = {1, 1, 1, 1, 2, 2, 3};
    std::vector<Match> matches;
    for (int index = 0; index < kBracketMatches; ++index) {
        Match match{.id = firstId + index, .round = kRounds[index]};
        // Only the quarter-finals take slots: the match at index 2 gets slots 4 and 5. The later
        // matches start with -1 twice, until `playBracket` fills them.
        for (int side = 0; side < 2 && index < 4; ++side) {
            const std::size_t slot = 2 * index + side;
            if (slot < slots.size()) match.entrants[side] = slots[slot];
        }
        matches.push_back(match);
    }
    return matches;
}

void playBracket(std::vector<Match>& matches, const std::vector<Entrant>& entrants, const Catalogue& catalogue,
                 std::uint32_t seed, int nextRound) {
    constexpr int kFedBy[] = {-1, -1, -1, -1, 0, 2, 4};  // the first of the two matches whose winners meet
    // Going upwards matters: a semi-final decided in this pass already has its winner when the
    // final looks for it.
    for (std::size_t index = 0; index < matches.size() && index < 7; ++index) {
        Match& match = matches[index];
        if (const int from = kFedBy[index]; from >= 0 && !match.isDecided()) {
            // The final, at index 6, takes the winners of matches 4 and 5. An undecided match
            // hands on -1, and a later call tries again.
            match.entrants = {matches[from].winningEntrant(), matches[from + 1].winningEntrant()};
        }
        if (match.round < nextRound) decide(match, entrants, catalogue, seed);
    }
}

const Entrant* entrantAt(const std::vector<Entrant>& entrants, int index) {
    return index >= 0 && index < std::ssize(entrants) ? &entrants[index] : nullptr;
}

Json::Value review(const Battle& battle, const Entrant& first, const Entrant& second, const Catalogue& catalogue) {
    // The same sides, cards and seed give the same fight as in `decide`, so the stored battle
    // needs no record of its moves.
    Json::Value answer =
        prepareFight(kBattleTypeReplay, first.side, second.side, catalogue.cards(), battle.seed).answer;
    answer["battleid"] = battle.id;
    answer["username"] = first.name;
    answer["rivalusername"] = second.name;
    // From 1 to 4: a seed of 10 leaves 2 and gives map 3.
    answer["mapid"] = static_cast<int>(battle.seed % kMapCount) + 1;
    return answer;
}

Json::Value comparison(const Catalogue& catalogue, const Account& own, const Account& other) {
    Json::Value troops = jsonArray();
    for (const Account* account : {&own, &other}) {
        Json::Value record = formationRecord(catalogue, *account);
        record["rolelv"] = std::to_string(account->level);  // the comparison reads the level as text
        record["capacity"] = entrantOf(catalogue, *account).power;
        troops.append(record);
    }
    return jsonObject({{"troopdata", troops}});
}

}  // namespace drel::server::knockout
