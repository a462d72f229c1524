#include "cards/rows/EmptyHint.h"

#include "ui/layout/TopBar.h"

namespace drel::ui {
namespace {

constexpr int kHintTag = 7301;

}  // namespace

void showEmptyHint(Node& screen, bool listIsEmpty, std::string_view words) {
    screen.removeChildWithTag(kHintTag);
    if (listIsEmpty) emptyNote(words).tag(kHintTag).in(screen);
}

}  // namespace drel::ui
