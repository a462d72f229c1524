// The skills that a general's detail popup lists, and which of them his advancement has unlocked.
#pragma once

#include <string>
#include <vector>

namespace drel {

class LLRoleCardData;

struct SkillLine {
    std::string title;
    std::string unlockNote;  // empty for a skill that he has from the start
    std::string text;
    bool lit = true;
};

std::vector<SkillLine> skillLinesOf(const LLRoleCardData& role);

}  // namespace drel
