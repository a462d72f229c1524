/*
 * Reads the player's two progress ids from the role record into the login's state; the normal one
 * only rises, the elite one is set as it comes, but never below kNoEliteStageWon.
 */
#include "campaign/story/CampaignProgress.h"

#include <algorithm>
#include <climits>

#include "core/player/FeatureState.h"

namespace drel {

CampaignProgress& campaignProgress() { return loginState<CampaignProgress>(); }

void CampaignProgress::setCurTaskId(int id) {
    // Stops one short of INT_MAX, so that getFightTaskId can add 1 without overflow.
    if (id > stageWon_) stageWon_ = std::min(id, INT_MAX - 1);
}

void readCampaignProgress() {
    readRoleMember("taskid", [](const LLJson& value) { campaignProgress().setCurTaskId(roleCount(value)); });
    readRoleMember("heroictaskid", [](const LLJson& value) {
        campaignProgress().setCurEliteTaskid(std::max(roleCount(value), CampaignProgress::kNoEliteStageWon));
    });
}

}  // namespace drel
