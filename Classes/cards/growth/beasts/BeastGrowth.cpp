/*
 * Does the arithmetic of the guardian beasts without touching the screen or the player: bonuses by
 * level, the growth limit, the outcome of a feeding and the runs of the experience bar. Negative
 * levels and experience are mostly floored at 0 before use, and experience is summed through
 * `plus`.
 */
#include "cards/growth/beasts/BeastGrowth.h"

#include <algorithm>
#include <cstdlib>

#include "core/Arithmetic.h"

namespace drel::growth {

const BeastKind* beastKind(int kind) {
    const auto found = std::ranges::find(kBeastKinds, kind, &BeastKind::kind);
    return found == std::end(kBeastKinds) ? nullptr : &*found;
}

int beastBonus(GodAnimal beast, int level) {
    switch (beast) {
        case GodAnimal::atk: return static_cast<int>(LLTools::godAnimalAtk(level));
        case GodAnimal::def: return static_cast<int>(LLTools::godAnimalDef(level));
        case GodAnimal::speed: return static_cast<int>(LLTools::godAnimalSpeed(level));
        case GodAnimal::hp: return static_cast<int>(LLTools::godAnimalHp(level));
    }
    return 0;
}

bool beastMayGrow(int level, int playerLevel) {
    // Doubling in 64 bits keeps a huge player level from overflowing. At player level 30 a beast
    // of 59 may grow and one of 60 may not.
    return static_cast<std::int64_t>(std::max(level, 0)) < 2 * static_cast<std::int64_t>(std::max(playerLevel, 0));
}

BeastPreview previewBeast(GodAnimal beast, LevelProgress now, int fedExp) {
    const LevelProgress reached = LLTools::godAnimalLvByExp(plus(std::max(now.exp, 0), std::max(fedExp, 0)), now.level);
    return {reached.level, reached.exp, LLTools::godAnimalUplvExp(reached.level), beastBonus(beast, reached.level)};
}

int beastExpOf(const CardArray& generals) {
    int sum = 0;
    for (const LLBaseCardData* card : generals) {
        // Null entries and cards that are not fight cards add nothing.
        if (const auto* general = card ? card->as<LLFightCardData>() : nullptr) {
            sum = plus(sum, general->offerGodAnimalExp());
        }
    }
    return sum;
}

// From level 3 to 5, start 40 and target 25 give 40 to 100, 0 to 100, 0 to 25. Falling from 5 to 3
// gives 40 to 0, 100 to 0, 100 to 25. An unchanged level gives one run, or none if the beast may
// not grow.
std::vector<BarStep> beastBarSteps(int previousLevel, int level, float start, float target, bool mayGrow) {
    const bool rose = level > previousLevel;
    constexpr std::int64_t kMostLevelsPassed = 1000;
    const std::int64_t levels = std::min(
        std::abs(std::int64_t{std::max(level, 0)} - std::int64_t{std::max(previousLevel, 0)}), kMostLevelsPassed);
    std::vector<BarStep> steps;
    for (std::int64_t step = 0; step < levels; ++step) {
        steps.push_back({step == 0 ? start : (rose ? 0.0f : 100.0f), rose ? 100.0f : 0.0f});
    }
    if (mayGrow) steps.push_back({steps.empty() ? start : (rose ? 0.0f : 100.0f), target});
    return steps;
}

}  // namespace drel::growth
