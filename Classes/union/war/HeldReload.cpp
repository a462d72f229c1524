/*
 * Sends the waiting reload once no request is out; the slot is emptied first, so the callback may
 * queue another.
 */
#include "union/war/HeldReload.h"

#include "core/player/LLPlayerManager.h"

namespace drel {

void HeldReload::tryNow() {
    if (!waiting_ || out_ > 0) return;
    if (LLPlayerManager::isWaiting()) {
        screen_.after("heldReload", kRetrySeconds, [this] { tryNow(); });
        return;
    }
    std::exchange(waiting_, {})();
}

}  // namespace drel
