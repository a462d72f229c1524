// A number or a word that pops up over a role, and removes itself.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace drel {

class LLBattleWord : public Node {
public:
    static LLBattleWord* createDamageWord(std::string_view digits);
    static LLBattleWord* createCritDamageWord(std::string_view digits);
    static LLBattleWord* createHealWord(std::string_view digits);
    static LLBattleWord* createCritHealWord(std::string_view digits);
    static LLBattleWord* createMissWord();
    static LLBattleWord* createAbsorbWord();

    LLBattleWord();

private:
    LLBattleWord* withDigits(std::string_view pattern, std::string_view digits);
    LLBattleWord* withHeading(std::string_view picture);
    LLBattleWord* withPicture(std::string_view picture);
};

}  // namespace drel
