// The marquee along the top of the window, in which one line after the other scrolls by.
#pragma once

#include "engine/scene/Layer.h"

namespace drel {

class LLNoticeTipsMgr;

class LLNoticeBar : public Layer {
public:
    LLNoticeBar();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showNotices();

    RefPtr<LLNoticeTipsMgr> tips_;
    RefPtr<Node> lane_;
};

}  // namespace drel
