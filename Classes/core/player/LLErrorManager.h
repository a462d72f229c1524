// Turns the game-wide error notices into alerts over whatever scene is running, and raises that of a long absence: a
// return after 30 minutes or more in the background.
#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace drel {

class LLErrorManager : public Ref {
public:
    // The tags of the alerts on the running scene, which holds at most one of each.
    enum AlertTag {
        kDatabaseVersionAlert = 7789,
        kDatabaseAlert = 7790,
        kDeviceConflictAlert = 7791,
        kInactivityAlert = 7794,
    };

    LLErrorManager();

    // Once the card database has failed, the game stays on its scene.
    bool getIsDBError() const { return isDatabaseError_; }

    // Holds the timers and actions of everything on the running scene.
    static void pauseGame();

private:
    void databaseFailed(AlertTag tag, const std::string& reason);
    void returnedAfterLongAbsence();

    bool isDatabaseError_ = false;
};

}  // namespace drel
