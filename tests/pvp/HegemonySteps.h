// The ways a player opens the hegemony from the hub: its bracket on the day it stands at, or the sign-up a season on.
#pragma once

#include "devserver/DevServer.h"
#include "devserver/features/tournament/Hegemony.h"
#include "tests/support/Tester.h"

namespace drel {

inline void openHegemony(Tester& tester) {
    tester.tap("nav_pvp.png");
    tester.tap("nav_alert_zb_btn.png");
    tester.until("天榜争霸");
    tester.untilBannersGone();
    tester.wait(0.5);
}

// A report or list of the bracket's bottom row, and the way back from it.
inline void openFromBracket(Tester& tester, const char* button, const char* title) {
    tester.tap(button);
    tester.until(title);
    tester.wait(0.5);
}

inline void closeToBracket(Tester& tester) {
    tester.tap("common_closebtn.png");
    tester.until("天榜争霸");
    tester.wait(0.5);
}

// On the next season's Monday the sign-up is open.
inline void openHegemonySignUp(Tester& tester) {
    tester.devServer().edit(
        [](server::Player& player) { player.shared<server::hegemony::Season>().shift = 5 * 86400; });
    tester.tap("nav_pvp.png");
    tester.tap("nav_alert_zb_btn.png");
    tester.until("报名剩余时间");
    tester.untilBannersGone();
    tester.wait(0.5);
}

}  // namespace drel
