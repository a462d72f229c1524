#include "campaign/trial/TrialScreens.h"

#include "campaign/trial/LLBaZhenMgr.h"
#include "hub/Screens.h"

namespace drel {

// The trial's state is asked for once a login; after that the manager's own, with what has changed since, serves.
void addTrialScreens(Screens& screens) {
    screens.setCachedAnswer(kLayerBaZhen, []() -> std::optional<LLJson> {
        LLBaZhenMgr* trial = LLBaZhenMgr::shareMgr();
        if (!trial->hasState()) return std::nullopt;
        return trial->getBaZhenValue();
    });
    screens.add(kLayerBaZhen, [](const Opening& opening) -> Node* {
        LLBaZhenMgr* trial = LLBaZhenMgr::shareMgr();
        trial->setBaZhenValue(opening.answer);
        return trial->createBaZhenLayer();
    });
}

}  // namespace drel
