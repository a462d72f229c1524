#include "hub/notice/LLNoticeBar.h"

#include <algorithm>

#include "engine/draw/ClipNode.h"
#include "hub/notice/LLNoticeTipsMgr.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

// Where a line's right end is, in design points, when the next line starts, and when it is removed.
constexpr float kHandOverX = 140;
constexpr float kEndX = -40;

// Whole points over whole points a second: whole seconds.
int secondsFor(float distance) { return static_cast<int>(distance) / scrollspeed; }

}  // namespace

LLNoticeBar::LLNoticeBar() : tips_(LLNoticeTipsMgr::shareMgr()) {
    ui::picture("notice_bar_edge.png").pin(kTop).in(this);  // at the ends of a wider window
    auto* bar = ui::picture("notice_bar.png").pin(kTop).in(this);
    // Clipped to the 640-point strip: on a wider window the lines would run on over the frame at its ends.
    lane_ = ui::put(ClipNode::create(bar->size())).in(bar);
    ui::picture("noticebar_luo.png").z(1).pin(kTopLeft).in(bar);
    ui::picture("noticebar_luo.png").flipX().z(1).pin(kTopRight).in(bar);
}

void LLNoticeBar::onEnter() {
    tips_->scheduleRequestNotices();
    showNotices();
}

void LLNoticeBar::onExit() { tips_->unscheduleRequestNotices(); }

// The lane is the design's 640 points with its top at the window's top, so its points are design points.
void LLNoticeBar::showNotices() {
    std::string text = tips_->getNotice();
    std::ranges::replace(text, '\n', ' ');  // a second line would fall below the strip and be cut off
    Label* line = ui::label(text, 20, palette::kValue).anchor(kLeft).in(lane_);
    line->setPosition(kDesignWidth, lane_->height() - line->height() / 2);
    scrolling_.push_back(line);

    const Point handOver{kHandOverX - line->width(), line->y()};
    const Point end{kEndX - line->width(), line->y()};
    line->run(sequence(moveTo(secondsFor(width() - pointWithPlank(handOver.x, 0).x), handOver),
                       call([this] { showNotices(); }), moveTo(secondsFor(handOver.x - end.x), end),
                       call([this] { noticeEndScroll(); })));
}

void LLNoticeBar::noticeEndScroll() {
    if (scrolling_.empty()) return;
    scrolling_.front()->removeFromParent();
    scrolling_.pop_front();
}

}  // namespace drel
