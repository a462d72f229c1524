// Offers each new touch to the listening layers in order of priority, and follows it up with those that claim it.
#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Events.h"

namespace drel {

class Layer;

class TouchDispatcher {
public:
    // From the host, in design points.
    void began(int id, Point location);
    void moved(int id, Point location);
    void ended(int id, Point location);
    void cancelled(int id);
    void cancelAll();

    // A layer added during delivery is not offered that touch; one that stops listening has its touches cancelled.
    void listen(Layer& layer, bool listening);

private:
    struct Claim {
        int id;
        Layer* layer;
        bool operator==(const Claim&) const = default;
    };

    bool isListening(const Layer* layer) const;
    void release(int id, void (Layer::*handler)(const Touch&));

    // A listener is on stage, and a claimant is a listener, so neither list can hold a layer that has gone.
    std::vector<Layer*> listeners_;
    std::vector<Claim> claims_;
    std::map<int, Touch> fingers_;
};

}  // namespace drel
