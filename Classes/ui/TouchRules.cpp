/*
 * Settles touch order and reach by walking up a node's ancestors, so the answers hold only for a
 * node already placed in its tree.
 */
#include "ui/TouchRules.h"

#include "ui/dialog/LLNotouchLayerColor.h"
#include "ui/list/LLPageScrollLayer.h"

namespace drel::ui {

std::optional<int> surroundingPriority(const Node& node) {
    // A modal layer anywhere above decides before a pager does, even a nearer one.
    if (const auto* modal = enclosing<LLNotouchLayerColor>(node)) return modal->touchPriority();
    if (const auto* pager = enclosing<LLPageScrollLayer>(node)) return pager->touchPriority();
    return std::nullopt;
}

void joinEnclosingModal(Layer& layer) {
    if (enclosing<LLPageScrollLayer>(layer)) return;  // a page gets its touches from its pager
    auto* modal = enclosing<LLNotouchLayerColor>(layer);
    // Lower is asked first, so only a modal that would get touches ahead of the layer has to
    // forward them.
    if (modal && modal->touchPriority() < layer.touchPriority()) modal->forwardWhileOnStage(layer);
}

bool isExposedAt(const Node& node, Point world) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        const std::optional<Rect> clip = ancestor->clipRect();
        if (clip && !clip->contains(ancestor->toLocal(world))) return false;
    }
    return node.isVisibleWithAncestors();
}

bool exceedsSlack(Point movement, Point slack) {
    // Cutting to whole points means that a move of 4.9 is still within a slack of 4, while 5
    // exceeds it.
    return std::abs(std::trunc(movement.x)) > slack.x || std::abs(std::trunc(movement.y)) > slack.y;
}

}  // namespace drel::ui
