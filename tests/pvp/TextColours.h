// The texts of a built screen against the colours that they show in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "tests/support/ListPlaces.h"
#include "tests/support/Tester.h"
#include "ui/layout/TopBar.h"

namespace drel {

inline std::string describe(Color colour) {
    return "(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b) + ")";
}

struct TextColour {
    desktop::Thing text;
    Color colour;
};

inline void expectColours(const std::vector<TextColour>& texts) {
    for (const TextColour& each : texts) {
        const std::optional<desktop::Shown> shown = each.text.find();
        if (!shown) {
            ADD_FAILURE() << each.text.describe() << " doesn't show";
            continue;
        }
        const Color colour = shown->node->color();
        EXPECT_EQ(colour, each.colour) << each.text.describe() << " is " << describe(colour);
    }
}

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
        EXPECT_EQ(label->color(), expected) << label->text() << " is " << describe(label->color());
    }
    EXPECT_GT(seen, 0);
}

}  // namespace drel
