// Where a finger finds the formation's slots, seats and battle positions, and whose formation there is to look at.
#pragma once

#include "devserver/DevServer.h"
#include "devserver/Feature.h"
#include "ui/layout/Design.h"

namespace drel {

inline Point slotPlace(eCardSubType slot) {
    const bool onTheRight = slot <= kCardSubTypeOrnament;
    const int row = onTheRight ? slot - kCardSubTypeWeapon : kCardSubTypePeerlessSkill - slot;
    return pointWithPlank(onTheRight ? 565 : 75, winSize().height * 566 / 960 + 144 * (1 - row));
}

// While the strip is at its left end.
inline Point seatPlace(int seat) { return pointWithPlank(100 + 124 * seat, winSize().height - 85); }

inline Point gridPlace(int position) {
    return pointWithPlank(128 + 192 * ((position - 1) % 3), winSize().height * 680 / 960 - 192 * ((position - 1) / 3));
}

inline int strongestRival(server::DevServer& server) {
    int roleId = 0;
    server.edit([&](server::Player& player) { roleId = player.world.rivals().front().rid; });
    return roleId;
}

}  // namespace drel
