// Large pictures side by side in a horizontal view that comes to rest on one of them once the finger lifts:
//     strip_ = ui::put(create<ui::SnapStrip>(Size{640, 400}, 320, pictures, 4)).atDesign(0, 300).in(this);
//     strip_->select(loginState<ChosenHero>().index);
//     const int chosen = strip_->selected();  // -1 without pictures
#pragma once

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "ui/list/LLScrollView.h"

namespace drel::ui {

class SnapStrip : public LLScrollView {
public:
    static constexpr double kSnapSeconds = 0.2;

    // The first picture stands in the middle, the next `step` to its right. Only the first `mostSelectable` can be
    // rested on; those further on are seen while dragging.
    SnapStrip(Size viewSize, float step, const std::vector<std::string>& pictures, int mostSelectable = INT_MAX);

    // The picture that an offset rests on: halfway between two pictures goes to the farther one, and beyond the
    // last selectable one stays on it. -1 when there are none.
    static int indexAt(float offsetX, float step, int count, int mostSelectable = INT_MAX);

    int selected() const { return selected_; }
    int count() const { return count_; }

    // At once, within the selectable ones.
    void select(int index);

    void onSelected(std::function<void(int index)> handler) { onSelected_ = std::move(handler); }

    // It snaps when a finger that held it lifts; a screen that wants any touch of its own to snap it calls `snap`.
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    // Comes to rest on the picture of the current offset, unless a snap is running or a finger still drags it.
    void snap();
    bool isSnapping() const { return snapping_; }

    // A snap takes the fixed `kSnapSeconds` unless given a pace: then it takes that many seconds for each step of
    // the distance it covers, so that a short way home is quick.
    void setSnapSecondsPerStep(double seconds) { secondsPerStep_ = std::max(seconds, 0.0); }
    double snapSeconds(float distance) const;

private:
    int lastSelectable() const;

    float step_;
    int count_;
    int mostSelectable_;
    int selected_ = -1;
    bool snapping_ = false;
    double secondsPerStep_ = 0;
    std::function<void(int)> onSelected_;
};

}  // namespace drel::ui
