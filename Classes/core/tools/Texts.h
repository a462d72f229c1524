// Small rules on texts: players' names, times, versions and lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"

namespace drel::LLTools {

// A name is one or more Chinese characters and ASCII letters. The counts are 0 for any other.
bool checkNameValid(std::string_view name, int& chineseCount, int& letterCount);

// Cuts after the character that reaches either limit. Empty when a character up to there is not allowed in a name.
std::string subNameOfChMixEn(std::string_view name, int maxChars, int maxBytes);

// Times are in seconds, and one below 0 reads as 0.
std::string formatRemainTime(int seconds);             // "01:02:05"
std::string formatRemainTimeWithoutHour(int seconds);  // "62:05"
std::string formateFoodRegainDate(int seconds);        // "01 : 05"

// -1, 0 or 1, by the texts' leading numbers.
int compareVersionNo(std::string_view first, std::string_view second);

// Empty outside 1 to 9.
std::string romanNumToChineseNumber(int number);

// For a query string: letters, digits and "-._~" stay, a space becomes "+", and every other byte "%XX".
std::string urlEncode(std::string_view text);

// Every piece, the empty ones included; a text without the separator is one piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// Joins texts or whole numbers.
template <class Pieces>
std::string join(const Pieces& pieces, std::string_view separator) {
    std::string text;
    std::string_view before;
    for (const auto& piece : pieces) {
        text += strf("%s%s", before, piece);
        before = separator;
    }
    return text;
}

}  // namespace drel::LLTools
