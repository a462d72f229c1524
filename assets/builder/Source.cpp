/*
 * Reads the asset sources and cuts them into lines, rows, words and settings. Text passes from
 * readFile through split to readLines and readRows, which keep each line's file and number for
 * later error messages. The functions that take apart a single text don't know where it stood, so
 * they throw a Fault with the message alone, while SourceError puts the place before it.
 */
#include "assets/builder/Source.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/base/Format.h"

namespace drel::assets {

std::string Origin::text() const { return strf("%s:%d", file, line); }

SourceError::SourceError(const Origin& origin, const std::string& message)
    : std::runtime_error(origin.text() + ": " + message) {}

Layer Layer::parse(std::span<const std::string> words) {
    if (words.empty()) throw Fault("a template's name is missing");
    Layer layer{words.front()};
    for (const std::string& word : words.subspan(1)) layer.settings.push_back(splitSetting(word));
    return layer;
}

// The words "a x=1 + b" give the layers a, with one setting, and b. As parse refuses an empty
// span, nothing at all, a "+" at either end or two in a row is a fault.
std::vector<Layer> Layer::parseAll(std::span<const std::string> words) {
    std::vector<Layer> layers;
    while (true) {
        const auto end = std::ranges::find(words, "+");
        layers.push_back(parse({words.begin(), end}));
        if (end == words.end()) return layers;
        words = {end + 1, words.end()};
    }
}

std::vector<Path> filesIn(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // The order of directory iteration is unspecified; sorting makes it the same on every run.
    std::ranges::sort(files);
    return files;
}

std::string readFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Fault("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const Path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closed before the test, so that an error in flushing the last bytes is noticed too.
    file.close();
    if (!file) throw Fault("cannot write " + path.string());
}

std::vector<Line> readLines(const Path& path) {
    std::vector<Line> lines;
    for (std::string& text : split(readFile(path), '\n')) {
        // The size before the insertion plus one is the line's number, counted from 1.
        lines.push_back({{path.string(), static_cast<int>(lines.size()) + 1}, std::move(text)});
    }
    return lines;
}

std::vector<Line> readRows(const Path& path) {
    std::vector<Line> rows;
    for (const Line& line : readLines(path)) {
        const std::string text(trim(line.text));
        if (text.empty() || text.front() == '#') continue;
        // A line that starts with a space continues the row before it: "a x=1" and then "  y=2"
        // become "a x=1 y=2", with the first line's origin. Blank lines and comments in between
        // don't end the row.
        if (line.text.front() == ' ' && !rows.empty()) {
            rows.back().text += " " + text;
        } else {
            rows.push_back({line.origin, text});
        }
    }
    return rows;
}

std::string_view trim(std::string_view text) {
    // The carriage return is among the blanks, so files with Windows line ends read the same.
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Gives one piece more than there are separators, so "a,,b" has an empty middle piece and an empty
// text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> splitWords(std::string_view text) {
    // The last word is always the one being built, which is why the list starts with an empty one.
    std::vector<std::string> words(1);
    bool quoted = false;
    int depth = 0;
    for (const char character : text) {
        if (character == '{') ++depth;
        if (character == '}') --depth;
        if (character == '"') {
            quoted = !quoted;
        } else if (character != ' ' || quoted || depth > 0) {
            // A blank ends a word only outside quotes and braces. The text a b="x y" c={1 2} gives
            // three words: a, b=x y without its quotes, and c={1 2} with its braces.
            words.back() += character;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (quoted || depth != 0) throw Fault("a quote or brace is not closed");
    // Left over when the text is empty or ends in a blank.
    if (words.back().empty()) words.pop_back();
    return words;
}

Setting splitSetting(const std::string& word) {
    // Cut at the first equals sign, so the value may contain more of them: "a=b=c" is a with the
    // value "b=c".
    const auto equals = word.find('=');
    if (equals == std::string::npos) throw Fault(strf("expected key=value, found \"%s\"", word));
    return {word.substr(0, equals), word.substr(equals + 1)};
}

bool isNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, std::chars_format::fixed);
    // The whole text must be used up, so "12px" is refused, and so is "1e5", as the fixed format
    // takes no exponent.
    return result.ec == std::errc() && result.ptr == end;
}

double toNumber(std::string_view text) {
    if (!isNumber(text)) throw Fault(strf("\"%s\" is not a number", text));
    double number = 0;
    // The result needs no second look, since isNumber has parsed the same text to its end.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Goes through the source text once, so the ampersands it adds are not escaped again.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

}  // namespace drel::assets
