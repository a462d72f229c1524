// An action in progress on one node, and the list of all those that the director advances.
#pragma once

#include <memory>
#include <vector>

#include "engine/time/Action.h"

namespace drel {

// One call of `Node::run`. The node owns it, so it ends with the node.
struct Performance {
    Node& node;
    Action action;
    int tag;
    std::unique_ptr<Motion> motion;  // made on the first frame, so that it starts from the node as it is then
    double elapsed = 0;
    bool stopped = false;
};

// A motion is told the time since its own start, never a frame's length, so frame lengths cannot change the result.
// A callback in it may stop the performance; nothing more may happen after that.
class Motion {
public:
    virtual ~Motion() = default;
    virtual void seek(const Performance& performance, double time) = 0;

    // Called once, last: everything that is left happens now.
    virtual void finish(const Performance& performance) = 0;
};

class Performances {
public:
    void add(const std::shared_ptr<Performance>& performance) { running_.push_back(performance); }

    // Advances those whose node is on stage. One started by a callback begins with the next frame.
    void update(double seconds);

private:
    std::vector<std::weak_ptr<Performance>> running_;
};

Performances& performances();

}  // namespace drel
