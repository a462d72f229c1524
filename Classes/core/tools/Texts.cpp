/*
 * Checks and cuts names, formats times and converts small texts, with each result depending on the
 * arguments alone. Both name functions step through the bytes with nameCharacterWidth, so they
 * agree on which characters a name may hold. The time functions share formatMinutes, which turns
 * negative seconds into 0.
 */
#include "core/tools/Texts.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "core/LLJson.h"
#include "engine/base/Utf8.h"

namespace drel::LLTools {
namespace {

constexpr int kChineseWidth = 3;
constexpr int kMinute = 60;
constexpr int kHour = 3600;

// The bytes of the first character: 1 for a letter, 3 for a Chinese one, and 0 when a name may not hold it.
int nameCharacterWidth(std::string_view text) {
    // utf8::take shortens the view, so the size before less the size after is the character's
    // width in bytes. "壹" takes 3.
    const std::size_t sizeBefore = text.size();
    const char32_t character = utf8::take(text);
    if ((character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z')) return 1;
    return sizeBefore - text.size() == kChineseWidth ? kChineseWidth : 0;
}

std::string formatMinutes(std::string_view pattern, int seconds) {
    seconds = std::max(seconds, 0);
    return strf(pattern, seconds / kMinute, seconds % kMinute);
}

}  // namespace

bool checkNameValid(std::string_view name, int& chineseCount, int& letterCount) {
    chineseCount = letterCount = 0;
    while (!name.empty()) {
        const int width = nameCharacterWidth(name);
        if (width == 0) {
            // One refused character voids the whole name, so the counts gathered up to there are
            // dropped and the result is false.
            chineseCount = letterCount = 0;
            break;
        }
        ++(width == kChineseWidth ? chineseCount : letterCount);
        name.remove_prefix(width);
    }
    return chineseCount + letterCount > 0;
}

std::string subNameOfChMixEn(std::string_view name, int maxChars, int maxBytes) {
    int bytes = 0;
    int characters = 0;
    while (bytes < std::ssize(name)) {
        const int width = nameCharacterWidth(name.substr(bytes));
        if (width == 0) return {};
        bytes += width;
        // Tested after the character is added, so a cut never splits one, and the result can pass
        // maxBytes: with maxBytes 4, two Chinese characters give 6 bytes.
        if (bytes >= maxBytes || ++characters >= maxChars) break;
    }
    return std::string(name.substr(0, bytes));
}

std::string formatRemainTime(int seconds) {
    seconds = std::max(seconds, 0);
    // 3725 seconds are 1 hour and a rest of 125, which gives "01:02:05". The rest is below 3600,
    // so the minutes stay below 60.
    return strf("%02d:%s", seconds / kHour, formatRemainTimeWithoutHour(seconds % kHour));
}

std::string formatRemainTimeWithoutHour(int seconds) { return formatMinutes("%02d:%02d", seconds); }

std::string formateFoodRegainDate(int seconds) { return formatMinutes("%02d : %02d", seconds); }

int compareVersionNo(std::string_view first, std::string_view second) {
    const int left = leadingInt(first);
    const int right = leadingInt(second);
    // The difference of the two comparisons is -1, 0 or 1, and can't overflow as left - right
    // could.
    return (left > right) - (left < right);
}

std::string romanNumToChineseNumber(int number) {
    constexpr const char* kNumerals[] = {"壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
    return number >= 1 && number <= std::ssize(kNumerals) ? kNumerals[number - 1] : "";
}

std::string urlEncode(std::string_view text) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    // The byte must be unsigned: std::isalnum doesn't take negative values, and byte >> 4 is an
    // index. 0xE5 becomes "%E5".
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            encoded += static_cast<char>(byte);
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
        }
    }
    return encoded;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 and remove nothing, so the loop would never end; it
    // is ruled out first.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace drel::LLTools
