/*
 * Turns the match records of an answer into a bracket, then works out where its slots, buttons and
 * paths lie and which paths are lit, without drawing anything. throneBracket and hegemonyBracket
 * share one splitter and differ only in the round numbers and the record reader they hand it.
 * progressOf gives each player a level, and progressLines cuts the geometry's paths by it, so both
 * rely on one slot order: 0 to 3 down the left column, 4 to 7 down the right. Nothing is kept
 * between calls.
 */
#include "pvp/tournament/Bracket.h"

#include <algorithm>

namespace drel::tournament {
namespace {

constexpr std::size_t kQuarterCount = 4;
constexpr std::size_t kSemiCount = 2;

// The player of a record under its keys: "rid" and the rest, or "rivalrid" and the rest.
Contestant contestant(const LLJson& record, std::string_view prefix) {
    const auto key = [prefix](std::string_view name) { return std::string(prefix) + std::string(name); };
    // A missing server stays nullopt instead of becoming a number, since isSameAs lets a player
    // without a server match on the role id alone.
    const LLJson service = record[key("service")];
    return {.rid = record[key("rid")].toInt(),
            .service = service.isNull() ? std::nullopt : std::optional(service.toInt()),
            .tid = record[key("tid")].toInt(),
            .cardRound = record[key("cardround")].toInt(),
            .name = record[key("username")].toText(),
            .serverName = record[key("servicename")].toText()};
}

Match match(const LLJson& record) {
    // The winner and the match's id keep their defaults here, because the two tournaments hold
    // them under different keys; throneMatch and hegemonyMatch fill them in.
    return {.players = {contestant(record, ""), contestant(record, "rival")}, .fought = record["state"].toInt() == 1};
}

struct Rounds {
    int quarter;
    int semi;
    int final;
};

// Keeps the answer's order within a round, and that order decides the slots: the third
// quarter-final read takes slots 4 and 5.
Bracket split(const LLJson& group, Rounds rounds, Match (*read)(const LLJson&)) {
    Bracket bracket;
    for (LLJson record : group) {
        const int round = record["round"].toInt();
        if (round == rounds.quarter && bracket.quarters.size() < kQuarterCount)
            bracket.quarters.push_back(read(record));
        if (round == rounds.semi && bracket.semis.size() < kSemiCount) bracket.semis.push_back(read(record));
        if (round == rounds.final) bracket.final = read(record);
    }
    return bracket;
}

// Overwrites the level instead of adding to it, so the rounds must be applied upwards: a champion
// goes from 1 to 2 and then to 3. A winner who has no entry from the quarter-finals changes
// nothing.
void raise(std::vector<Progress>& progress, const Match& match, int level) {
    const Contestant* winner = match.winningPlayer();
    if (!winner) return;
    const auto entry =
        std::ranges::find_if(progress, [winner](const Progress& p) { return p.player.isSameAs(*winner); });
    if (entry != progress.end()) entry->level = level;
}

}  // namespace

// The pointer leads into this match, so it must not outlive it.
const Contestant* Match::winningPlayer() const {
    if (winner == Side::first) return &players[0];
    if (winner == Side::second) return &players[1];
    return nullptr;
}

// Differs from winningPlayer when the winner's id names neither player: with role ids 7 and 9 and
// a winnerId of 12, winningPlayer gives null but the second player stands as champion.
const Contestant* Match::champion() const {
    if (!decided()) return nullptr;
    return winner == Side::first ? &players[0] : &players[1];
}

Match throneMatch(const LLJson& record) {
    Match read = match(record);
    read.id = record["id"].toInt();
    read.winnerId = record["winner"].toInt();
    // Only a positive id is compared, so that a winner of 0 cannot match an empty slot whose role
    // id is also 0.
    if (const int winner = read.winnerId; winner > 0) {
        if (winner == read.players[0].rid)
            read.winner = Side::first;
        else if (winner == read.players[1].rid)
            read.winner = Side::second;
    }
    return read;
}

Match hegemonyMatch(const LLJson& record) {
    Match read = match(record);
    read.id = record["againstid"].toInt();
    const LLJson result = record["result"];
    // The type is tested first because 0 is a real result here, the second player's win, and must
    // not be confused with a value that is absent.
    if (result.isNumber() && result.toInt() == 1) read.winner = Side::first;
    if (result.isNumber() && result.toInt() == 0) read.winner = Side::second;
    return read;
}

Bracket throneBracket(const LLJson& group) { return split(group, {1, 2, 3}, throneMatch); }
Bracket hegemonyBracket(const LLJson& group) { return split(group, {3, 2, 1}, hegemonyMatch); }

BracketMetrics hegemonyMetrics(bool hasMatches) { return {0.48f, hasMatches ? 237.f : 240.f, -46, 45, 100, 100, true}; }

BracketGeometry bracketGeometry(const BracketMetrics& metrics, Size window, float lift) {
    const float cx = window.width / 2;
    const float cy = window.height * metrics.heightFactor + lift;
    const float d = metrics.columnOffset;
    BracketGeometry geometry{.centre = {cx, cy}};

    constexpr float kRows[] = {210, 70, -70, -210};
    constexpr float kStarts[] = {200, 62, -62, -200};  // where each slot's path begins, from the middle
    // Both slots of a pair share a corner height, so their paths meet there: rows 0 and 1 start at
    // 200 and 62 and join at 135.
    constexpr float kCorners[] = {135, 135, -135, -135};
    const float y0 = cy + 3;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const bool isLeft = slot < kSlotCount / 2;
        const int row = slot % 4;
        geometry.slots[slot] = {isLeft ? cx - d : cx + d, cy + kRows[row]};

        // `side` points away from the middle, so one formula mirrors both halves. In a window 640
        // wide the throne's left paths end at 320 - 51 = 269 and run there from 122 through 154
        // and 204.
        const float side = isLeft ? -1 : 1;
        const float end = cx + (isLeft ? metrics.leftEnd : metrics.rightEnd);
        const float start = end + side * 147;
        const float first = end + side * 115;
        const float second = end + side * 65;
        geometry.paths[slot] = {Point{start, y0 + kStarts[row]},
                                Point{first, y0 + kStarts[row]},
                                Point{first, y0 + kCorners[row]},
                                Point{second, y0 + kCorners[row]},
                                Point{second, y0},
                                Point{end, y0}};
    }
    // The buttons keep 4 points from the icons of the columns beside them, which 142 and 140 would overlap.
    const float clear = d - metrics.iconWidth / 2 - kMatchButton.width / 2 - 4;
    // For the throne `clear` is 250 - 58 - 52 - 4 = 136, so both kinds of button stand 136 from
    // the middle; the hegemony's 237 gives 131.
    const float quarter = std::min(142.0f, clear);
    const float semi = std::min(140.0f, clear);
    geometry.quarterButtons = {Point{cx - quarter, cy + 140}, Point{cx - quarter, cy - 140},
                               Point{cx + quarter, cy + 140}, Point{cx + quarter, cy - 140}};
    geometry.semiButtons = {Point{cx - semi, cy}, Point{cx + semi, cy}};
    return geometry;
}

float liftClearOf(const BracketMetrics& metrics, Size window, Rect corner) {
    constexpr float kNameHeight = 24;
    constexpr float kGap = 4;
    // Measured without a lift, so the result can be passed to bracketGeometry as it is.
    const BracketGeometry geometry = bracketGeometry(metrics, window);
    const Point lowest = geometry.slots[3];
    // The names hang from the icon's foot. With a server there are two lines, the first set 5
    // points up into the icon by BracketView::addNames, so they reach 2 * 24 - 5 = 43 below it.
    const float namesBottom =
        lowest.y - metrics.iconWidth / 2 - (metrics.showsServer ? 2 * kNameHeight - 5 : kNameHeight);
    const float halfWidth = metrics.iconWidth / 2 + kNameHeight;
    const bool sideBySide = corner.right() > lowest.x - halfWidth && corner.x < lowest.x + halfWidth;
    if (corner.width <= 0 || !sideBySide) return 0;
    // Names that end at 90 above a corner whose top is at 100 need a lift of 100 + 4 - 90 = 14;
    // names already higher give a negative number, held at 0.
    return std::max(0.0f, corner.top() + kGap - namesBottom);
}

std::vector<Progress> progressOf(const Bracket& bracket) {
    std::vector<Progress> progress;
    for (const Match& match : bracket.quarters) {
        for (int side = 0; side < 2; ++side) {
            const Contestant& player = match.players[side];
            if (!player.isPresent()) continue;
            // Compared by side, so an undecided match leaves both of its players at level 0.
            const bool won = match.winner == (side == 0 ? Side::first : Side::second);
            progress.push_back({player, won ? 1 : 0});
        }
    }
    for (const Match& semi : bracket.semis) raise(progress, semi, 2);
    if (bracket.final) raise(progress, *bracket.final, 3);
    return progress;
}

std::vector<std::vector<Point>> progressLines(const BracketGeometry& geometry, const std::vector<Progress>& progress) {
    std::vector<std::vector<Point>> lines;
    // An entry's index stands for its slot only when nobody is absent: with seven entries, those
    // after the gap would light their neighbour's path.
    if (progress.size() != kSlotCount) return lines;
    constexpr int kPointsOfLevel[] = {0, 3, 5, 6};
    for (std::size_t slot = 0; slot < progress.size(); ++slot) {
        const int points = kPointsOfLevel[std::clamp(progress[slot].level, 0, 3)];
        if (points == 0) continue;
        const Path& path = geometry.paths[slot];
        lines.emplace_back(path.begin(), path.begin() + points);
    }
    return lines;
}

const Progress* findDrawn(const std::vector<Progress>& progress, const Contestant& player) {
    const auto entry = std::ranges::find_if(progress, [&](const Progress& p) { return p.player.isSameAs(player); });
    // The pointer leads into `progress` and holds only while that vector lives unchanged.
    return entry == progress.end() ? nullptr : &*entry;
}

}  // namespace drel::tournament
