/*
 * Lays pictures out in rows and turns the layout into files the game loads or pages a person can
 * look at. Sprite sheets and contact sheets share one row packer: it hands out a box for each
 * picture as it comes and grows its extent to match. A sheet's layout is settled at once, because
 * the frame list needs it, while the drawing is handed to the pack as work that captures the
 * finished boxes. Tile maps need no packing, since the picture itself serves as the tile set.
 */
#include "assets/builder/picture/Sheets.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>

#include "assets/builder/Pack.h"
#include "assets/builder/data/PropertyLists.h"
#include "engine/base/Format.h"

namespace drel::assets {

namespace {

// Places boxes left to right in rows, with a gap around each.
class Shelves {
public:
    Shelves(int widest, int gap) : widest_(widest), gap_(gap), x_(gap), y_(gap) {}

    // Wraps to a new row when the box and its right gap would pass the widest side. With a side of
    // 2048 and a gap of 2, two boxes of 1000x500 land at x 2 and x 1004; a third, 100 wide, would
    // end at 2108, so it starts a row at y 504.
    Box place(int width, int height) {
        // The first box of a row is placed even when it is too wide, since a new row would not
        // help. The extent then exceeds the limit, and the caller has to check for that.
        if (x_ > gap_ && x_ + width + gap_ > widest_) {
            x_ = gap_;
            y_ = height_;
        }
        const Box box{x_, y_, width, height};
        x_ += width + gap_;
        width_ = std::max(width_, x_);
        // The gap below is included, so this can serve directly as the top of the next row.
        height_ = std::max(height_, y_ + height + gap_);
        return box;
    }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int widest_;
    int gap_;
    int x_;
    int y_;
    int width_ = 0;
    int height_ = 0;
};

Json::Value frameEntry(Box box) {
    Json::Value entry;
    entry["x"] = box.x;
    entry["y"] = box.y;
    entry["width"] = box.width;
    entry["height"] = box.height;
    return entry;
}

constexpr int kPageWidth = 1600;
constexpr int kPageHeight = 1300;
constexpr int kCaptionHeight = 16;

struct Exhibit {
    const Picture* picture;
    Box box;
    double scale;
};

// Draws the background and all captions as one SVG first, then the pictures over it. A box here is
// the whole cell: the picture above and a strip for the caption at its bottom.
void writePage(const std::vector<Exhibit>& exhibits, const Path& path) {
    int height = 0;
    std::string captions;
    for (const auto& [picture, box, scale] : exhibits) {
        height = std::max(height, box.y + box.height + kCaptionHeight);
        captions += strf("<text x='%d' y='%d'>%s</text>", box.x, box.y + box.height - 3, escapeXml(picture->name));
    }
    Canvas page(kPageWidth, height);
    page.draw(strf("<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' font-family='LXGW WenKai' "
                   "font-size='12' fill='#fff'><rect width='9999' height='9999' fill='#3b3f48'/>%s</svg>",
                   kPageWidth, height, captions),
              {0, 0, kPageWidth, height});
    // Taken by value, because the cell is cut down to the picture alone: its width may have been
    // stretched for a long name, and its height includes the caption.
    for (auto [picture, box, scale] : exhibits) {
        box.width = static_cast<int>(std::ceil(picture->width * scale));
        box.height -= kCaptionHeight;
        page.draw(picture->svg, box, scale);
    }
    writeFile(path, page.toPng());
}

}  // namespace

// Both limits must be met. For a 100x100 picture an eighth is 1250 pixels, which decides; for one
// of 40x40 an eighth is only 200, so the floor of 256 decides.
void noteOpaquePart(Pack::Made& made, const std::string& key, const Canvas& canvas, Box picture) {
    constexpr int kSmallest = 16 * 16;
    constexpr int kShare = 8;  // of the picture at least
    const Box box = canvas.opaqueBox(picture);
    const int area = box.width * box.height;
    if (area < kSmallest || area * kShare < picture.width * picture.height) return;
    made.notes[key] = strf("%d %d %d %d %d %d", box.x, box.y, box.width, box.height, picture.width, picture.height);
}

// Needs at least one frame. Layout, size check and frame list are done here; only the drawing is
// left to the pack.
void addSpriteSheet(Pack& pack, const std::string& name, std::vector<const Picture*> frames) {
    constexpr int kGap = 2;  // Keeps filtering from picking up the neighbour.
    // Read before sorting, which may put another frame in front.
    const Origin origin = frames.front()->origin;
    // Tallest first, so that a row wastes little height under its shorter boxes. Frames of equal
    // height keep their given order, which makes the layout repeatable.
    std::ranges::stable_sort(frames, std::greater(), &Picture::height);

    Shelves shelves(kLargestTexture, kGap);
    std::vector<Box> boxes;
    Json::Value list;
    std::string recipe;
    for (const Picture* frame : frames) {
        boxes.push_back(shelves.place(frame->width, frame->height));
        list["frames"][frame->name] = frameEntry(boxes.back());
        recipe += frame->svg;
    }
    // The extents include the outer gaps, so a frame can be at most 2044 on a side.
    if (std::max(shelves.width(), shelves.height()) > kLargestTexture) {
        throw SourceError(origin, strf("the frames of sheet \"%s\" do not fit a side of %d", name, kLargestTexture));
    }
    list["texture"] = name + ".pvr.ccz";

    pack.addFile(name + ".plist", origin, toPropertyList(list));
    // The storage is part of what the sheet is made from, so that sheets packed otherwise before are made again.
    pack.addNoted(name + ".pvr.ccz", origin, "stored PVR\n" + recipe, [name, frames, boxes, shelves] {
        // The boxes and the extent were copied into this work, but the frames are still pointers:
        // the pictures must outlive it.
        Canvas canvas(shelves.width(), shelves.height());
        for (std::size_t index = 0; index < frames.size(); ++index) {
            blame(frames[index]->origin, [&] { canvas.draw(frames[index]->svg, boxes[index]); });
        }
        Pack::Made made{canvas.toPvrCcz(), {}};
        // A second pass, once every frame has been drawn, because the opaque rectangles are read
        // from the canvas.
        for (std::size_t index = 0; index < frames.size(); ++index) {
            noteOpaquePart(made, name + ".pvr.ccz/" + frames[index]->name, canvas, boxes[index]);
        }
        return made;
    });
}

// Cuts the picture into 64-pixel tiles and writes a map that puts each one back in its own place.
void addTileMap(Pack& pack, const Picture& picture) {
    constexpr int kTile = 64;
    if (picture.width % kTile != 0 || picture.height % kTile != 0) {
        throw SourceError(picture.origin, strf("bad size: the sides of a map are multiples of %d", kTile));
    }
    const int columns = picture.width / kTile;
    const int rows = picture.height / kTile;
    // As the sheets are, so that a fight's ground loads without inflating, in a fraction of a compressed PNG's time.
    const std::string tileSet = Path(picture.name).stem().string() + "_tiles.pvr.ccz";
    // Tile numbers start at firstgid, 1, and run row by row, as the map's cells do. A picture of
    // 128x192 has 2 columns and 3 rows and gives "1,2,3,4,5,6".
    std::string tiles = "1";
    for (int tile = 2; tile <= columns * rows; ++tile) tiles += strf(",%d", tile);

    constexpr std::string_view kMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" width="%d" height="%d" tilewidth="%d" tileheight="%d">
 <tileset firstgid="1" name="ground" tilewidth="%d" tileheight="%d">
  <image source="%s" width="%d" height="%d"/>
 </tileset>
 <layer name="ground" width="%d" height="%d">
  <data encoding="csv">%s</data>
 </layer>
</map>
)";
    pack.addFile(picture.name, picture.origin,
                 strf(kMap, columns, rows, kTile, kTile, kTile, kTile, tileSet, picture.width, picture.height, columns,
                      rows, tiles));
    // The picture is captured by reference, so it must still exist when the tile set is made.
    pack.add(tileSet, picture.origin, "stored PVR\n" + picture.svg, [&picture] { return picture.render().toPvrCcz(); });
}

std::vector<Path> writeContactSheets(const std::vector<const Picture*>& pictures, const Path& folder) {
    constexpr int kGap = 8;
    constexpr int kCaptionCharacterWidth = 6;
    constexpr double kLargestWidth = 640;
    constexpr double kLargestHeight = 460;

    std::vector<std::vector<Exhibit>> pages;
    Shelves shelves(kPageWidth, kGap);
    for (const Picture* picture : pictures) {
        // Shrinks to fit both limits and never enlarges: 1280x460 gets a scale of 0.5 and becomes
        // 640x230.
        const double scale = std::min({1.0, kLargestWidth / picture->width, kLargestHeight / picture->height});
        const int width =
            std::max<int>(std::ceil(picture->width * scale), picture->name.size() * kCaptionCharacterWidth);
        const int height = static_cast<int>(std::ceil(picture->height * scale)) + kCaptionHeight;
        Box box = shelves.place(width, height);
        // The box is placed first to learn where it would end. If that is below the page, or there
        // is no page yet, it is placed again on a fresh one. A cell is at most 476 high, so it
        // fits there.
        if (pages.empty() || box.y + height > kPageHeight) {
            pages.emplace_back();
            shelves = Shelves(kPageWidth, kGap);
            box = shelves.place(width, height);
        }
        pages.back().push_back({picture, box, scale});
    }

    std::filesystem::create_directories(folder);
    std::vector<Path> paths;
    while (paths.size() < pages.size()) paths.push_back(folder / strf("contact_%d.png", paths.size() + 1));
    // Each call reads its own page and writes its own file. The paths are complete before the work
    // starts, so nothing shared changes during it.
    inParallel(pages.size(), [&](std::size_t index) { writePage(pages[index], paths[index]); });
    return paths;
}

}  // namespace drel::assets
