/*
 * Gathers picture rows and turns them into files of the pack. readTable and addRow expand the
 * {lists} of a row into variants, and add parses a variant into a Picture with its size, layers
 * and origin. Once the rows are in, addTo composes the SVG of the pictures through inParallel and
 * then passes on single images, tile maps and the frames of sprite sheets. It takes pointers into
 * pictures_, so no row may be added from then on.
 */
#include "assets/builder/picture/Art.h"

#include <algorithm>

#include "assets/builder/Pack.h"
#include "assets/builder/picture/Sheets.h"
#include "engine/base/Format.h"

namespace drel::assets {

namespace {

// "a,b,c" or "1..8"
std::vector<std::string> variantsOf(const std::string& list) {
    // The two forms mix, and both ends of a range count: "a,3..5" gives a, 3, 4 and 5. A range
    // that runs backwards adds nothing.
    std::vector<std::string> variants;
    for (const std::string& item : split(list, ',')) {
        const auto dots = item.find("..");
        if (dots == std::string::npos) {
            variants.push_back(item);
            continue;
        }
        const int last = static_cast<int>(toNumber(item.substr(dots + 2)));
        for (int number = static_cast<int>(toNumber(item.substr(0, dots))); number <= last; ++number) {
            variants.push_back(std::to_string(number));
        }
    }
    if (variants.empty()) throw Fault(strf("{%s} is empty", list));
    return variants;
}

// One row for each variant; all {lists} of a row advance together.
std::vector<std::string> expand(std::string_view row) {
    // Starting from one empty text, a row without braces comes back unchanged. "a{1,2}.png b{x,y}"
    // becomes "a1.png bx" and "a2.png by", not four combinations.
    std::vector<std::string> rows(1);
    for (auto open = row.find('{'); open != std::string_view::npos; open = row.find('{')) {
        const auto close = row.find('}', open);
        if (close == std::string_view::npos) throw Fault("a brace is not closed");
        const auto variants = variantsOf(std::string(row.substr(open + 1, close - open - 1)));
        // The first list sets the number of rows, and the text collected so far is copied to each.
        // A list of one variant leaves the size at 1, so a longer list may follow it, but not the
        // other way round.
        if (rows.size() == 1) rows.resize(variants.size(), std::string(rows.front()));
        if (rows.size() != variants.size()) throw Fault("the {lists} of a row differ in length");
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].append(row.substr(0, open)).append(variants[i]);
        row.remove_prefix(close + 1);
    }
    for (std::string& expanded : rows) expanded += row;
    return rows;
}

void readSize(const std::string& size, Picture& picture) {
    const auto isSide = [](const std::string& side) {
        // Digits alone, which rules out "1e3" and "2.5" and lets stoi below read the whole side.
        return isNumber(side) && std::ranges::all_of(side, isdigit) && toNumber(side) >= 1 &&
               toNumber(side) <= kLargestTexture;
    };
    const auto sides = split(size, 'x');
    if (sides.size() != 2 || !std::ranges::all_of(sides, isSide)) {
        throw Fault(strf("bad size \"%s\": expected WIDTHxHEIGHT, each from 1 to %d", size, kLargestTexture));
    }
    picture.width = std::stoi(sides[0]);
    picture.height = std::stoi(sides[1]);
}

}  // namespace

Canvas Picture::render() const {
    // Art::addTo fills in svg, so a picture has to go through it before it is drawn.
    Canvas canvas(width, height);
    canvas.draw(svg, {0, 0, width, height});
    return canvas;
}

void Art::readTable(const Path& path) {
    constexpr std::string_view kSheetWord = "sheet ";
    // Empty outside a sheet, which add takes to mean a file of its own.
    std::string sheet;
    for (const Line& row : readRows(path)) {
        if (row.text.starts_with(kSheetWord)) {
            sheet = trim(row.text.substr(kSheetWord.size()));
            // readRows joins indented lines to the row above, so indented frames would end up
            // inside the sheet's name, where a space gives them away.
            if (sheet.find(' ') != std::string::npos)
                throw SourceError(row.origin, "a sheet has one name, and its rows are not indented");
        } else if (row.text == "end") {
            sheet.clear();
        } else {
            addRow(row.origin, row.text, sheet);
        }
    }
}

void Art::addRow(const Origin& origin, const std::string& row, const std::string& sheet) {
    blame(origin, [&] {
        const auto variants = expand(row);
        for (std::size_t index = 0; index < variants.size(); ++index) {
            // The middle of the frame's share of time, so that neither the first nor the last frame is empty.
            const double progress = (index + 0.5) / variants.size();
            // Four variants get a progress of 0.125, 0.375, 0.625 and 0.875; a row without lists
            // gets 0.5.
            add({.origin = origin, .sheet = sheet, .progress = progress}, splitWords(variants[index]));
        }
    });
}

void Art::add(Picture picture, const std::vector<std::string>& words) {
    if (words.size() < 3) throw Fault("a row needs a name, a size and a template");
    picture.name = words[0];
    if (picture.sheet.empty() && !picture.name.ends_with(".png") && !picture.name.ends_with(".tmx")) {
        throw Fault(strf("\"%s\" is neither a .png nor a .tmx", picture.name));
    }
    readSize(words[1], picture);
    picture.layers = Layer::parseAll(std::span(words).subspan(2));

    // A frame is known by its sheet and name together, so two sheets may both have a frame called
    // 1.
    const std::string key = picture.sheet.empty() ? picture.name : picture.sheet + "/" + picture.name;
    const auto [first, isNew] = origins_.emplace(key, picture.origin);
    if (!isNew) throw Fault(strf("duplicate name \"%s\", first at %s", picture.name, first->second.text()));
    pictures_.push_back(std::move(picture));
}

void Art::addTo(Pack& pack) {
    // A call writes the svg of its own picture alone, so no two calls touch the same one; they do
    // share templates_.
    inParallel(pictures_.size(), [this](std::size_t index) {
        Picture& picture = pictures_[index];
        try {
            picture.svg = templates_.compose(picture.width, picture.height, picture.layers, picture.progress);
        } catch (const std::runtime_error& error) {
            // compose is not told which row it works for, so its message gets the place here.
            throw SourceError(picture.origin, error.what());
        }
    });

    // Frames keep the order of their rows, while the sheets come out sorted by name.
    std::map<std::string, std::vector<const Picture*>> sheets;
    for (const Picture& picture : pictures_) {
        if (!picture.sheet.empty()) {
            sheets[picture.sheet].push_back(&picture);
        } else if (picture.name.ends_with(".tmx")) {
            addTileMap(pack, picture);
        } else {
            // The function captures a reference to an element of pictures_, so that vector has to
            // stay alive and unchanged for as long as the pack may call it. One canvas serves both
            // the PNG and the note on its opaque part, which saves a second drawing.
            pack.addNoted(picture.name, picture.origin, picture.svg, [&picture] {
                const Canvas canvas = picture.render();
                Pack::Made made{canvas.toPng(), {}};
                noteOpaquePart(made, picture.name, canvas, {0, 0, picture.width, picture.height});
                return made;
            });
        }
    }
    for (const auto& [name, frames] : sheets) addSpriteSheet(pack, name, frames);
}

}  // namespace drel::assets
