// What the battle screen shows before and after the fighting: the clash of arms, the morale and the verdict.
#pragma once

#include <functional>
#include <string_view>

namespace drel {

class Label;
class LLBattleManager;
class Node;

// Starts decoding the opening's pictures, for an opening that plays a moment later.
void prepareBattleOpening();

// Each calls `done` when it has played, unless the stage has gone by then.
void playBattleOpening(Node& stage, std::function<void()> done);
void playBattleVerdict(Node& stage, bool won, std::function<void()> done);

// A plate under a text that stands on the ground of the battlefield, as wide as the text is now: a dark one under a
// light text, the light "battle_clock_plate.png" under a dark one.
void putPlateUnder(const Label& text, Node& stage, std::string_view plate = "battle_plate.png");

// Both sides' morale, which of them has the first move, and in a replay their names, each on one line on a plate,
// which keep left of `gridLeft`, the left edge of the grids' first column.
void showMorale(Node& stage, const LLBattleManager& battle, float gridLeft);

}  // namespace drel
