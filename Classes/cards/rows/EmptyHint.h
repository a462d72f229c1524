// What a list of cards says when it has no rows.
#pragma once

#include <string_view>

namespace drel {

class Node;

namespace ui {

// Puts the guide's talk bubble in the middle of the window while the list is empty, and otherwise takes it away.
void showEmptyHint(Node& screen, bool listIsEmpty, std::string_view words);

}  // namespace ui
}  // namespace drel
