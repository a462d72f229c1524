// Templates::compose: runs the statements of templates and collects the SVG that they write.
#include <algorithm>
#include <cmath>
#include <optional>

#include "assets/builder/picture/Templates.h"
#include "engine/base/Format.h"

namespace drel::assets {

namespace {

using Statement = Template::Statement;
using Kind = Statement::Kind;

// Counts used and included templates together, so a cycle that mixes the two is stopped as well.
constexpr int kDeepestNesting = 24;

// One template being drawn.
struct Instance {
    // The number differs for each instance in a document, and so does the prefix made from it.
    Instance(const Palette& palette, int number) : scope{palette}, idPrefix(strf("i%d-", number)) {}

    Scope scope;
    // Settings are removed as they are read. What is left after the template has run was never
    // asked for, and draw() reports it.
    std::map<std::string, std::string> unusedSettings;
    std::string idPrefix;
    // Starts at one for the group that place() opens; each @canvas adds another, and draw() closes
    // them all.
    int openGroups = 1;

    std::optional<std::string> take(const std::string& key) {
        auto setting = unusedSettings.extract(key);
        return setting ? std::optional(setting.mapped()) : std::nullopt;
    }

    // In pixels, or as a percentage of `whole`.
    double takeLength(const std::string& key, double whole, double fallback) {
        // With a `whole` of 200, "10%" gives 20 and "10" gives 10. The fallback is used as it
        // stands, already in pixels.
        const auto text = take(key);
        if (!text) return fallback;
        return text->ends_with('%') ? toNumber(text->substr(0, text->size() - 1)) * whole / 100 : toNumber(*text);
    }

    double number(const char* variable) const { return scope.variables.at(variable).number(); }
};

// Appends to one SVG string while it walks the statements. A used template comes back through
// draw() with an instance of its own, whereas an included one runs in the instance at hand.
class Composer {
public:
    Composer(const Templates& templates, std::string& svg) : templates_(templates), svg_(svg) {}

    void draw(const Layer& layer, double outerWidth, double outerHeight, double progress) {
        const Template& definition = templates_.find(layer.templateName);
        if (++depth_ > kDeepestNesting) throw Fault("templates use each other without end");

        Instance instance(templates_.palette(), ++instanceCount_);
        // When a key is given twice, the later value wins.
        for (const auto& [key, value] : layer.settings) instance.unusedSettings[key] = value;
        const double seed = instance.takeLength("seed", 1, 1);
        // The seed is kept to three decimals, so 1.5 starts the generator at 1500. The same seed
        // repeats the same sequence of random numbers.
        instance.scope.randomState = static_cast<std::uint64_t>(std::llround(seed * 1000));
        instance.scope.variables["seed"] = seed;
        // Without a "t" of its own, a layer follows the progress of whatever draws it.
        instance.scope.variables["t"] = instance.takeLength("t", 1, progress);
        // Placement comes before the statements because they read the "w" and "h" that it sets.
        place(instance, outerWidth, outerHeight);
        run(definition.statements, instance);
        for (int group = 0; group < instance.openGroups; ++group) svg_ += "</g>\n";

        // Checked only after the run, since parameters are claimed while statements execute. A
        // setting whose @param stands in a branch that was not taken is therefore refused too.
        if (!instance.unusedSettings.empty()) {
            throw Fault(
                strf("\"%s\" has no parameter \"%s\"", layer.templateName, instance.unusedSettings.begin()->first));
        }
        --depth_;
    }

private:
    // Opens the layer's group. Its box is centred in the outer one unless the settings say otherwise.
    void place(Instance& instance, double outerWidth, double outerHeight) {
        // In an outer box of 200x100, an inset of "10%" is 10, a tenth of the shorter side. The
        // layer becomes 180x80 with its corner at 10, 10. An explicit "w" or "h" overrides the
        // inset, and "x" or "y" overrides the centre.
        const double inset = instance.takeLength("inset", std::min(outerWidth, outerHeight), 0);
        const double width = instance.takeLength("w", outerWidth, outerWidth - 2 * inset);
        const double height = instance.takeLength("h", outerHeight, outerHeight - 2 * inset);
        const double centreX = instance.takeLength("cx", outerWidth, outerWidth / 2);
        const double centreY = instance.takeLength("cy", outerHeight, outerHeight / 2);
        const double left = instance.takeLength("x", outerWidth, centreX - width / 2);
        const double top = instance.takeLength("y", outerHeight, centreY - height / 2);
        // A percentage is part of a full turn: "25%" is 90 degrees.
        const double rotation = instance.takeLength("rotate", 360, 0);
        const std::string flip = instance.take("flip").value_or("");

        // Read from right to left: the box is moved so that its centre is the origin, then
        // flipped, rotated and moved into place. Rotation and flips thus leave the centre where it
        // is.
        svg_ += strf("<g transform='translate(%g %g) rotate(%g) scale(%d %d) translate(%g %g)' opacity='%g'>\n",
                     left + width / 2, top + height / 2, rotation, flip == "x" ? -1 : 1, flip == "y" ? -1 : 1,
                     -width / 2, -height / 2, instance.takeLength("opacity", 1, 1));
        instance.scope.variables["w"] = width;
        instance.scope.variables["h"] = height;
    }

    void run(const std::vector<Statement>& statements, Instance& instance) {
        for (const Statement& statement : statements) {
            blame(statement.origin, [&] { run(statement, instance); });
        }
    }

    void run(const Statement& statement, Instance& instance) {
        Scope& scope = instance.scope;
        switch (statement.kind) {
            // Ids are prefixed before the braces are filled in, so a "$" that arrives inside a
            // value is not touched here.
            case Kind::markup: svg_ += substitute(withOwnIds(statement.text, instance), scope, true) + "\n"; break;
            case Kind::param:
                // An empty setting counts as not given, but it is still claimed; the default then
                // applies as for a @let.
                if (const auto given = instance.take(statement.name); given && !given->empty()) {
                    scope.variables[statement.name] = *given;
                    break;
                }
                [[fallthrough]];
            case Kind::let:
                scope.variables[statement.name] = substitute(withOwnIds(statement.text, instance), scope);
                break;
            case Kind::when:
                run(evaluate(statement.text, scope).isSet() ? statement.body : statement.otherwise, instance);
                break;
            case Kind::repeat:
                // The count is evaluated once, before the first pass. The loop keeps its own
                // index, so a body that changes the variable does not alter the number of passes.
                // A count of 2.5 gives 0, 1 and 2.
                for (double index = 0, count = evaluate(statement.text, scope).number(); index < count; ++index) {
                    scope.variables[statement.name] = index;
                    run(statement.body, instance);
                }
                break;
            case Kind::mirror: mirror(statement.body, instance); break;
            case Kind::include: include(substitute(statement.name, scope), !statement.text.empty(), instance); break;
            case Kind::use: use(statement.layer, instance); break;
            case Kind::canvas: openCanvas(splitWords(substitute(statement.text, scope)), instance); break;
            // The text goes in unchanged, with neither braces nor "$" replaced; only the size of
            // the enclosing element comes from the instance.
            case Kind::verbatim:
                svg_ += strf("<svg width='%g' height='%g'>%s</svg>\n", instance.number("w"), instance.number("h"),
                             statement.text);
                break;
        }
    }

    // Each "$" becomes a prefix of this instance's own, so that two layers' gradients never clash.
    static std::string withOwnIds(std::string text, const Instance& instance) {
        // The prefix contains no "$", so each replacement brings the loop closer to its end.
        for (auto at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
            text.replace(at, 1, instance.idPrefix);
        }
        return text;
    }

    // The body runs twice, and the second pass is reflected about x = 0. "side" lets it tell the
    // passes apart, and random numbers go on from one pass to the next.
    void mirror(const std::vector<Statement>& statements, Instance& instance) {
        for (const double side : {1, -1}) {
            instance.scope.variables["side"] = side;
            svg_ += strf("<g transform='scale(%d 1)'>\n", side);
            run(statements, instance);
            svg_ += "</g>\n";
        }
    }

    // Unlike a used template, an included one shares the instance's settings, variables, ids and coordinates.
    void include(const std::string& name, bool isOptional, Instance& instance) {
        if (isOptional && !templates_.has(name)) return;
        if (++depth_ > kDeepestNesting) throw Fault("templates include each other without end");
        run(templates_.find(name).statements, instance);
        --depth_;
    }

    // The layer is a copy, so the statement keeps its expressions for the next pass of a loop.
    // Values are resolved here, in the outer scope and with the outer ids, which lets a setting
    // refer to a gradient of the template that uses it.
    void use(Layer layer, Instance& outer) {
        layer.templateName = substitute(layer.templateName, outer.scope);
        for (auto& [key, value] : layer.settings) value = substitute(withOwnIds(value, outer), outer.scope);
        draw(layer, outer.number("w"), outer.number("h"), outer.number("t"));
    }

    // "WIDTH HEIGHT [fit|cover|stretch]": from here on the template draws in these units.
    void openCanvas(const std::vector<std::string>& words, Instance& instance) {
        if (words.size() < 2) throw Fault("@canvas needs a width and a height");
        const double width = toNumber(words[0]);
        const double height = toNumber(words[1]);
        const std::string mode = words.size() > 2 ? words[2] : "fit";
        double scaleX = instance.number("w") / width;
        double scaleY = instance.number("h") / height;
        // A canvas of 50x50 in a 200x100 layer has the scales 4 and 2. "fit" takes 2 and leaves 50
        // free on the left and right, "cover" takes 4 and runs over by 50 above and below, and
        // "stretch" keeps both.
        if (mode != "stretch") scaleX = scaleY = mode == "cover" ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);

        svg_ += strf("<g transform='translate(%g %g) scale(%g %g)'>\n", (instance.number("w") - width * scaleX) / 2,
                     (instance.number("h") - height * scaleY) / 2, scaleX, scaleY);
        ++instance.openGroups;
        // Templates used after this point are sized in the canvas units as well.
        instance.scope.variables["w"] = width;
        instance.scope.variables["h"] = height;
    }

    const Templates& templates_;
    std::string& svg_;
    int instanceCount_ = 0;
    int depth_ = 0;
};

}  // namespace

std::string Templates::compose(int width, int height, const std::vector<Layer>& layers, double progress) const {
    std::string svg = strf(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='%d' height='%d'>\n",
        width, height);
    // One composer serves all layers, which keeps the instance numbers distinct across the
    // document. Later layers are painted over earlier ones.
    Composer composer(*this, svg);
    for (const Layer& layer : layers) composer.draw(layer, width, height, progress);
    return svg + "</svg>\n";
}

}  // namespace drel::assets
