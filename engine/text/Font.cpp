/*
 * Loads fonts through FreeType and serves the measures and pictures of single characters. A name
 * leads to a Font in the lasting Library, which also holds the stroker and a fallback, used for
 * names without a usable file and for characters that a font lacks. Each Font caches advances, as
 * fractions of the pixel size, and glyphs, by character, size and outline; callers share the
 * glyphs. Opening a file changes the face and clears both caches.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace drel {
namespace {

// Glyphs are made in steps of a quarter pixel; FreeType counts in 64ths.
constexpr int kStepsPerPixel = 4;
constexpr int kUnitsPerStep = 64 / kStepsPerPixel;
constexpr float kLargestPixelSize = 1000;

// Beyond this many glyphs, a font drops those that no label holds.
constexpr std::size_t kGlyphsKept = 4000;

// Rounds to the nearest quarter pixel: 12.3 gives 49 steps, which is 12.25 pixels. Zero and less
// give 0, and the most is 4000, which fits the 16 bits that the glyph key allows.
int toSteps(float pixels) {
    return pixels > 0 ? static_cast<int>(std::min(pixels, kLargestPixelSize) * kStepsPerPixel + 0.5f) : 0;
}

// With a clear pixel all round, so that a glyph that is scaled or turned keeps soft edges.
Glyph toGlyph(const FT_BitmapGlyphRec& rendered) {
    const int width = static_cast<int>(rendered.bitmap.width);
    const int height = static_cast<int>(rendered.bitmap.rows);
    if (!Image::isValidSize(width, height) || rendered.bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
    Image image(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rendered.bitmap.buffer + y * rendered.bitmap.pitch;
        std::transform(row, row + width, image.row(y + 1) + 1, [](std::uint8_t cover) {
            return Pixel{cover, cover, cover, cover};
        });
    }
    // The bottom left corner from the origin on the baseline, less the clear pixel: left 2, top 10
    // and height 12 give 1, -3.
    return {Bitmap(std::move(image)), {rendered.left - 1, rendered.top - height - 1}};
}

}  // namespace

struct Font::Library {
    Library() {
        FT_Init_FreeType(&freeType);
        FT_Stroker_New(freeType, &stroker);
    }

    Font& load(std::string_view name) {
        std::string path = files::find(name);
        if (path.empty()) path = files::find(std::string(name) + ".ttf");
        if (path.empty()) return fallback;
        const auto [entry, isNew] = byPath.try_emplace(path);
        if (isNew) entry->second.open(path);
        // A file that failed to open stays in the map as a Font without a face, so it is not tried
        // again. Map entries do not move, so the pointers kept in byName stay good.
        return entry->second.face_ ? entry->second : fallback;
    }

    FT_Library freeType = nullptr;
    FT_Stroker stroker = nullptr;
    Font fallback;
    std::map<std::string, Font> byPath;
    std::map<std::string, Font*, std::less<>> byName;
};

Font& Font::named(std::string_view name) {
    Library& library = lasting<Library>();
    auto found = library.byName.find(name);
    if (found == library.byName.end()) found = library.byName.emplace(name, &library.load(name)).first;
    return *found->second;
}

bool Font::setDefault(const std::string& path) { return lasting<Library>().fallback.open(path); }

namespace {

// A font is read from its file as glyphs need it, rather than mapped: the pages of a mapped font that glyphs have
// touched stay in the process's resident memory, more with each character first drawn, up to the whole file.
FT_Stream openStream(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0) {
        if (file >= 0) ::close(file);
        return nullptr;
    }
    auto* stream = new FT_StreamRec{};
    stream->size = static_cast<unsigned long>(status.st_size);
    stream->descriptor.value = file;
    // A count of 0 is a seek, which fails only past the end.
    stream->read = [](FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
        if (count == 0) return offset > stream->size ? 1ul : 0ul;
        const ssize_t read =
            pread(static_cast<int>(stream->descriptor.value), buffer, count, static_cast<off_t>(offset));
        return read > 0 ? static_cast<unsigned long>(read) : 0ul;
    };
    // FreeType closes the stream with the face, or when the face cannot be opened.
    stream->close = [](FT_Stream stream) {
        ::close(static_cast<int>(stream->descriptor.value));
        delete stream;
    };
    return stream;
}

}  // namespace

bool Font::open(const std::string& path) {
    FT_Face face = nullptr;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = openStream(path);
    if (!arguments.stream || FT_Open_Face(lasting<Library>().freeType, &arguments, 0, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
        // A face is open here only if it isn't scalable, and closing it closes its stream too. The
        // font keeps its earlier face, if it had one.
        FT_Done_Face(face);
        logWarning("The font %s is missing or damaged", path);
        return false;
    }
    FT_Done_Face(std::exchange(face_, face));
    ascent_ = static_cast<float>(face->ascender) / face->units_per_EM;
    // The descender is negative: 1900 and -500 with 2048 units give 2400 / 2048, about 1.17 of the
    // pixel size.
    lineHeight_ = static_cast<float>(face->ascender - face->descender) / face->units_per_EM;
    advances_.clear();
    glyphs_.clear();
    return true;
}

Font& Font::supplierOf(char32_t character) {
    return face_ && FT_Get_Char_Index(face_, character) != 0 ? *this : lasting<Library>().fallback;
}

float Font::advance(char32_t character) {
    // The guess of half an em for ASCII and a whole one for others stays if no face can tell
    // better.
    const auto [entry, isNew] = advances_.try_emplace(character, character < 0x80 ? 0.5f : 1.0f);
    if (!isNew) return entry->second;
    const FT_Face face = supplierOf(character).face_;
    FT_Fixed units = 0;
    if (face && FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units) == 0) {
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

std::shared_ptr<const Glyph> Font::glyph(char32_t character, float pixelSize, float outline) {
    const int size = toSteps(pixelSize);
    const int rim = toSteps(outline);
    // Character, size and outline in 32, 16 and 16 bits: 'A' at 12 pixels with an outline of 1 is
    // 0x41, 48 and 4, or 0x4100300004.
    const std::uint64_t key = std::uint64_t{character} << 32 | size << 16 | rim;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    if (glyphs_.size() >= kGlyphsKept) {
        // A count of 1 means that only this cache holds the glyph. If labels hold them all, the
        // cache grows on.
        std::erase_if(glyphs_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    return glyphs_[key] = std::make_shared<Glyph>(supplierOf(character).render(character, size, rim));
}

Glyph Font::render(char32_t character, int size, int outline) {
    FT_Glyph shape = nullptr;
    // A resolution of 0 means 72 dots an inch, so a point is a pixel: 12 pixels are 48 steps, or
    // 768 units.
    if (!face_ || size == 0 || FT_Set_Char_Size(face_, 0, size * kUnitsPerStep, 0, 0) != 0 ||
        FT_Load_Char(face_, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face_->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) {
        const FT_Stroker stroker = lasting<Library>().stroker;
        FT_Stroker_Set(stroker, outline * kUnitsPerStep, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border, filled, is the letter grown by the outline rather than a hollow line.
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
    }
    Glyph glyph;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        glyph = toGlyph(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    // The conversion replaced the shape with its bitmap, or left it alone on failure; either way
    // one glyph remains to be freed.
    FT_Done_Glyph(shape);
    return glyph;
}

}  // namespace drel
