#include "activity/centre/ActivityScreens.h"

#include "activity/centre/LLActivityLayer.h"
#include "hub/Screens.h"

namespace drel {

void addActivityScreens(Screens& screens) {
    screens.add(kLayerActivity, [](const Opening& opening) -> Node* {
        LLActivityLayer* centre = LLActivityLayer::create();
        if (centre) centre->reloadActivitys(opening.answer);
        return centre;
    });
}

}  // namespace drel
