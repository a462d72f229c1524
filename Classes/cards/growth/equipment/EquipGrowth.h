// The arithmetic of tempering, levelling and cultivating equipment, for previews and for what an answer shows.
#pragma once

#include <string>

#include "core/LLJson.h"
#include "model/card/Formulas.h"
#include "model/card/LLEquipCardData.h"

namespace drel::growth {

// The crystals that the next round of tempering takes.
RefineCost temperCost(const LLEquipCardData& equip);

// What the main attribute gains by so many rounds, in whole percent, as the tempering screen writes it.
int temperPercent(double roundPercent, int round);

// What every ten levels add to the main attribute at a round: the floor of round percent x round, in single precision.
int extraPerTenLevels(double roundPercent, int round);

// The first screen of an equipment level-up: the levels before and after, and the main attribute.
struct EquipLevelResult {
    int oldLevel = 1;
    int newLevel = 1;
    std::string icon;  // empty for a horse, which keeps the icon that was there
    int before = 0;
    int after = 0;
};

EquipLevelResult equipLevelResult(const LLEquipCardData& equip, int levelsGained);

// Horses.

inline constexpr int kHighestHorseRound = 10;

// The price that the server named, or the formula's while it has named none (a negative price).
int horsePrice(const LLEquipCardData& horse, int knownPrice);

// Speed and dodge after the next stage.
struct HorseStage {
    int speed;
    int dodge;
};
HorseStage horseAfterStage(const LLEquipCardData& horse);

// The materials of a "mountchoice" answer: its pills first, then the horses, each with what the answer says.
CardArray horseMaterials(const LLJson& answer);

}  // namespace drel::growth
