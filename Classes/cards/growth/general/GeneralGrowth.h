// The arithmetic of levelling and advancing generals: previews, prices and the cards that are chosen by themselves.
#pragma once

#include <vector>

#include "model/card/LLRoleCardData.h"

namespace drel::growth {

// What sacrificing the offerings would make of the target.
struct LevelUpPreview {
    unsigned expToMaxLevel = 0;  // what the target still lacks to its highest level
    int levelsGained = 0;
    unsigned expAfter = 0;  // kept within the level reached; at the highest level all that is left
    unsigned silverCost = 0;
    int level = 0;
    unsigned expOfLevel = 0;  // the experience of the whole level reached; 0 at the highest
    Attributes<int> attributes;

    bool reachesMaxLevel() const { return expOfLevel == 0; }
};

// The most offerings at once.
inline constexpr int kMostOfferings = 6;

unsigned expToMaxLevel(const LLRoleCardData& target);
unsigned offeredExp(const CardArray& offerings);
unsigned silverForOfferings(int count, const LLRoleCardData& target);
LevelUpPreview previewLevelUp(const LLRoleCardData* target, const CardArray& offerings);

// "自动添加": from the spare generals, scarecrows and common generals of one or two stars, fewest stars first.
CardArray quickSelectPool(const LLRoleCardData& target, const CardArray& spare);

// As many of the pool as the silver pays for, up to six, until their experience passes what the target lacks.
CardArray quickSelect(const LLRoleCardData& target, const CardArray& pool, int silver);

// The rows of the sacrifice picker: scarecrows first, most stars first, then the others, fewest stars first.
CardArray pickerCandidates(const CardArray& spare, const LLRoleCardData* target);

// What the picker ticks as it opens: the offerings handed in, then fodder, as far as the silver and the cap allow.
// While the guide runs it adds one scarecrow at most.
CardArray pickerPreselection(const LLRoleCardData* target, const CardArray& candidates, const CardArray& handedIn,
                             int silver, unsigned cap, bool guideRuns);

// Advancement.

// Copies of the target and the soul cards of its star, the cheapest first.
CardArray advanceOfferings(const LLRoleCardData& target, const CardArray& spare);

struct ItemNeed {
    int itemId;
    int count;
};

// The four kinds of items that crowning needs at this star and round; none at any other.
std::vector<ItemNeed> crowningItems(int star, int round);

// Advancing or crowning at this round; at the last round there is nothing to do.
enum class AdvanceMode { advance, crown, highest };
AdvanceMode advanceMode(const LLRoleCardData& target);

}  // namespace drel::growth
