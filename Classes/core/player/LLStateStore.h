// What the hub and several features share during one login: where the activity centre opens, and the watch for a
// long absence. A feature keeps its own state with `loginState<T>()`.
#pragma once

#include "engine/base/Ref.h"

namespace drel {

class LLStateStore : public Ref {
public:
    // Watches for a long absence.
    void startUpdateState();
    void endUpdateState();

    // The activity centre's page to open next, which the login, the hub and the centre itself may choose.
    int getFUNCTION_GUIDER_EID() const { return functionGuideEntry_; }
    void setFUNCTION_GUIDER_EID(int value) { functionGuideEntry_ = value; }

private:
    int functionGuideEntry_ = 0;
};

// That of the current player.
LLStateStore& stateStore();

}  // namespace drel
