/*
 * Pairs the names of a general's bonds with whether each holds in a given formation.
 */
#include "cards/detail/RoleBonds.h"

#include "core/data/LLDescManager.h"
#include "model/card/LLBaseCamp.h"

namespace drel {

bool standsIn(const LLRoleCardData& role, const LLBaseCamp* camp) {
    // Compares the card objects themselves, so a second card of the same general doesn't count.
    return camp && camp->roleAtIndex(role.getCampIdx()) == &role;
}

std::vector<BondTitle> bondTitlesOf(const LLRoleCardData& role, const LLBaseCamp* camp) {
    const std::vector<CardRelation>& relations = role.getRsArray();
    std::vector<BondTitle> titles;
    for (std::string& name : LLDescManager::shareDesc()->findRelationTitleByCardId(role.getTextId())) {
        const size_t index = titles.size();
        // The title's place picks the relation, so a name beyond the end of relations is listed
        // but doesn't hold. standsIn() must come before the unit lookup because it rules out a
        // null camp.
        const bool holds = index < relations.size() && standsIn(role, camp) &&
                           camp->satisfyRelation(camp->unitAtIndex(role.getCampIdx()), relations[index]);
        titles.push_back({std::move(name), holds});
    }
    return titles;
}

}  // namespace drel
