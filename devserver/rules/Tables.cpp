#include "devserver/rules/Tables.h"

#include <sstream>
#include <stdexcept>

#include "engine/base/Format.h"
#include "model/card/LLBaseCamp.h"

namespace drel::server {

void TableLine::fail(const std::string& why) const {
    throw std::logic_error(strf("%s:%d: %s", std::string(table_), number_, why));
}

std::vector<std::string> TableLine::columns(std::size_t count, char separator) const {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        const auto first = part.find_first_not_of(' ');
        const auto last = part.find_last_not_of(' ');
        parts.push_back(first == std::string::npos ? "" : part.substr(first, last - first + 1));
    }
    if (count != 0 && parts.size() != count) fail(strf("a row here has %d columns", static_cast<int>(count)));
    return parts;
}

int TableLine::number(const std::string& word) const {
    const int value = leadingInt(word);
    if (std::to_string(value) != word) fail(strf("\"%s\" is no number", word));
    return value;
}

std::pair<int, int> TableLine::pair(const std::string& word, char separator) const {
    const auto split = word.find(separator);
    if (split == std::string::npos) fail(strf("\"%s\" lacks its \"%c\"", word, separator));
    return {number(word.substr(0, split)), number(word.substr(split + 1))};
}

Rewards TableLine::rewards(const std::string& column) const {
    Rewards found;
    for (const std::string& word : words(column)) {
        const auto [tid, count] = pair(word, '*');
        found.push_back({tid, count});
    }
    return found;
}

std::vector<Enemy> TableLine::enemies(const std::string& column) const {
    std::vector<Enemy> found;
    for (const std::string& word : words(column)) {
        const auto at = word.find('@');
        const auto colon = word.find(':');
        if (at == std::string::npos || colon == std::string::npos || colon < at) fail("an enemy is CARD@PLACE:LEVEL");
        const Enemy enemy{number(word.substr(0, at)), number(word.substr(at + 1, colon - at - 1)),
                          number(word.substr(colon + 1))};
        if (enemy.place < 1 || enemy.place > LLBaseCamp::kPositionCount) fail("no such place");
        found.push_back(enemy);
    }
    return found;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) found.push_back(word);
    return found;
}

void readTable(std::string_view table, std::string_view text, const std::function<void(const TableLine&)>& read) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.find_first_not_of(' ') == std::string::npos || line[0] == '#') continue;
        read(TableLine(table, number, line));
    }
}

int tableVersion(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash % 1000000) + 1;
}

}  // namespace drel::server
