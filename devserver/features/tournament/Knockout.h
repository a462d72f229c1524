// What the throne and the hegemony share on the server: entrants whose formations are kept as they were when the
// bracket was drawn, matches of up to three battles decided by the battle rules, and the stored battles' replays.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "devserver/Feature.h"

namespace drel::server::knockout {

inline constexpr int kBattlesToWin = 2;    // of three
inline constexpr int kBracketMatches = 7;  // four quarter-finals, two semi-finals and the final

// A player as the bracket keeps him: his side of a fight, taken when he was drawn.
struct Entrant {
    int rid = 0;
    int service = 0;
    std::string serverName;
    std::string name;
    int level = 0;
    int model = 0;  // the role whose formation he fights with: his own, or an invented player's
    int tid = 0;    // the leader of his formation
    int round = 0;  // that general's advancement
    int worth = 0;
    int power = 0;
    Json::Value side;  // {"troop", "morale", "username", "rolelv"}

    void fields(Fields& field) {
        field("rid", rid)("service", service)("serverName", serverName)("name", name)("level", level)("model", model)(
            "tid", tid)("round", round)("worth", worth)("power", power)("side", side);
    }
};

struct Battle {
    int id = 0;
    std::uint32_t seed = 0;
    bool firstWon = false;

    void fields(Fields& field) { field("id", id)("seed", seed)("firstWon", firstWon); }
};

struct Match {
    int id = 0;
    int round = 0;
    std::array<int, 2> entrants{-1, -1};  // indexes into the tournament's entrants; -1 for nobody yet
    std::vector<Battle> battles;
    int winner = 0;  // 0 undecided, 1 the first, 2 the second

    bool isDecided() const { return winner != 0; }
    int winningEntrant() const { return winner == 0 ? -1 : entrants[winner - 1]; }
    int wins(int side) const;

    void fields(Fields& field) {
        field("id", id)("round", round)("entrants", entrants)("battles", battles)("winner", winner);
    }
};

// The values that the bracket counts with, and entrants' places that are there.
void checkEntrants(RecordCheck& check, const std::vector<Entrant>& entrants);
void checkMatches(RecordCheck& check, const std::vector<Match>& matches, std::size_t entrants);

// A player's own side as it stands, with his leader, worth and combat power.
Entrant entrantOf(const Catalogue& catalogue, const Account& account);

// Plays the battles out, each under a seed of its own from the battle's id, until one side has won that many. A side
// without a general loses; two without one give the first the match.
void decide(Match& match, const std::vector<Entrant>& entrants, const Catalogue& catalogue, std::uint32_t seed,
            int battlesToWin = kBattlesToWin);

// The seven matches of eight players, numbered on from `firstId`: four quarter-finals between the slots' entrants
// (-1 for an empty slot), two semi-finals and the final, in rounds 1 to 3.
std::vector<Match> bracketOf(int firstId, const std::vector<int>& slots);

// Lets the winners meet as soon as they are known, and plays the rounds before `nextRound`.
void playBracket(std::vector<Match>& matches, const std::vector<Entrant>& entrants, const Catalogue& catalogue,
                 std::uint32_t seed, int nextRound);

// Null for an index that is nobody.
const Entrant* entrantAt(const std::vector<Entrant>& entrants, int index);

// A stored battle as the replay reads it: both sides, "battleid", the names, "mapid", "result" and "random".
Json::Value review(const Battle& battle, const Entrant& first, const Entrant& second, const Catalogue& catalogue);

// The two formations side by side, as the comparison reads them: the asker's and the other's.
Json::Value comparison(const Catalogue& catalogue, const Account& own, const Account& other);

// The same number from the same things, whatever the run.
std::uint32_t mixed(std::uint32_t seed, int value);

}  // namespace drel::server::knockout
