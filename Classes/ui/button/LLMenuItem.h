// The base of the game's buttons: an action, and the enabled and selected states.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/Callbacks.h"

namespace drel {

class LLMenuItem : public Layer {
public:
    static LLMenuItem* create(TapHandler action = {}) { return drel::create<LLMenuItem>(std::move(action)); }

    explicit LLMenuItem(TapHandler action) : action_(std::move(action)) {}

    // Only a button on stage is tapped, so the action may capture any of the button's ancestors.
    void setTarget(TapHandler action) { action_ = std::move(action); }

    // Whether the button sound comes before the action. It starts off; the buttons of `ui::` have it on.
    void setPlaysSound(bool plays) { playsSound_ = plays; }

    virtual void activate();

    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    void setSelected(bool isSelected) { isSelected ? selected() : unselected(); }
    bool isSelected() const { return selected_; }

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // In the parent's coordinates, whatever the scale.
    Rect rect() const { return {position() - size().at(anchor()), size()}; }

private:
    TapHandler action_;
    bool selected_ = false;
    bool enabled_ = true;
    bool playsSound_ = false;
};

}  // namespace drel
