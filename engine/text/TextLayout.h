// Breaks a text into lines and places its characters, in points.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace drel {

class Font;

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

struct TextFormat {
    Font* font = nullptr;
    float fontSize = 0;
    Size box;  // a side of 0 follows the text
    HAlign horizontal = HAlign::center;
    VAlign vertical = VAlign::top;
};

struct PlacedCharacter {
    char32_t character;
    Point pen;  // on the baseline, from the bottom left of the layout
};

struct TextLayout {
    Size size;
    int lineCount = 0;
    Point end;                                // just after the last character, halfway up its line
    std::vector<PlacedCharacter> characters;  // without the spaces
};

// Lines end at "\n" and, in a box with a width, at spaces and between Chinese characters. Lines below a box with a
// height are left out, except for the first. An empty text has one empty line.
TextLayout layOutText(std::string_view text, const TextFormat& format);

}  // namespace drel
