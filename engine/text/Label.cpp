#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

namespace drel {
namespace {

// Glyphs are made for the window's exact scale, and for the node's own scale in steps of half an octave between these
// limits, so that a pulsing label doesn't make new ones on every frame.
constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 2;

// Characters that follow each other within this many points stand in one run: a space leaves a wider gap.
constexpr float kRunGap = 0.01f;

float densityFor(const Renderer& renderer, const Placement& placement) {
    const float windowScale = renderer.pixelsPerPoint({});
    const float scale = std::clamp(renderer.pixelsPerPoint(placement) / windowScale, kSmallestScale, kLargestScale);
    return windowScale * std::exp2(std::round(2 * std::log2(scale)) / 2);
}

}  // namespace

Label* Label::create(std::string_view text, std::string_view font, float fontSize, Size box, HAlign horizontal,
                     VAlign vertical) {
    return drel::create<Label>(text, TextFormat{&Font::named(font), fontSize, box, horizontal, vertical});
}

Label::Label(std::string_view text, const TextFormat& format) : text_(text), format_(format) {
    setAnchor(kCenter);
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setFont(std::string_view font) { change(format_.font, &Font::named(font)); }

void Label::setFontSize(float fontSize) { change(format_.fontSize, fontSize); }

void Label::setBox(Size box) { change(format_.box, box); }

void Label::setAlignment(HAlign horizontal) { change(format_.horizontal, horizontal); }

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    change(format_.horizontal, horizontal);
    change(format_.vertical, vertical);
}

void Label::setOutline(float width, Color color) {
    outlineColor_ = color;
    change(outlineWidth_, width);
}

template <class Value>
void Label::change(Value& setting, Value value) {
    if (std::exchange(setting, value) != value) layOut();
}

void Label::layOut() {
    layout_ = layOutText(text_, format_);
    density_ = 0;
    setSize(layout_.size);
}

Rect Label::letterSpan() const {
    if (layout_.characters.empty() || !format_.font) return {};
    float left = layout_.size.width;
    float right = 0;
    for (const auto& [character, pen] : layout_.characters) {
        left = std::min(left, pen.x);
        right = std::max(right, pen.x + format_.font->advance(character) * format_.fontSize);
    }
    return {left, 0, std::max(right - left, 0.0f), layout_.size.height};
}

std::vector<Rect> Label::letterRuns() const {
    // The em square stands this share of the font size below the baseline: where descenders and the lower edge of a
    // Chinese character reach.
    constexpr float kBelowBaseline = 0.12f;
    std::vector<Rect> runs;
    if (!format_.font) return runs;
    const float size = format_.fontSize;
    Point next;  // where the run so far would go on
    for (const auto& [character, pen] : layout_.characters) {
        const float advance = format_.font->advance(character) * size;
        if (runs.empty() || pen.y != next.y || pen.x > next.x + kRunGap) {
            runs.push_back({pen.x, pen.y - kBelowBaseline * size, advance, size});
        } else {
            runs.back().width = pen.x + advance - runs.back().x;
        }
        next = {pen.x + advance, pen.y};
    }
    return runs;
}

void Label::draw(Renderer& renderer, const Placement& placement) {
    const float margin = format_.fontSize + outlineWidth_;
    const Rect reach(-margin, -margin, layout_.size.width + 2 * margin, layout_.size.height + 2 * margin);
    if (!renderer.canShow(placement.toWorld.bounds(reach))) return;

    if (const float density = densityFor(renderer, placement); density != density_) {
        density_ = density;
        letters_ = placeGlyphs(0);
        outlines_ = outlineWidth_ > 0 ? placeGlyphs(outlineWidth_) : std::vector<PlacedGlyph>();
    }
    const Placement letters = renderer.aligned(placement, density_);
    const Placement outlines{letters.toWorld, outlineColor_, letters.alpha};
    for (const auto& [glyph, rect] : outlines_) renderer.draw(glyph->bitmap, rect, outlines);
    for (const auto& [glyph, rect] : letters_) renderer.draw(glyph->bitmap, rect, letters);
}

// Each glyph starts on a whole pixel.
std::vector<Label::PlacedGlyph> Label::placeGlyphs(float outlineWidth) const {
    std::vector<PlacedGlyph> placed;
    placed.reserve(layout_.characters.size());
    for (const auto& [character, pen] : layout_.characters) {
        auto glyph = format_.font->glyph(character, format_.fontSize * density_, outlineWidth * density_);
        const Point corner = Point(std::round(pen.x * density_), std::round(pen.y * density_)) + glyph->offset;
        const Size pixels(glyph->bitmap.area.width, glyph->bitmap.area.height);
        placed.push_back({std::move(glyph), {corner / density_, pixels * (1 / density_)}});
    }
    return placed;
}

}  // namespace drel
