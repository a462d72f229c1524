// What the activity centre and its pages keep for the length of a login: the activity to open on, the offer to bind a
// phone, today's food, and the gold tasks.
#pragma once

#include <utility>

#include "core/LLJson.h"

namespace drel {

class ActivityState {
public:
    // The type of the activity that the centre opens on, or switches to while it is shown; 0 for none. The login and
    // the hub choose it through `screens().chooseActivity`; the centre clears it once it has found the activity.
    int getFUNCTION_GUIDER_EID() const { return functionGuideEntry_; }
    void setFUNCTION_GUIDER_EID(int type) { functionGuideEntry_ = type; }

    // The answer that enters the game says whether to offer it; it also needs the prompt to be on in the role's
    // user file.
    bool getShowBindPhone() const;
    void setShowBindPhone(bool show) { showBindPhone_ = show; }

    bool getIsGetFood() const { return isFoodClaimed_; }
    void setIsGetFood(bool value) { isFoodClaimed_ = value; }

    // The gold tasks, each with its "target" and its "state": 0 not reached, 1 reached, 2 claimed.
    LLJson getTaskGoldValue() const { return taskGold_; }
    void setTaskGoldValue(LLJson value) { taskGold_ = std::move(value); }
    // Moves the first task of that target on to `state`, 1 or 2, if it is in the state before.
    void updateTaskGoldValueState(int target, int state);

private:
    int functionGuideEntry_ = 0;
    bool showBindPhone_ = false;
    bool isFoodClaimed_ = false;
    LLJson taskGold_;
};

ActivityState& activityState();

// Has the answer that enters the game read for the bind offer.
void readActivityState();

}  // namespace drel
