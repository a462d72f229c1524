// A table of texts read off the screen, each set beside the colour that its layout gives.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "desktop/headless/Screen.h"
#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "ui/layout/Palette.h"

namespace drel {

struct Coloured {
    desktop::Thing text;
    Color expected;
};

inline std::string colourText(Color colour) {
    return "(" + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b) + ")";
}

inline void expectColours(std::initializer_list<Coloured> texts) {
    for (const Coloured& text : texts) {
        const std::optional<desktop::Shown> shown = text.text.find();
        if (!shown) {
            ADD_FAILURE() << "not shown: " << text.text.describe();
            continue;
        }
        EXPECT_EQ(colourText(shown->node->color()), colourText(text.expected)) << text.text.describe();
    }
}

}  // namespace drel
