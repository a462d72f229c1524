/*
 * Lays the pictures out in one row and turns scroll offsets into pictures and back. Picture i
 * rests at offset -step_ * i, a rule that select() and snap() share and indexAt() inverts.
 * select() jumps there without calling the handler, while snap() slides there and reports the
 * choice once the move has ended.
 */
#include "ui/list/SnapStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "ui/layout/Layout.h"

namespace drel::ui {

SnapStrip::SnapStrip(Size viewSize, float step, const std::vector<std::string>& pictures, int mostSelectable)
    : LLScrollView(viewSize),
      step_(std::max(step, 1.0f)),
      count_(static_cast<int>(pictures.size())),
      mostSelectable_(std::max(mostSelectable, 0)) {
    setDirection(LLScrollViewDirection::horizontal);
    // Half a view on either side lets the first and the last picture reach the middle: five
    // pictures at step 320 in a 640 view give 640 + 4 * 320 = 1920.
    setContentSize({viewSize.width / 2 + step_ * count_ + viewSize.width / 2 - step_, viewSize.height});
    for (int i = 0; i < count_; ++i) {
        // A picture taller than the view is shrunk to fit it.
        Sprite* picture = optionalPicture(pictures[i]).at(viewSize.width / 2 + i * step_, viewSize.height / 2).in(this);
        if (picture->height() > viewSize.height) picture->setScale(viewSize.height / picture->height());
    }
    select(0);
}

int SnapStrip::indexAt(float offsetX, float step, int count, int mostSelectable) {
    const int last = std::min(count, mostSelectable) - 1;
    if (last < 0 || step <= 0) return -1;
    // Each picture holds the offsets within half a step of its own, the lower bound taken by the farther one.
    const float half = offsetX / (step / 2);
    // With step 320, offset -159 stays on 0, while -160 gives half = -1 and floor(2 / 2) = 1. At
    // -1280 the result is 4, which four selectable pictures clamp to 3.
    const int index = half > -1 ? 0 : static_cast<int>(std::floor((-half + 1) / 2));
    return std::clamp(index, 0, last);
}

int SnapStrip::lastSelectable() const { return std::min(count_, mostSelectable_) - 1; }

void SnapStrip::select(int index) {
    selected_ = lastSelectable() < 0 ? -1 : std::clamp(index, 0, lastSelectable());
    setContentOffset({selected_ < 0 ? 0 : -step_ * selected_, getContentOffset().y});
}

void SnapStrip::onTouchEnded(const Touch& touch) {
    LLScrollView::onTouchEnded(touch);
    snap();
}

void SnapStrip::onTouchCancelled(const Touch& touch) {
    LLScrollView::onTouchCancelled(touch);
    snap();
}

double SnapStrip::snapSeconds(float distance) const {
    if (secondsPerStep_ <= 0) return kSnapSeconds;
    return std::fabs(distance) * secondsPerStep_ / step_;
}

void SnapStrip::snap() {
    if (snapping_ || isDragging()) return;
    snapping_ = true;
    stopScrolling();
    logInfo("p = %f", getContentOffset().x / (step_ / 2));  // the offset in half steps, which decides the picture
    selected_ = indexAt(getContentOffset().x, step_, count_, mostSelectable_);
    const Point target{selected_ < 0 ? 0 : -step_ * selected_, getContentOffset().y};
    const double seconds = snapSeconds(target.x - getContentOffset().x);
    // The flag falls before the handler runs, so a handler may start another snap.
    getContainer()->run(sequence(moveTo(seconds, target), call([this] {
                                     snapping_ = false;
                                     if (onSelected_ && selected_ >= 0) onSelected_(selected_);
                                 })));
}

}  // namespace drel::ui
