#include "engine/text/TextLayout.h"

#include <algorithm>
#include <string>

#include "engine/base/Utf8.h"
#include "engine/text/Font.h"

namespace drel {
namespace {

constexpr std::u32string_view kNeverStartALine = U"，。、；：？！）》】」』”’…％,.;:?!)]%";
constexpr std::u32string_view kNeverEndALine = U"（《【「『“‘([";
constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr int kSpacesPerTab = 4;

// Lets a text fit a box that was measured from it, whatever the rounding.
constexpr float kWidthTolerance = 0.01f;

// A line has some space above and below its letters, so this much of it may hang out of the box.
constexpr float kLineOverhang = 0.35f;

struct Line {
    std::u32string_view text;
    float width;
};

bool isSpace(char32_t character) { return character == U' ' || character == U'\u3000'; }

bool canBreakBetween(char32_t before, char32_t after) {
    if (kNeverStartALine.find(after) != std::u32string_view::npos) return false;
    if (kNeverEndALine.find(before) != std::u32string_view::npos) return false;
    return isSpace(before) || isSpace(after) || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

// Without the control characters, other than line ends.
std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const char32_t character = utf8::take(text);
        if (character == U'\t') characters.append(kSpacesPerTab, U' ');
        if (character >= U' ' || character == U'\n') characters += character;
    }
    return characters;
}

float advanceOf(char32_t character, const TextFormat& format) {
    return format.font->advance(character) * format.fontSize;
}

// The start of the paragraph that fits on one line: at least one character, and a word is split only if it must be.
Line firstLine(std::u32string_view paragraph, const TextFormat& format) {
    Line atLastBreak{};
    float width = 0;
    for (std::size_t count = 0; count < paragraph.size(); ++count) {
        const Line soFar{paragraph.substr(0, count), width};
        width += advanceOf(paragraph[count], format);
        if (count == 0 || format.box.width <= 0) continue;
        if (canBreakBetween(paragraph[count - 1], paragraph[count])) atLastBreak = soFar;
        if (width > format.box.width + kWidthTolerance) return atLastBreak.text.empty() ? soFar : atLastBreak;
    }
    return {paragraph, width};
}

std::vector<Line> breakIntoLines(std::u32string_view text, const TextFormat& format) {
    std::vector<Line> lines;
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do {
            lines.push_back(firstLine(paragraph, format));
            paragraph.remove_prefix(lines.back().text.size());
            if (paragraph.starts_with(U' ')) paragraph.remove_prefix(1);  // the break stands for this space
        } while (!paragraph.empty());
    }
    return lines;
}

// The share of the spare room that goes before the text.
template <class Alignment>
float leadingShare(Alignment alignment) {
    return static_cast<int>(alignment) / 2.0f;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextFormat& format) {
    const std::u32string characters = decode(text);
    std::vector<Line> lines = breakIntoLines(characters, format);
    const float lineHeight = std::round(format.font->lineHeight() * format.fontSize);
    if (format.box.height > 0) {
        while (lines.size() > 1 && (lines.size() - kLineOverhang) * lineHeight > format.box.height) lines.pop_back();
    }

    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    const float textHeight = lines.size() * lineHeight;
    TextLayout layout{{format.box.width > 0 ? format.box.width : std::ceil(widest),
                       format.box.height > 0 ? format.box.height : textHeight},
                      static_cast<int>(lines.size())};

    float top = layout.size.height - (layout.size.height - textHeight) * leadingShare(format.vertical);
    for (const Line& line : lines) {
        const float baseline = top - format.font->ascent() * format.fontSize;
        float x = (layout.size.width - line.width) * leadingShare(format.horizontal);
        for (char32_t character : line.text) {
            if (!isSpace(character)) layout.characters.push_back({character, {x, baseline}});
            x += advanceOf(character, format);
        }
        layout.end = {x, top - lineHeight / 2};
        top -= lineHeight;
    }
    return layout;
}

}  // namespace drel
