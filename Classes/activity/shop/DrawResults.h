// How the card draw shop shows what a draw gave. The draw result screens fill these in; until they do, the cards
// are shown in the reward list.
#pragma once

#include <functional>

#include "core/LLJson.h"
#include "ui/Callbacks.h"

namespace drel {

class LLBaseCardData;

struct DrawResults {
    // One card, and the handler of the draw-again button.
    std::function<void(LLBaseCardData* card, TapHandler drawAgain)> showOne;

    // The drawn ids as the answer's "tid" gives them.
    std::function<void(const LLJson& ids, TapHandler drawAgain)> showSeveral;
};

DrawResults& drawResults();

}  // namespace drel
