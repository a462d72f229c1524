// The modal layer: it takes every touch, so that nothing under it reacts, and hands them on to chosen layers.
#pragma once

#include <vector>

#include "engine/draw/ColorLayer.h"
#include "ui/TouchRules.h"

namespace drel {

// Covers the window. Buttons, lists and pagers inside it get their touches without being told about it.
class LLNotouchLayerColor : public ColorLayer {
public:
    // Clear: a bare touch blocker.
    static LLNotouchLayerColor* create() { return drel::create<LLNotouchLayerColor>(); }

    // `dimming` is the opacity of the black that it lays over the window.
    explicit LLNotouchLayerColor(int dimming = 0, int priority = touch_priority::kModal);

    // Adds it to the running scene.
    void show();

    // Once there is a rectangle, in world coordinates, only touches inside one are taken.
    void addUnTouchRect(Rect rect) { blockingRects_.push_back(rect); }

    void addCanTouchLayers(Layer* layer);
    void removeCanTouchLayer(Layer* layer);
    void removeCanTouchLayers() { forwarded_.clear(); }

    // As `addCanTouchLayers`, but the layer is let go once it has left the stage.
    void forwardWhileOnStage(Layer& layer);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    struct Forwarded {
        RefPtr<Layer> layer;
        bool whileOnStage;
    };

    bool blocks(Point world) const;
    bool forwardsTo(const Layer* layer) const;
    std::vector<RefPtr<Layer>> receivers() const;

    std::vector<Rect> blockingRects_;
    std::vector<Forwarded> forwarded_;
};

}  // namespace drel
