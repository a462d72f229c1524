// The player's own formation: it adds the battle grid and the changes that the formation screens make.
#pragma once

#include "model/card/LLBaseCamp.h"

namespace drel {

class LLCamp : public LLBaseCamp {
public:
    // Null also for a unit that the player's level has not opened yet.
    LLRoleCardData* roleAtIndex(int index) const;

    // Who stands on a battle position, 1 to 9.
    LLRoleCardData* roleAtPosition(int position) const;

    // Places a general or a piece of equipment; any other card is ignored.
    void replaceCardAtIndex(int index, LLBaseCardData* card);

    // The new general takes over the old one's battle position and equipment, or the first free position.
    void replaceRole(int index, LLRoleCardData* role);
    void replaceEquip(int index, LLEquipCardData* equip);

    // Where a general really goes: generals are packed towards unit 0, within the units that are open.
    int adjustReplaceIndex(int wanted) const;

    // Moves the general to a position; 0 only takes him off the grid. Whoever stood there loses the place but keeps
    // his own position value, which is the caller's to change.
    void replaceCardFightIndex(int position, LLRoleCardData* role);
    void clearPositions() { positions_ = {}; }

    // `kNoPosition` when all nine are taken.
    int firstFreePosition() const;

private:
    static bool isPosition(int position) { return position >= 1 && position <= kPositionCount; }

    std::array<WeakRef<LLRoleCardData>, kPositionCount> positions_;
};

}  // namespace drel
