// A table of the colours in which a screen writes its texts, checked on what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "desktop/headless/Screen.h"
#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace drel {

struct TextColour {
    desktop::Thing text;
    Color color;
};

inline void expectTextColours(std::initializer_list<TextColour> table) {
    for (const TextColour& row : table) {
        const auto shown = row.text.find();
        if (!shown) {
            ADD_FAILURE() << row.text.describe() << " doesn't show";
            continue;
        }
        EXPECT_EQ(shown->node->color(), row.color) << row.text.describe();
    }
}

}  // namespace drel
