#include "campaign/adventure/AdventureScreens.h"

#include "campaign/adventure/LLAdventureEventLayer.h"
#include "campaign/adventure/LLAdventureLayer.h"
#include "campaign/adventure/LLMeritShopLayer.h"
#include "hub/Screens.h"

namespace drel {

void addAdventureScreens(Screens& screens) {
    screens.add(kLayerAdventure, [](const Opening& opening) -> Node* {
        LLAdventureLayer* screen = LLAdventureLayer::create();
        screen->reload(opening.answer);
        return screen;
    });
    screens.add(kLayerAdventureEvent,
                [](const Opening& opening) -> Node* { return LLAdventureEventLayer::create(opening.answer); });
    screens.add(kLayerAdventureJxz,
                [](const Opening& opening) -> Node* { return LLAdventureJxzLayer::create(opening.answer); });
    screens.add(kLayerAdventureHeroMound,
                [](const Opening& opening) -> Node* { return LLAdventureHeroMoundLayer::create(opening.answer); });
}

}  // namespace drel
