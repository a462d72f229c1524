// Whether each boss event is on, as the player's record says, for the campaign panel.
#pragma once

namespace drel {

struct BossStates {
    int hulaoPass = 0;
    int immortal = 0;
    int evilBoss = 0;
};

}  // namespace drel
