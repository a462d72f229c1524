// Steps that the centre's tests and tour share.
#pragma once

#include "tests/support/Tester.h"

namespace drel {

// Slides the strip of the centre until the page's icon shows, and opens the page: towards the strip's end, or back
// towards its start.
enum class Towards { end, start };

inline void openPage(Tester& tester, const char* icon, Towards towards = Towards::end) {
    const Rect bar = tester.rectOf("nav_playinfo_bg.png");
    const float y = bar.y + bar.height / 2 + 10;
    const Point right{bar.x + bar.width - 80, y};
    const Point left{bar.x + 80, y};
    if (towards == Towards::end) {
        tester.scrollTo(icon, right, left);
    } else {
        tester.scrollTo(icon, left, right);
    }
    tester.wait(1);
    tester.tap(icon);
}

}  // namespace drel
