// A black overlay that blocks the window for the length of one animation.
#pragma once

#include "ui/Callbacks.h"
#include "ui/dialog/LLNotouchLayerColor.h"

namespace drel {

class LLAniLayer : public LLNotouchLayerColor {
public:
    LLAniLayer() : LLNotouchLayerColor(kOpaque) {}

    void setAniCallBack(const Owner& owner, TapHandler callback) { onEnded_ = {owner, std::move(callback)}; }
    const OwnedCallback<>& getAniCallBack() const { return onEnded_; }

    // For the subclass to call when its animation is over.
    void endAnimation() {
        onEnded_();
        removeFromParent();
    }

private:
    OwnedCallback<> onEnded_;
};

}  // namespace drel
