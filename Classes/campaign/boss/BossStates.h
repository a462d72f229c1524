// Whether each boss event is on, as the player's record says, for the campaign panel; and the last line of the
// live feed that the fight screens have shown.
#pragma once

namespace drel {

struct BossStates {
    int hulaoPass = 0;
    int immortal = 0;
    int evilBoss = 0;
    int feedDateline = 0;
};

}  // namespace drel
