/*
 * Connects the activity centre to the hub's screens. Opening it sends the "eventlist" request, and
 * the answer builds the layer, which gets its list before it is handed back. The activity to open
 * on travels separately, through the login's ActivityState, and the layer's constructor reads it
 * there, so it has to be chosen before the layer is created.
 */
#include "activity/centre/ActivityScreens.h"

#include "activity/centre/ActivityState.h"
#include "activity/centre/LLActivityLayer.h"
#include "activity/pages/ActivityPages.h"
#include "engine/picture/TextureCache.h"
#include "hub/LLGameScene.h"
#include "hub/Screens.h"

namespace drel {

void addActivityScreens(Screens& screens) {
    readActivityState();
    // The page chosen opens with the centre's answer: its background is decoded while the request is out.
    screens.chooseActivity = [](int activity) {
        // Stored first for the layer's constructor; a type of 0 or one without a background leaves
        // nothing to prefetch.
        activityState().setFUNCTION_GUIDER_EID(activity);
        textureCache().prefetch(activityPagePictures(activity));
    };
    screens.add({.type = kLayerActivity,
                 .way = ScreenRow::Way::request,
                 .action = "eventlist",
                 .ownChannel = true,
                 .pictures = {"act_bg.png"}},
                [](const Opening& opening) -> Node* {
                    LLActivityLayer* centre = LLActivityLayer::create();
                    if (centre) centre->reloadActivitys(opening.answer);
                    return centre;
                });
    screens.addReturn(kSceneInitActivity,
                      [](LLGameScene& scene, const LLJson&) { scene.after(0, [&scene] { scene.toActivilayer(); }); });
}

}  // namespace drel
