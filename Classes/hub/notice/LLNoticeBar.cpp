#include "hub/notice/LLNoticeBar.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/ClipNode.h"
#include "hub/notice/LLNoticeTipsMgr.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr float kScrollSpeed = 80;  // points a second

// Where a line's right end is when the next line starts, and when it is removed.
constexpr float kHandOverX = 140;
constexpr float kEndX = -40;

double wholeSecondsFor(float distance) { return std::floor(distance / kScrollSpeed); }

}  // namespace

LLNoticeBar::LLNoticeBar() : tips_(LLNoticeTipsMgr::shareMgr()) {
    ui::picture("notice_bar_edge.png").pin(kTop).in(this);  // at the ends of a wider window
    auto* bar = ui::picture("notice_bar.png").pin(kTop).in(this);
    lane_ = ui::put(ClipNode::create(bar->size())).in(bar);
    ui::picture("noticebar_luo.png").pin(kTopLeft).in(bar);
    ui::picture("noticebar_luo.png").flipX().pin(kTopRight).in(bar);
}

void LLNoticeBar::onEnter() {
    tips_->scheduleRequestNotices();
    showNotices();
}

void LLNoticeBar::onExit() { tips_->unscheduleRequestNotices(); }

void LLNoticeBar::showNotices() {
    std::string text = tips_->getNotice();
    std::ranges::replace(text, '\n', ' ');
    auto* line = ui::label(text, 20, palette::kValue).anchor(kLeft).at(kLeft, kDesignWidth, 0).in(lane_);

    const Point handOver{kHandOverX - line->width(), line->y()};
    const Point end{kEndX - line->width(), line->y()};
    line->run(sequence(moveTo(wholeSecondsFor(width() - pointWithPlank(handOver.x, 0).x), handOver),
                       call([this] { showNotices(); }), moveTo(wholeSecondsFor(kHandOverX - kEndX), end),
                       removeSelf()));
}

}  // namespace drel
