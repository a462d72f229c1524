// Typefaces through FreeType: their measures, and their glyphs at any size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/picture/Bitmap.h"

struct FT_FaceRec_;

namespace drel {

// A white picture of a character.
struct Glyph {
    Bitmap bitmap;
    Point offset;  // from the pen to its bottom left corner, in pixels
};

// Fonts last as long as the process. One without a face still measures text, roughly, but draws nothing.
class Font {
public:
    // The resource of that name, with or without ".ttf", or else the default font.
    static Font& named(std::string_view name);

    // The host names the file before any text is made. It also supplies the characters that other fonts lack.
    static bool setDefault(const std::string& path);

    // These three are in ems: multiply by the font size.
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    float advance(char32_t character);

    // With an outline, the character is that many pixels fatter all round.
    std::shared_ptr<const Glyph> glyph(char32_t character, float pixelSize, float outline);

private:
    struct Library;

    bool open(const std::string& path);
    Font& supplierOf(char32_t character);
    Glyph render(char32_t character, int size, int outline);

    FT_FaceRec_* face_ = nullptr;
    float ascent_ = 0.9f;
    float lineHeight_ = 1.2f;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, std::shared_ptr<const Glyph>> glyphs_;
};

}  // namespace drel
