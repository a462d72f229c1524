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

    // The scale at which a word rests before it goes, and what it covers then, around its position.
    static constexpr float kRestingScale = 0.65f;
    Rect restingBounds() const;

    LLBattleWord();

    // Goes at once, as when the fight's verdict comes.
    void leave();

private:
    LLBattleWord* withDigits(std::string_view pattern, std::string_view digits);
    LLBattleWord* withHeading(std::string_view picture);
    LLBattleWord* withPicture(std::string_view picture);
};

}  // namespace drel
