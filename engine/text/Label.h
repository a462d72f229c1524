// A node that shows a text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace drel {

struct Glyph;

// Anchored at its centre, in the node's colour. Its size follows every change at once.
class Label : public Node {
public:
    // Never null: a font that is not among the resources falls back to the default one.
    // With a box, the text wraps at its width and is aligned in it; a side of 0 follows the text.
    static Label* create(std::string_view text, std::string_view font, float fontSize, Size box = {},
                         HAlign horizontal = HAlign::center, VAlign vertical = VAlign::top);

    Label(std::string_view text, const TextFormat& format);

    void setText(std::string_view text);
    const std::string& text() const { return text_; }

    void setFont(std::string_view font);
    void setFontSize(float fontSize);
    float fontSize() const { return format_.fontSize; }

    void setBox(Size box);
    Size box() const { return format_.box; }

    void setAlignment(HAlign horizontal);
    void setAlignment(HAlign horizontal, VAlign vertical);

    // A rim of that many points around the letters, outside the size; 0 takes it away.
    void setOutline(float width, Color color = kBlack);

    int lineCount() const { return layout_.lineCount; }

    // Just after the last character, halfway up its line: where a caret belongs.
    Point textEnd() const { return layout_.end; }

    // From the left of the leftmost character to the right of the rightmost, in the label's own points: what of its
    // box the letters take up. Empty for a text of spaces.
    Rect letterSpan() const;

    // The letters as drawn, in the label's own points: each run of characters that no space breaks, line by line,
    // from the left of its first character to the right of its last and over the font's em square. Spaces have none.
    std::vector<Rect> letterRuns() const;

    void draw(Renderer& renderer, const Placement& placement) override;
    std::string_view shownText() const override { return text_; }

private:
    struct PlacedGlyph {
        std::shared_ptr<const Glyph> glyph;
        Rect rect;
    };

    template <class Value>
    void change(Value& setting, Value value);
    void layOut();
    std::vector<PlacedGlyph> placeGlyphs(float outlineWidth) const;

    std::string text_;
    TextFormat format_;
    TextLayout layout_;
    float outlineWidth_ = 0;
    Color outlineColor_ = kBlack;

    float density_ = 0;  // the pixels to a point that the glyphs were made for; 0 when they are out of date
    std::vector<PlacedGlyph> letters_;
    std::vector<PlacedGlyph> outlines_;
};

}  // namespace drel
