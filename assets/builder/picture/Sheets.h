// Files that hold many pictures: sprite sheets, tile maps, and contact sheets for looking at the art.
#pragma once

#include "assets/builder/Pack.h"
#include "assets/builder/picture/Art.h"

namespace drel::assets {

// The side of a texture that every device can load.
inline constexpr int kLargestTexture = 2048;

// What the engine reads to draw without blending: for each picture, and each frame as "<sheet's picture>/<frame>", the
// largest rectangle in it with no transparent pixel, as "x y width height" from its top left and then its own width
// and height. Only rectangles large enough to matter are noted.
inline constexpr const char* kOpaqueParts = "opaque.plist";
void noteOpaquePart(Pack::Made& made, const std::string& key, const Canvas& canvas, Box picture);

// Adds "<name>.plist" and "<name>.pvr.ccz".
void addSpriteSheet(Pack& pack, const std::string& name, std::vector<const Picture*> frames);

// Adds the map and its tile set "<stem>_tiles.png", which is the picture itself.
void addTileMap(Pack& pack, const Picture& picture);

// Writes "contact_1.png" and on into the folder, and returns their paths.
std::vector<Path> writeContactSheets(const std::vector<const Picture*>& pictures, const Path& folder);

}  // namespace drel::assets
