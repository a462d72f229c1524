/*
 * Follows each finger from began to ended or cancelled. began offers the touch to the listeners
 * and records a claim for those that accept; later events go to the claimants alone. Handlers may
 * add or remove layers at any point, so the loops work on copies or search afresh, and check that
 * a layer still counts before calling it.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Layer.h"

namespace drel {

void TouchDispatcher::began(int id, Point location) {
    cancelled(id);  // a host may lose the end of a touch
    const Touch touch = fingers_[id] = {id, location, location, location};

    // Lower priorities come first and, among equals, the latest listener: A and B at 0 and C at
    // -1, added in that order, give C, B, A. The RefPtrs keep layers alive if a handler removes
    // them.
    std::vector<RefPtr<Layer>> order(listeners_.rbegin(), listeners_.rend());
    std::ranges::stable_sort(order, {}, [](const Layer* layer) { return layer->touchPriority(); });
    for (Layer* layer : order) {
        if (!isListening(layer) || !layer->onTouchBegan(touch)) continue;
        if (isListening(layer)) {
            claims_.push_back({id, layer});
        } else {
            // The layer stopped listening inside onTouchBegan, before its claim existed, so listen
            // had nothing to cancel. It can still swallow the touch.
            layer->onTouchCancelled(touch);
        }
        if (layer->swallowsTouches()) break;
    }
}

void TouchDispatcher::moved(int id, Point location) {
    const auto finger = fingers_.find(id);
    if (finger == fingers_.end() || finger->second.location == location) return;
    finger->second.previous = std::exchange(finger->second.location, location);
    const Touch touch = finger->second;
    // A claim may be dropped by an earlier handler in this loop, so each is looked up again in the
    // live list.
    for (const Claim& claim : std::vector(claims_)) {
        if (claim.id == id && std::ranges::count(claims_, claim) > 0) claim.layer->onTouchMoved(touch);
    }
}

void TouchDispatcher::ended(int id, Point location) {
    // Claimants get a last move first if the finger ends somewhere new.
    moved(id, location);
    release(id, &Layer::onTouchEnded);
}

// Does nothing for an unknown id, so began can call it for each new touch.
void TouchDispatcher::cancelled(int id) { release(id, &Layer::onTouchCancelled); }

void TouchDispatcher::cancelAll() {
    while (!fingers_.empty()) cancelled(fingers_.begin()->first);
}

// Each claim is dropped before its layer hears of it, so a layer that then removes itself gets no cancel on top.
void TouchDispatcher::release(int id, void (Layer::*handler)(const Touch&)) {
    // Searched from the start each time, because a handler may change the list and invalidate
    // iterators.
    const auto nextClaim = [&] { return std::ranges::find(claims_, id, &Claim::id); };
    for (auto claim = nextClaim(); claim != claims_.end(); claim = nextClaim()) {
        Layer* layer = claim->layer;
        claims_.erase(claim);
        (layer->*handler)(Touch(fingers_[id]));
    }
    fingers_.erase(id);
}

void TouchDispatcher::listen(Layer& layer, bool listening) {
    if (listening == isListening(&layer)) return;
    if (listening) return listeners_.push_back(&layer);

    // Leaves the listeners before any cancel is sent, so a handler that calls listen again to stop
    // returns early.
    std::erase(listeners_, &layer);
    for (const Claim& claim : std::vector(claims_)) {
        if (claim.layer == &layer && std::erase(claims_, claim) > 0) layer.onTouchCancelled(Touch(fingers_[claim.id]));
    }
}

bool TouchDispatcher::isListening(const Layer* layer) const {
    return std::ranges::find(listeners_, layer) != listeners_.end();
}

}  // namespace drel
