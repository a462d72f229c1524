// Reads where a list's rows stand in its content, the way its layout describes them.
#pragma once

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

// The list's content height, then the top of each row in the content, measured from the content's bottom.
template <class T>
std::vector<float> contentAndTops(LLScrollView& view, const std::vector<T*>& rows) {
    std::vector<float> found{view.getContentSize().height};
    for (const T* row : rows) found.push_back(view.getContainer()->toLocal({0, row->worldBounds().top()}).y);
    return found;
}

}  // namespace drel
