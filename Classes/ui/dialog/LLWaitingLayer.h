// Covers the scene while a request is out: it shows a spinning sword and takes every touch.
#pragma once

#include "ui/dialog/LLNotouchLayerColor.h"

namespace drel {

class LLWaitingLayer : public LLNotouchLayerColor {
public:
    static LLWaitingLayer* create() { return drel::create<LLWaitingLayer>(); }

    LLWaitingLayer();

protected:
    void onEnter() override;
    void onExit() override;

private:
    int ticks_ = 0;
};

}  // namespace drel
