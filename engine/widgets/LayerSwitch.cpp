/*
 * Holds references to all its pages but has only the shown one as a child, so a page outlives its
 * removal and can be shown again.
 */
#include "engine/widgets/LayerSwitch.h"

namespace drel {

LayerSwitch* LayerSwitch::create(std::vector<RefPtr<Node>> pages) {
    return drel::create<LayerSwitch>(std::move(pages));
}

LayerSwitch::LayerSwitch(std::vector<RefPtr<Node>> pages) : pages_(std::move(pages)) { switchTo(0); }

void LayerSwitch::switchTo(int index) {
    // shown_ starts at -1, so the constructor's call adds page 0, or nothing if the list is empty.
    if (index == shown_ || index < 0 || index >= std::ssize(pages_)) return;
    if (shown_ >= 0) removeChild(pages_[shown_]);
    shown_ = index;
    addChild(pages_[index]);
}

}  // namespace drel
