// Reading the data tables that features write as text beside their code, such as the campaign's chapters: one row a
// line in columns between "|", "#" starting a comment, blank lines skipped. A bad row stops the server at start, with
// the table's name and the line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/state/Account.h"

namespace drel::server {

// A general of a stage, a dungeon's floor or a trial's level, written CARD@PLACE:LEVEL with places 1 to 9 of the grid.
struct Enemy {
    int tid = 0;
    int place = 0;
    int level = 1;
};

class TableLine {
public:
    TableLine(std::string_view table, int number, std::string text)
        : text(std::move(text)), table_(table), number_(number) {}

    const std::string text;

    [[noreturn]] void fail(const std::string& why) const;

    // The trimmed columns between the separators; fails unless there are `count` of them, when that is given.
    std::vector<std::string> columns(std::size_t count = 0, char separator = '|') const;

    // A whole number and nothing else.
    int number(const std::string& word) const;

    // Two numbers around the separator, such as "21000:60".
    std::pair<int, int> pair(const std::string& word, char separator) const;

    // Words of CARD*COUNT.
    Rewards rewards(const std::string& column) const;

    // Words of CARD@PLACE:LEVEL.
    std::vector<Enemy> enemies(const std::string& column) const;

private:
    std::string_view table_;
    int number_;
};

// Split at blanks.
std::vector<std::string> words(const std::string& text);

// Calls `read` for every line of the text that is neither blank nor a comment.
void readTable(std::string_view table, std::string_view text, const std::function<void(const TableLine&)>& read);

// Changes with the text, so that an edit reaches the clients' stored copies.
int tableVersion(std::string_view text);

}  // namespace drel::server
