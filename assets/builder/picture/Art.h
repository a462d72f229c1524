// The rows of the art tables, and the pictures, sprite sheets and tile maps made of them.
#pragma once

#include <map>

#include "assets/builder/picture/Canvas.h"
#include "assets/builder/picture/Templates.h"

namespace drel::assets {

class Pack;

struct Picture {
    std::string name;
    Origin origin;
    std::string sheet;  // Empty for a file of its own.
    int width = 0;
    int height = 0;
    std::vector<Layer> layers;
    double progress = 0;
    std::string svg;

    // The picture alone on a canvas.
    Canvas render() const;
};

class Art {
public:
    explicit Art(const Path& templateFolder) : templates_(templateFolder) {}

    void readTable(const Path& path);

    // "NAME WIDTHxHEIGHT TEMPLATE key=value ... + TEMPLATE ...", as in a table.
    void addRow(const Origin& origin, const std::string& row, const std::string& sheet = "");

    bool has(const std::string& name) const { return origins_.contains(name); }
    const Templates& templates() const { return templates_; }
    const std::vector<Picture>& pictures() const { return pictures_; }

    // Composes every picture and adds the files. The pack refers to this object from then on.
    void addTo(Pack& pack);

private:
    void add(Picture picture, const std::vector<std::string>& words);

    Templates templates_;
    std::vector<Picture> pictures_;
    std::map<std::string, Origin> origins_;  // Of files, and of frames as "sheet/name".
};

}  // namespace drel::assets
