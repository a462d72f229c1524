/*
 * Advances the running performances by a frame's time, starting, seeking or finishing each; it
 * holds them weakly, so those their nodes have dropped fall out of the list.
 */
#include "engine/time/Motion.h"

#include "engine/base/Lasting.h"
#include "engine/scene/Node.h"
#include "engine/time/Scheduler.h"

namespace drel {
namespace {

void advance(Performance& performance, double seconds) {
    // Keeps the node alive until `stop` below, even if a callback lets go of it.
    const RefPtr<Node> node = &performance.node;
    if (!performance.motion) performance.motion = performance.action.startOn(*node);
    performance.elapsed += seconds;
    if (performance.elapsed + kTimeMargin < performance.action.duration()) {
        return performance.motion->seek(performance, performance.elapsed);
    }
    performance.motion->finish(performance);
    node->stop(performance);
}

}  // namespace

Performances& performances() { return lasting<Performances>(); }

void Performances::update(double seconds) {
    // Goes by index up to the old count, because a callback may add to `running_` and so move its
    // elements.
    for (std::size_t index = 0, count = running_.size(); index < count; ++index) {
        const auto performance = running_[index].lock();
        if (performance && performance->node.isAwake()) advance(*performance, seconds);
    }
    std::erase_if(running_, [](const auto& performance) { return performance.expired(); });
}

}  // namespace drel
