// What the item bag tells the player after an item or a gift pack has been used.
#pragma once

#include <string>

#include "model/card/CardKinds.h"

namespace drel {

struct UseReport {
    enum Kind { nothing, toast, rewardList, drawnCard };

    Kind kind = nothing;
    std::string text;  // of the toast
};

// Items of a few ids have a report of their own; otherwise a single card says its name in a toast, unless it is a
// rare piece of equipment or fragment, and anything more, or from a gift pack, comes as the reward list.
UseReport reportOfUse(const LLBaseCardData& used, const CardArray& obtained);

// The usable entries first, each group in the order it had.
CardArray bagOrder(CardArray entries);

}  // namespace drel
