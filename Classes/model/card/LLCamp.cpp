/*
 * Changes who stands and what is worn in the formation. A placement is recorded twice, in the
 * units or grid here and in the card's own camp index, battle position or owner id, so both sides
 * have to change together. A general goes from replaceCardAtIndex through adjustReplaceIndex and
 * replaceRole to replaceCardFightIndex; equipment goes straight to the wanted unit.
 */
#include "model/card/LLCamp.h"

#include <algorithm>

#include "core/player/LLPlayerManager.h"

namespace drel {

LLRoleCardData* LLCamp::roleAtIndex(int index) const {
    return index < player().getCanFightCount() ? LLBaseCamp::roleAtIndex(index) : nullptr;
}

LLRoleCardData* LLCamp::roleAtPosition(int position) const {
    return isPosition(position) ? positions_[position - 1].get() : nullptr;
}

void LLCamp::replaceCardAtIndex(int index, LLBaseCardData* card) {
    if (!card) return;
    if (auto* role = card->as<LLRoleCardData>()) replaceRole(adjustReplaceIndex(index), role);
    if (auto* equip = card->as<LLEquipCardData>()) replaceEquip(index, equip);
}

int LLCamp::adjustReplaceIndex(int wanted) const {
    const int last = std::min(wanted, player().getCanFightCount() - 1);
    // With three units open, unit 0 taken and unit 1 empty, a wish for 4 is cut to 2 and then
    // lands in 1.
    for (int index = 0; index < last; ++index) {
        if (!units_[index].role) return index;
    }
    return last;
}

void LLCamp::replaceRole(int index, LLRoleCardData* role) {
    if (!isUnit(index) || !role) return;
    CampUnit& unit = units_[index];
    // Read before the old general's position is cleared below, or the new one would inherit none.
    const int position = unit.role ? unit.role->getFightIdx() : firstFreePosition();
    if (unit.role) {
        unit.role->setCampIdx(kNoUnit);
        unit.role->setFightIdx(kNoPosition);
    }

    unit.role = role;
    role->setCampIdx(index);
    role->setFightIdx(position);
    replaceCardFightIndex(position, role);
    // Equipment stays with the unit, so its owner id has to follow the new general.
    for (LLEquipCardData* equip : unit.equipment()) equip->setOwnerId(role->getIdInPackage());
}

void LLCamp::replaceEquip(int index, LLEquipCardData* equip) {
    if (!isUnit(index) || !equip || !isEquipSubType(equip->getCardSubType())) return;
    const RefPtr<LLEquipCardData> moving = equip;  // its old unit may be all that holds it
    const eCardSubType subType = equip->getCardSubType();
    CampUnit& unit = units_[index];
    if (LLEquipCardData* old = unit.equip(subType)) {
        old->setOwnerId(0);
        old->setCampIdx(kNoUnit);
    }
    // Empties the slot it came from, or two units would hold the same piece.
    if (isUnit(equip->getCampIdx())) units_[equip->getCampIdx()].slot(subType)->reset();

    if (unit.role) equip->setOwnerId(unit.role->getIdInPackage());
    if (subType == kCardSubTypeHorse) equip->setLevel(player().getLevel());
    equip->setCampIdx(index);
    *unit.slot(subType) = moving;
}

void LLCamp::replaceCardFightIndex(int position, LLRoleCardData* role) {
    if (!role) return;
    for (WeakRef<LLRoleCardData>& place : positions_) {
        // He leaves his old place first, so that he never stands on two.
        if (place.get() == role) place = nullptr;
    }
    if (!isPosition(position)) return;
    role->setFightIdx(position);
    positions_[position - 1] = role;
}

int LLCamp::firstFreePosition() const {
    for (int position = 1; position <= kPositionCount; ++position) {
        if (!roleAtPosition(position)) return position;
    }
    return kNoPosition;
}

}  // namespace drel
