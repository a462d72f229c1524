// The parameterised SVG templates, and composing a picture's SVG from layers of them.
#pragma once

#include <span>

#include "assets/builder/Source.h"
#include "assets/builder/picture/Expression.h"

namespace drel::assets {

struct Template {
    struct Statement {
        enum class Kind { markup, param, let, when, repeat, mirror, use, include, canvas, verbatim };

        Kind kind;
        Origin origin;
        std::string name;
        std::string text;
        Layer layer;
        std::vector<Statement> body;
        std::vector<Statement> otherwise;
    };

    Origin origin;
    std::vector<Statement> statements;
};

class Templates {
public:
    // Reads the folder's "palette.txt" and every ".svg" below it.
    explicit Templates(const Path& folder);

    bool has(const std::string& name) const { return templates_.contains(name); }
    const Template& find(const std::string& name) const;
    const Palette& palette() const { return palette_; }

    // A whole SVG document. `progress` is every template's `t`: how far into its animation this frame is.
    std::string compose(int width, int height, const std::vector<Layer>& layers, double progress) const;

private:
    void readFamily(const Path& path);
    void define(const std::string& name, Template definition);

    Palette palette_;
    std::map<std::string, Template> templates_;
};

}  // namespace drel::assets
