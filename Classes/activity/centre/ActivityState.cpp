/*
 * Keeps the centre's state in the login's store, so that the hub, the centre and its pages share
 * one copy. The answer that enters the game fills in the bind offer through the reader registered
 * here, while the gold tasks are edited by target.
 */
#include "activity/centre/ActivityState.h"

#include <algorithm>
#include <vector>

#include "core/player/CachedAnswer.h"
#include "core/player/FeatureState.h"
#include "core/store/LLAccount.h"

namespace drel {

ActivityState& activityState() { return loginState<ActivityState>(); }

bool ActivityState::getShowBindPhone() const { return showBindPhone_ && LLAccount::Instance()->getShouldShowBind(); }

void ActivityState::updateTaskGoldValueState(int target, int state) {
    if ((state != 1 && state != 2) || taskGold_.isNull()) return;
    const auto numberOf = [](const Json::Value* record, const char* key) { return LLJson((*record)[key]).toInt(); };
    Json::Value tasks = taskGold_.value();
    // The records point into `tasks`, so it may be moved away only after the last use of them.
    const std::vector<Json::Value*> records = recordsAt(tasks, "");
    const auto task =
        std::ranges::find(records, target, [&](Json::Value* record) { return numberOf(record, "target"); });
    // A task moves one step at a time: state 2 is taken only from 1, so a repeated or late 1 can't
    // undo a claim.
    if (task != records.end() && numberOf(*task, "state") == state - 1) (**task)["state"] = state;
    taskGold_ = std::move(tasks);
}

void readActivityState() {
    readLoginMember("isShowBind", [](const LLJson& value) { activityState().setShowBindPhone(value.toBool()); });
}

}  // namespace drel
