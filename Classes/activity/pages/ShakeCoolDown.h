// The shake page's cool-down for the length of a login, a deadline that runs on in the background: the activity
// centre sets it from its list, the page from its shakes.
#pragma once

#include "core/player/FeatureState.h"
#include "core/time/Deadline.h"

namespace drel {

class ShakeCoolDown {
public:
    // In seconds, counting down to 0.
    int getShakeCD() const { return deadline_.secondsLeft(); }
    void setShakeCD(int value) { deadline_ = Deadline::in(value); }

private:
    Deadline deadline_;
};

inline ShakeCoolDown& shakeCoolDown() { return loginState<ShakeCoolDown>(); }

}  // namespace drel
