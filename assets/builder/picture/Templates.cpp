/*
 * Reads a folder of colour lists and SVG template files into a palette and a table of named
 * templates. A reader walks the lines of a file with one cursor and calls itself for nested
 * blocks, so the nesting of the directives becomes nested statements. Each block reports the word
 * that ended it, and the caller decides whether that word was allowed there. Expressions and
 * settings are stored as text and not evaluated here.
 */
#include "assets/builder/picture/Templates.h"

#include <algorithm>

#include "engine/base/Format.h"

namespace drel::assets {

namespace {

using Statement = Template::Statement;
using Kind = Statement::Kind;

// Without a space the whole text is the first word and the rest is empty: "@end" gives {"@end",
// ""}, and "i 3" gives {"i", "3"}.
Setting splitFirstWord(std::string_view text) {
    const auto end = std::min(text.find(' '), text.size());
    return {std::string(text.substr(0, end)), std::string(trim(text.substr(end)))};
}

// Turns the lines of a template file into statements.
class Reader {
public:
    explicit Reader(std::vector<Line> lines) : lines_(std::move(lines)) {}

    // Reads up to and including the next "@else", "@end" or "@template".
    std::vector<Statement> block() {
        std::vector<Statement> statements;
        while (next_ < lines_.size()) {
            // The cursor moves on before the line is read, because reading a line such as "@if"
            // calls block() again, which must start at the line after it.
            const Line& line = lines_[next_++];
            const std::string_view text = trim(line.text);
            if (text.empty() || (text.starts_with("<!--") && text.ends_with("-->"))) continue;
            const Setting words = splitFirstWord(text);
            if (words.first == "@else" || words.first == "@end" || words.first == "@template") {
                // Nested blocks overwrite this too, so it is meaningful only right after block()
                // returns.
                stop_ = words;
                return statements;
            }
            blame(line.origin, [&] { read(line, words.first, words.second, statements); });
        }
        // Running out of lines must clear the word. Otherwise the "@end" of an inner block would
        // still stand here and pass for the end of the outer one.
        stop_ = {};
        return statements;
    }

    const std::string& stopWord() const { return stop_.first; }
    const std::string& stopArgument() const { return stop_.second; }
    // Valid only once a line has been read. A stop word that is not empty guarantees that.
    const Origin& lastOrigin() const { return lines_[next_ - 1].origin; }

private:
    void read(const Line& line, const std::string& word, const std::string& rest, std::vector<Statement>& into) {
        if (!word.starts_with('@')) {
            into.push_back({Kind::markup, line.origin, "", std::string(trim(line.text))});
        } else if (word == "@param" || word == "@let") {
            // One line may hold several settings; each becomes a statement of its own, in the
            // order written.
            for (const std::string& setting : splitWords(rest)) {
                const auto [name, value] = splitSetting(setting);
                into.push_back({word == "@let" ? Kind::let : Kind::param, line.origin, name, value});
            }
        } else if (word == "@use") {
            into.push_back({Kind::use, line.origin, "", "", Layer::parse(splitWords(rest))});
        } else if (word == "@include") {
            const auto [name, option] = splitFirstWord(rest);
            if (!option.empty() && option != "optional")
                throw Fault("only \"optional\" may follow the template's name");
            into.push_back({Kind::include, line.origin, name, option});
        } else if (word == "@mirror") {
            into.push_back(withBody({Kind::mirror, line.origin}));
        } else if (word == "@canvas") {
            into.push_back({Kind::canvas, line.origin, "", rest});
        } else if (word == "@if") {
            into.push_back(withBody({Kind::when, line.origin, "", rest}));
        } else if (word == "@for") {
            const auto [counter, count] = splitFirstWord(rest);
            into.push_back(withBody({Kind::repeat, line.origin, counter, count}));
        } else {
            throw Fault("unknown directive " + word);
        }
    }

    // Reads the body that follows a directive, up to its "@end". It and block() call each other,
    // once for each level of nesting.
    Statement withBody(Statement statement) {
        statement.body = block();
        // Only a condition may have an "@else". After any other directive, or a second time in the
        // same condition, the word is left standing and fails the check below.
        if (statement.kind == Kind::when && stopWord() == "@else") statement.otherwise = block();
        if (stopWord() != "@end") throw Fault("this block has no @end");
        return statement;
    }

    std::vector<Line> lines_;
    std::size_t next_ = 0;
    Setting stop_;
};

}  // namespace

// Colours from all the lists share one table, so a name repeated in another file is refused as
// well.
Templates::Templates(const Path& folder) {
    for (const Path& path : filesIn(folder, ".txt")) {
        for (const Line& row : readRows(path)) {
            if (!palette_.insert(splitFirstWord(row.text)).second) throw SourceError(row.origin, "duplicate colour");
        }
    }
    for (const Path& path : filesIn(folder, ".svg")) readFamily(path);
}

const Template& Templates::find(const std::string& name) const {
    const auto found = templates_.find(name);
    if (found == templates_.end()) throw Fault(strf("unknown template \"%s\"", name));
    return found->second;
}

// A file is either a finished drawing, kept whole under the file's name, or a run of template
// lines that may define several templates.
void Templates::readFamily(const Path& path) {
    const Origin start{path.string()};
    const std::string content = readFile(path);
    if (content.starts_with("<svg") || content.starts_with("<?xml")) {
        // Drops an XML declaration or anything else before the root element. The minimum keeps
        // substr within range when there is no "<svg" at all, which leaves an empty drawing.
        const std::string drawing = content.substr(std::min(content.find("<svg"), content.size()));
        define(path.stem(), {start, {{Kind::verbatim, start, "", drawing}}});
        return;
    }

    Reader reader(readLines(path));
    // Statements before the first "@template" belong to a template named after the file. With none
    // there, no such template is defined.
    if (auto unnamed = reader.block(); !unnamed.empty()) define(path.stem(), {start, std::move(unnamed)});
    while (reader.stopWord() == "@template") {
        // The name and origin are copied before the next block() call, which replaces the stop
        // word and moves the cursor.
        const std::string name = reader.stopArgument();
        const Origin origin = reader.lastOrigin();
        define(name, {origin, reader.block()});
    }
    // At the top level only "@template" or the end of the file may stop a block, so what is left
    // here is a stray "@else" or "@end".
    if (!reader.stopWord().empty()) throw SourceError(reader.lastOrigin(), reader.stopWord() + " closes nothing");
}

// Names are shared across all files. The check comes first because emplace would silently keep the
// earlier template.
void Templates::define(const std::string& name, Template definition) {
    if (has(name)) {
        throw SourceError(definition.origin,
                          strf("duplicate template \"%s\", first at %s", name, find(name).origin.text()));
    }
    templates_.emplace(name, std::move(definition));
}

}  // namespace drel::assets
