// Every text of a built screen or dialog against the colour of ordinary texts, with the few that differ named.
#pragma once

#include <map>
#include <string>

#include "engine/text/Label.h"
#include "tests/support/ListPlaces.h"
#include "tests/support/TextColours.h"
#include "ui/layout/TopBar.h"

namespace drel {

// Every text that shows under `root` is in `colour`, but for those named in `apart`, each in its own, and a list
// screen's title, which is a screen title.
inline void expectEveryTextIn(Node* root, Color colour, const std::map<std::string, Color>& apart = {}) {
    ASSERT_NE(root, nullptr);
    int seen = 0;
    for (Label* label : nodesUnder<Label>(root)) {
        if (!label->isVisibleWithAncestors() || label->text().empty()) continue;
        ++seen;
        const auto own = apart.find(label->text());
        const bool title = dynamic_cast<const ui::TopBar*>(label->parent()) != nullptr;
        const Color expected = own != apart.end() ? own->second : title ? palette::kCaption : colour;
        EXPECT_EQ(colourText(label->color()), colourText(expected)) << label->text();
    }
    EXPECT_GT(seen, 0);
}

}  // namespace drel
