// A layer that keeps several pages and shows one of them at a time.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace drel {

class LayerSwitch : public Layer {
public:
    // Starts on the first page.
    static LayerSwitch* create(std::vector<RefPtr<Node>> pages);

    explicit LayerSwitch(std::vector<RefPtr<Node>> pages);

    // The page that leaves loses its actions and timers. An index without a page changes nothing.
    void switchTo(int index);
    int shownIndex() const { return shown_; }

private:
    std::vector<RefPtr<Node>> pages_;
    int shown_ = -1;
};

}  // namespace drel
