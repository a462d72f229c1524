#include "campaign/dungeon/DungeonScreens.h"

#include "campaign/dungeon/LLDungeonsCtrLayer.h"
#include "hub/Screens.h"

namespace drel {

// The hub has put its answer, or the cached one, into the state store.
void addDungeonScreens(Screens& screens) {
    screens.add(kLayerDungeons, [] { return LLDungeonsCtrLayer::create(); });
}

}  // namespace drel
