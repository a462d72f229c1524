/*
 * Turns an XML tile map into a flat list of placed, cut-out textures, which draw goes through in
 * order. For create, parseMap checks the text, then MapReader stores the tilesets as they come and
 * has each visible layer look its tile numbers up in them. A number without a tile, or a layer
 * with the wrong count of cells, fails the whole map rather than leaving a gap. picturesOf shares
 * the parser but only lists file names.
 */
#include "engine/draw/TileMap.h"

#include <tinyxml.h>

#include <charconv>
#include <map>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/picture/TextureCache.h"
#include "engine/render/Renderer.h"

namespace drel {
namespace {

constexpr int kMostCells = 65536;
constexpr std::uint32_t kMirroredX = 1u << 31;
constexpr std::uint32_t kMirroredY = 1u << 30;

// The XML parser recurses, so a file with a great many elements could nest them deeply enough to exhaust the stack.
constexpr int kMostTags = 1000;

std::string_view textOf(const TiXmlElement* element, const char* attribute) {
    const char* text = element ? element->Attribute(attribute) : nullptr;
    return text ? text : "";
}

template <class Number = int>
Number numberOf(const TiXmlElement& element, const char* attribute, Number fallback = 0) {
    const std::string_view text = textOf(&element, attribute);
    // On failure from_chars leaves its target alone, so the fallback survives text that is
    // missing, not numeric or out of range: 300 read as a std::uint8_t gives the fallback.
    // Trailing text is ignored, so "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

// Stops at the first thing that is no number.
std::vector<std::uint32_t> parseCsv(std::string_view text) {
    std::vector<std::uint32_t> numbers;
    for (std::size_t at = 0; (at = text.find_first_not_of(", \t\r\n", at)) != std::string_view::npos;) {
        std::uint32_t number = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        // A list cut short here, such as 1,2 from "1,2,x,4", is then refused by readLayer's count
        // of cells.
        if (error != std::errc()) break;
        numbers.push_back(number);
        at = end - text.data();
    }
    return numbers;
}

class MapReader {
public:
    bool read(const TiXmlElement& map) {
        columns_ = numberOf(map, "width");
        rows_ = numberOf(map, "height");
        cellWidth_ = numberOf(map, "tilewidth");
        cellHeight_ = numberOf(map, "tileheight");
        // Dividing avoids the overflow that columns times rows could cause, and rows_ is known to
        // be at least 1 by then. For 300 by 300, 65536 / 300 is 218, and 300 is more, so the map
        // is refused.
        if (textOf(&map, "orientation") != "orthogonal" || columns_ < 1 || rows_ < 1 || columns_ > kMostCells / rows_ ||
            !Image::isValidSize(cellWidth_, cellHeight_)) {
            return false;
        }
        // Document order matters: a layer finds only the tilesets that stand before it.
        for (const TiXmlElement* child = map.FirstChildElement(); child; child = child->NextSiblingElement()) {
            const std::string_view kind = child->Value();
            if (kind == "tileset" && !readTileset(*child)) return false;
            if (kind == "layer" && !readLayer(*child)) return false;
        }
        return true;
    }

    Size size() const { return {columns_ * cellWidth_, rows_ * cellHeight_}; }
    // Empties the reader, so it is good for one call.
    std::vector<TileMap::Tile> takeTiles() { return std::move(tiles_); }

    // Then the texture cache has given the warning.
    bool lacksPicture() const { return lacksPicture_; }

private:
    struct Tileset {
        Texture* picture;
        int width;
        int height;
        int margin;
        int spacing;
    };

    bool readTileset(const TiXmlElement& element) {
        Tileset set{nullptr, numberOf(element, "tilewidth"), numberOf(element, "tileheight"),
                    numberOf<std::uint8_t>(element, "margin"), numberOf<std::uint8_t>(element, "spacing")};
        const std::string_view file = textOf(element.FirstChildElement("image"), "source");
        if (file.empty() || !Image::isValidSize(set.width, set.height)) return false;
        set.picture = textureCache().get(file);
        lacksPicture_ = !set.picture;
        // A null picture is stored too, but the false returned next ends the reading, so cutOut
        // never meets it.
        tilesets_[numberOf<std::uint32_t>(element, "firstgid", 1)] = set;
        return !lacksPicture_;
    }

    bool readLayer(const TiXmlElement& layer) {
        const TiXmlElement* data = layer.FirstChildElement("data");
        if (textOf(data, "encoding") != "csv" || !data->GetText()) return false;
        const std::vector<std::uint32_t> cells = parseCsv(data->GetText());
        if (std::ssize(cells) != columns_ * rows_) return false;
        // Tested after the count, so a hidden layer with the wrong number of cells still fails the
        // map.
        if (numberOf(layer, "visible", 1) == 0) return true;

        const float alpha = numberOf(layer, "opacity", 1.0f);
        for (int index = 0; index < columns_ * rows_; ++index) {
            // The top two bits are mirror flags and the rest is the tile number: 2147483653 is
            // 2^31 + 5, tile 5 mirrored in x. A number of 0 is an empty cell.
            const std::uint32_t number = cells[index] & ~(kMirroredX | kMirroredY);
            if (number == 0) continue;
            Texture* texture = textureOf(number);
            if (!texture) return false;
            const bool mirroredX = cells[index] & kMirroredX;
            const bool mirroredY = cells[index] & kMirroredY;
            // Cells run from the top row down, while y runs up. With 5 columns, 3 rows and cells
            // of 16 by 16, index 0 lands at (0, 32) and index 7, in column 2 of the middle row, at
            // (32, 16).
            const Point corner(index % columns_ * cellWidth_, (rows_ - 1 - index / columns_) * cellHeight_);
            tiles_.push_back({texture, corner, {mirroredX, mirroredY, mirroredX ? -1 : 1, mirroredY ? -1 : 1}, alpha});
        }
        return true;
    }

    Texture* textureOf(std::uint32_t number) {
        // A reference into the map, so the assignment below stores the cut-out and a number that
        // many cells repeat is cut once.
        Texture*& texture = textures_[number];
        if (!texture) texture = cutOut(number);
        return texture;
    }

    // Null when no tileset has the tile.
    Texture* cutOut(std::uint32_t number) const {
        // The tileset before the first one that starts above the number is the one that owns it.
        // With sets starting at 1 and 101, tile 57 is index 56 of the first, and tile 101 is index
        // 0 of the second.
        const auto following = tilesets_.upper_bound(number);
        if (following == tilesets_.begin()) return nullptr;
        const auto& [firstNumber, set] = *std::prev(following);
        // The last tile in a row needs no spacing after it, hence the added one. A picture 100
        // wide with margin 2, spacing 2 and tiles 16 wide gives 100 / 18 = 5 per row; index 7 is
        // then column 2 of row 1, at x = 2 + 2 * 18 = 38.
        const int perRow = (set.picture->bitmap().area.width - set.margin + set.spacing) / (set.width + set.spacing);
        const int index = static_cast<int>(number - firstNumber);
        if (perRow < 1 || index >= kMostCells) return nullptr;
        const PixelRect area{set.margin + index % perRow * (set.width + set.spacing),
                             set.margin + index / perRow * (set.height + set.spacing), set.width, set.height};
        return set.picture->holds(area) ? set.picture->part(area) : nullptr;
    }

    int columns_ = 0;
    int rows_ = 0;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    bool lacksPicture_ = false;
    std::map<std::uint32_t, Tileset> tilesets_;  // by the number of their first tile
    std::map<std::uint32_t, Texture*> textures_;
    std::vector<TileMap::Tile> tiles_;
};

// The map element of a whole file, or null.
const TiXmlElement* parseMap(const std::optional<std::string>& text, TiXmlDocument& document) {
    if (!text) return nullptr;
    // Each element needs a '<', so counting them bounds the nesting before the parser runs. Above
    // the limit the document stays empty and the result is null.
    if (std::ranges::count(*text, '<') <= kMostTags) document.Parse(text->c_str());
    // The closing tag is looked for in the text itself, so a file that was cut short fails even if
    // the parser reports no error.
    const bool isComplete = !document.Error() && text->find("</map>") != std::string::npos;
    return isComplete ? document.FirstChildElement("map") : nullptr;
}

}  // namespace

TileMap* TileMap::create(std::string_view file) {
    const std::optional<std::string> text = files::read(file);
    if (!text) return nullptr;
    // Owns the element that parseMap returns, so it has to live until the reader is done.
    TiXmlDocument document;
    const TiXmlElement* map = parseMap(text, document);
    MapReader reader;
    if (map && reader.read(*map)) return drel::create<TileMap>(file, reader.size(), reader.takeTiles());
    if (!reader.lacksPicture()) logWarning("The map %s is damaged or too large", file);
    return nullptr;
}

std::vector<std::string> TileMap::picturesOf(std::string_view file) {
    std::vector<std::string> pictures;
    TiXmlDocument document;
    const std::string path = files::find(file);
    const TiXmlElement* map = path.empty() ? nullptr : parseMap(files::readPath(path), document);
    for (const TiXmlElement* set = map ? map->FirstChildElement("tileset") : nullptr; set;
         set = set->NextSiblingElement("tileset")) {
        if (const std::string_view picture = textOf(set->FirstChildElement("image"), "source"); !picture.empty()) {
            pictures.emplace_back(picture);
        }
    }
    return pictures;
}

TileMap::TileMap(std::string_view file, Size size, std::vector<Tile> tiles) : file_(file), tiles_(std::move(tiles)) {
    setSize(size);
}

void TileMap::draw(Renderer& renderer, const Placement& placement) {
    Placement placed = renderer.aligned(placement);
    for (const Tile& tile : tiles_) {
        // Starts from the placement's alpha each time; multiplying placed.alpha would make the
        // tiles' opacities pile up.
        placed.alpha = placement.alpha * tile.alpha;
        renderer.draw(tile.texture->bitmap(), {tile.corner, tile.texture->size()}, placed, {}, tile.part);
    }
}

}  // namespace drel
