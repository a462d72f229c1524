// The marquee along the top of the window, in which one line after the other scrolls by.
#pragma once

#include <deque>

#include "engine/scene/Layer.h"

namespace drel {

class Label;
class LLNoticeTipsMgr;

// The marquee's speed, in points a second.
inline constexpr int scrollspeed = 80;

class LLNoticeBar : public Layer {
public:
    LLNoticeBar();

protected:
    void onEnter() override;
    void onExit() override;

private:
    // Starts the next line at the design's right edge.
    void showNotices();
    // Removes the oldest line.
    void noticeEndScroll();

    RefPtr<LLNoticeTipsMgr> tips_;
    RefPtr<Node> lane_;
    std::deque<RefPtr<Label>> scrolling_;  // oldest first
};

}  // namespace drel
