// A general's bonds by name, and which of them hold in a formation.
#pragma once

#include <string>
#include <vector>

namespace drel {

class LLBaseCamp;
class LLRoleCardData;

struct BondTitle {
    std::string name;
    bool holds = false;
};

// Whether this very card is the general of his unit in the formation, which may be null.
bool standsIn(const LLRoleCardData& role, const LLBaseCamp* camp);

// None holds unless he stands in the formation.
std::vector<BondTitle> bondTitlesOf(const LLRoleCardData& role, const LLBaseCamp* camp);

}  // namespace drel
