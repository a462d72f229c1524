// Reading the pack's sources, and reporting a fault in one by file and line.
#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drel::assets {

using Path = std::filesystem::path;

struct Origin {
    std::string file;
    int line = 1;

    std::string text() const;
};

// Ends the build with "file:line: message".
struct SourceError : std::runtime_error {
    SourceError(const Origin& origin, const std::string& message);
};

// A fault found where the file and line are not known; `blame` adds them.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class Work>
auto blame(const Origin& origin, Work work) {
    try {
        return work();
    } catch (const Fault& fault) {
        throw SourceError(origin, fault.what());
    }
}

struct Line {
    Origin origin;
    std::string text;
};

using Setting = std::pair<std::string, std::string>;

// One use of a template: of a drawing in a picture, or of a voice in a sound.
struct Layer {
    std::string templateName;
    std::vector<Setting> settings;

    // From the template's name and its key=value words.
    static Layer parse(std::span<const std::string> words);

    // From several of those with "+" between them.
    static std::vector<Layer> parseAll(std::span<const std::string> words);
};

// Every file below the folder that has the extension, sorted; none when the folder is absent.
std::vector<Path> filesIn(const Path& folder, std::string_view extension);

std::string readFile(const Path& path);
void writeFile(const Path& path, std::string_view bytes);
std::vector<Line> readLines(const Path& path);

// The rows of a table: without blank lines and "#" comments, and with each indented line joined to the row above.
std::vector<Line> readRows(const Path& path);

std::string_view trim(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);

// Splits at the spaces that stand outside "quotes" and {braces}, and drops the quotes.
std::vector<std::string> splitWords(std::string_view text);

// "key=value"
Setting splitSetting(const std::string& word);

bool isNumber(std::string_view text);
double toNumber(std::string_view text);
std::string escapeXml(std::string_view text);

}  // namespace drel::assets
