// Who is asked first about a touch, and how a widget fits into the dialog, pager or list that it stands in.
#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace drel {

// The lowest is asked first.
namespace touch_priority {
inline constexpr int kBanner = -2000;
inline constexpr int kWaiting = -1000;
inline constexpr int kMessageBox = -201;
inline constexpr int kGuide = -200;
inline constexpr int kModal = -128;
inline constexpr int kBattleResult = -127;
inline constexpr int kPager = -1;
inline constexpr int kList = 0;
inline constexpr int kButton = 1;
}  // namespace touch_priority

namespace ui {

// The nearest ancestor that is a T, or null.
template <class T>
T* enclosing(const Node& node) {
    for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* found = dynamic_cast<T*>(ancestor)) return found;
    }
    return nullptr;
}

// The priority that a button needs in order to be served before the modal layer or pager around it, if there is one.
std::optional<int> surroundingPriority(const Node& node);

// Has the modal layer around a list or pager hand its touches on, for as long as that is on stage.
void joinEnclosingModal(Layer& layer);

// False where the node or an ancestor is hidden, or where an ancestor clips the point away.
bool isExposedAt(const Node& node, Point world);

// Whether a movement, cut to whole points, is more than the slack on either axis.
bool exceedsSlack(Point movement, Point slack);

}  // namespace ui
}  // namespace drel
