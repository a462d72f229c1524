// The eight-player knockout that both tournaments draw: its matches, told apart from the answers' own forms, the
// geometry of slots, buttons and paths, and the paths that the winners have lit.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/LLJson.h"
#include "engine/base/Geometry.h"

namespace drel::tournament {

// A player of a match. Two servers may give one role id to two players, so the id and the server together tell one
// from another; where a record names no server, as the final's may not, the role id alone does.
struct Contestant {
    int rid = 0;
    std::optional<int> service;  // none where the record has no server
    int tid = 0;                 // the general shown as his icon
    int cardRound = 0;           // that general's advancement
    std::string name;
    std::string serverName;

    // An empty slot has no role or no general.
    bool isPresent() const { return rid > 0 && tid > 0; }
    bool isSameAs(const Contestant& other) const {
        return rid == other.rid && (!service || !other.service || *service == *other.service);
    }
};

enum class Side { none, first, second };

struct Match {
    std::array<Contestant, 2> players;
    Side winner = Side::none;  // the player whom the winner names
    int winnerId = 0;          // the throne's "winner" as it came, 0 for none; it may name neither player
    int id = 0;
    bool fought = false;

    // Null unless the winner names one of the two.
    const Contestant* winningPlayer() const;
    // Whether a winner was named at all.
    bool decided() const { return winner != Side::none || winnerId != 0; }
    // Who stands as the winner of a decided match: the first player where the winner names him, else the second.
    const Contestant* champion() const;
};

struct Bracket {
    std::vector<Match> quarters;  // at most four, in slot order
    std::vector<Match> semis;     // at most two
    std::optional<Match> final;
};

// The throne's matches, with rounds 1 to 3 and the winner's role id in "winner".
Match throneMatch(const LLJson& record);

// The hegemony's, with rounds 3 to 1 and the winning side in "result": 1 the first, 0 the second, any other value,
// or none, undecided.
Match hegemonyMatch(const LLJson& record);

// Splits "group" by "round": the first four quarter-finals and two semi-finals, and the last final. Other rounds are
// left out.
Bracket throneBracket(const LLJson& group);
Bracket hegemonyBracket(const LLJson& group);

// What differs between the two tournaments' drawings.
struct BracketMetrics {
    float heightFactor;    // of the window's height, for the centre
    float columnOffset;    // from the centre to the slots' column
    float leftEnd;         // where the left paths end, from the centre
    float rightEnd;        // and the right ones
    float iconWidth;       // of a player's or the champion's icon
    float emptyIconWidth;  // of an empty slot's
    bool showsServer;      // under the name
};

inline constexpr BracketMetrics kThroneMetrics{0.46f, 250, -51, 52, 116, 110, false};

// The columns close in a little once there is a match.
BracketMetrics hegemonyMetrics(bool hasMatches);

// A match's button, "回 放" or "竞 猜".
inline constexpr Size kMatchButton{104, 56};

inline constexpr int kSlotCount = 8;
inline constexpr int kPathPoints = 6;
using Path = std::array<Point, kPathPoints>;

struct BracketGeometry {
    Point centre;
    std::array<Point, kSlotCount> slots;  // quarter-final i is between slots 2i and 2i + 1
    std::array<Point, 4> quarterButtons;
    std::array<Point, 2> semiButtons;
    std::array<Path, kSlotCount> paths;  // from beside each slot's icon to the centre's edge
};

// `lift` raises the whole bracket from where the metrics put it.
BracketGeometry bracketGeometry(const BracketMetrics& metrics, Size window, float lift = 0);

// How far the bracket must rise for the names of its lowest left slot to stay clear of a corner that something else
// holds, such as the hub's chat button; 0 when they are clear.
float liftClearOf(const BracketMetrics& metrics, Size window, Rect corner);

// How far a player drawn in a quarter-final came: 0 out or undecided, 1 through the quarter-final, 2 the semi-final,
// 3 the champion.
struct Progress {
    Contestant player;
    int level = 0;
};

// One entry for each player present in a quarter-final slot, in slot order.
std::vector<Progress> progressOf(const Bracket& bracket);

// The first `level`'s points of each player's path: 3 to where his quarter-final meets, 5 to the semi-final, all 6
// for the champion. Only a bracket of eight has them; otherwise there are none.
std::vector<std::vector<Point>> progressLines(const BracketGeometry& geometry, const std::vector<Progress>& progress);

// The entry of this player, by role id and server, among those drawn; null if he is not.
const Progress* findDrawn(const std::vector<Progress>& progress, const Contestant& player);

}  // namespace drel::tournament
