// A node that shows an orthogonal ".tmx" tile map; docs/formats.md says how much of the format is read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/picture/Texture.h"
#include "engine/scene/Node.h"

namespace drel {

// As large as the map, and anchored at its bottom left.
class TileMap : public Node {
public:
    struct Tile {
        RefPtr<Texture> texture;
        Point corner;
        Rect part;  // runs backwards where the tile is mirrored
        float alpha;
    };

    // Null, with a warning, when the map or one of its pictures is missing or damaged.
    static TileMap* create(std::string_view file);

    // The pictures of the map's tilesets, so that they may be decoded ahead; none, silently, for a missing or damaged
    // file.
    static std::vector<std::string> picturesOf(std::string_view file);

    TileMap(std::string_view file, Size size, std::vector<Tile> tiles);

    void draw(Renderer& renderer, const Placement& placement) override;
    std::string_view shownPicture() const override { return file_; }

private:
    std::string file_;
    std::vector<Tile> tiles_;
};

}  // namespace drel
