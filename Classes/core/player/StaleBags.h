// What a screen calls after a reward that may have held any kind of card.
#pragma once

#include "core/player/LLPlayerManager.h"

namespace drel {

// The generals, the equipment and the items are each fetched anew when they are next needed.
inline void markBagsStale() {
    player().setShouldReloadRoleCard(true);
    player().setShouldReloadEquipCard(true);
    player().setShouldReloadItems(true);
}

}  // namespace drel
