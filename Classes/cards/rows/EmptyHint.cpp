/*
 * Removes the bubble of an earlier call by its tag before putting a new one, so that repeated
 * calls do not stack bubbles.
 */
#include "cards/rows/EmptyHint.h"

#include "hub/guide/LLGuiderTalkLayer.h"
#include "ui/layout/Layout.h"

namespace drel::ui {
namespace {

constexpr int kHintTag = 7301;

}  // namespace

void showEmptyHint(Node& screen, bool listIsEmpty, std::string_view words) {
    screen.removeChildWithTag(kHintTag);
    if (listIsEmpty) put(LLGuiderTalkLayer::create(words)).at(winSize().center()).tag(kHintTag).in(screen);
}

}  // namespace drel::ui
