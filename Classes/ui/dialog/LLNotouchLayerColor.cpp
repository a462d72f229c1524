#include "ui/dialog/LLNotouchLayerColor.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace drel {

LLNotouchLayerColor::LLNotouchLayerColor(int dimming, int priority) : ColorLayer(kBlack, dimming) {
    setTouchPriority(priority);
    setTouchEnabled(true);
}

void LLNotouchLayerColor::show() {
    if (Scene* scene = director().runningScene()) scene->addChild(this);
}

bool LLNotouchLayerColor::forwardsTo(const Layer* layer) const {
    return std::ranges::any_of(forwarded_, [layer](const Forwarded& each) { return each.layer == layer; });
}

void LLNotouchLayerColor::addCanTouchLayers(Layer* layer) {
    if (layer && !forwardsTo(layer)) forwarded_.push_back({layer, false});
}

void LLNotouchLayerColor::forwardWhileOnStage(Layer& layer) {
    std::erase_if(forwarded_, [](const Forwarded& each) { return each.whileOnStage && !each.layer->isOnStage(); });
    if (!forwardsTo(&layer)) forwarded_.push_back({&layer, true});
}

void LLNotouchLayerColor::removeCanTouchLayer(Layer* layer) {
    std::erase_if(forwarded_, [layer](const Forwarded& each) { return each.layer == layer; });
}

// A copy, since a receiver may change the list.
std::vector<RefPtr<Layer>> LLNotouchLayerColor::receivers() const {
    std::vector<RefPtr<Layer>> layers;
    for (const Forwarded& each : forwarded_) layers.push_back(each.layer);
    return layers;
}

bool LLNotouchLayerColor::blocks(Point world) const {
    const auto covers = [world](const Rect& rect) { return !rect.isEmpty() && rect.contains(world); };
    return blockingRects_.empty() || std::ranges::any_of(blockingRects_, covers);
}

// A touch that is let through is never followed up here, so handing on its start would leave a dead touch behind.
bool LLNotouchLayerColor::onTouchBegan(const Touch& touch) {
    if (!blocks(touch.location)) return false;
    for (Layer* layer : receivers()) {
        if (layer->isOnStage()) layer->onTouchBegan(touch);
    }
    return true;
}

void LLNotouchLayerColor::onTouchMoved(const Touch& touch) {
    for (Layer* layer : receivers()) {
        if (layer->isOnStage()) layer->onTouchMoved(touch);
    }
}

// What has left the stage must not take the end of a touch for a tap.
void LLNotouchLayerColor::onTouchEnded(const Touch& touch) {
    for (Layer* layer : receivers()) {
        layer->isOnStage() ? layer->onTouchEnded(touch) : layer->onTouchCancelled(touch);
    }
}

void LLNotouchLayerColor::onTouchCancelled(const Touch& touch) { LLNotouchLayerColor::onTouchEnded(touch); }

}  // namespace drel
