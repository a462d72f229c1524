// A node that can take input while it is on stage. It starts as large as the window, anchored at its bottom left.
#pragma once

#include "engine/input/Events.h"
#include "engine/scene/Node.h"

namespace drel {

class Layer : public Node {
public:
    static Layer* create();

    Layer();

    // Touches are offered by ascending priority, and among equals to the layer that came on stage last.
    // A layer that swallows keeps the touches that it claims from all later ones.
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled);
    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority) { touchPriority_ = priority; }
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    // Returning true claims the touch. A claimed touch always gets its ended or its cancelled call; leaving the
    // stage or disabling touch cancels it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    // The back key goes to one layer: the last that came on stage with it enabled.
    void setBackKeyEnabled(bool enabled);
    virtual void onBackKey() {}

    void setAccelerometerEnabled(bool enabled);
    virtual void onAcceleration(const Acceleration&) {}

private:
    void stageChanged() final;

    int touchPriority_ = 0;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool backKeyEnabled_ = false;
    bool accelerometerEnabled_ = false;
};

}  // namespace drel
