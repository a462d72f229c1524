// Reads where a list's rows stand in its content, the way its layout describes them.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/list/LLScrollView.h"

namespace drel {

// Every node of that class under the node, depth first, in the order of the children.
template <class T>
std::vector<T*> nodesUnder(Node* node) {
    std::vector<T*> found;
    for (Node* child : node->children()) {
        if (auto* row = dynamic_cast<T*>(child)) found.push_back(row);
        for (T* below : nodesUnder<T>(child)) found.push_back(below);
    }
    return found;
}

// The list's content height, then the top of each row in the content, measured from the content's bottom; to a
// thousandth of a point, since a list may show its content scaled.
template <class T>
std::vector<float> contentAndTops(LLScrollView& view, const std::vector<T*>& rows) {
    std::vector<float> found{view.getContentSize().height};
    for (const T* row : rows) {
        found.push_back(std::round(view.getContainer()->toLocal({0, row->worldBounds().top()}).y * 1000) / 1000);
    }
    return found;
}

// The scroll view that holds the node, or null.
inline LLScrollView* scrollViewAbove(Node* node) {
    for (Node* above = node ? node->parent() : nullptr; above; above = above->parent()) {
        if (auto* view = dynamic_cast<LLScrollView*>(above)) return view;
    }
    return nullptr;
}

// The same for rows found anywhere on the screen: their list's content height, then their tops.
template <class T>
std::vector<float> contentAndTops(const std::vector<T*>& rows) {
    LLScrollView* view = rows.empty() ? nullptr : scrollViewAbove(rows.front());
    return view ? contentAndTops(*view, rows) : std::vector<float>{};
}

// What a list of rows of these heights holds: its content height, then each row's top, with `gap` points after
// every row, the last included. Content is never lower than the view.
inline std::vector<float> rowsWithGapAfterEach(const std::vector<float>& heights, float gap, float viewHeight = 0) {
    float content = 0;
    for (float height : heights) content += height + gap;
    content = std::max(content, viewHeight);
    std::vector<float> expected{content};
    for (float top = content; float height : heights) {
        expected.push_back(top);
        top -= height + gap;
    }
    return expected;
}

}  // namespace drel
