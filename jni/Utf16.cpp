/*
 * Converts text between UTF-8 and UTF-16 one character at a time, with utf8::take and utf8::append
 * handling the byte side. Both directions treat characters from 0x10000 on apart, as these take a
 * pair of surrogates in UTF-16.
 */
#include "jni/Utf16.h"

#include "engine/base/Utf8.h"

namespace drel::utf16 {
namespace {

constexpr char32_t kFirstOutsideBasicPlane = 0x10000;

bool isHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::u16string fromUtf8(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t character = utf8::take(text);
        if (character < kFirstOutsideBasicPlane) {
            units.push_back(static_cast<char16_t>(character));
            continue;
        }
        const char32_t offset = character - kFirstOutsideBasicPlane;
        // The offset's upper ten bits go into the high half and its lower ten into the low one:
        // U+1F600 leaves 0xF600, which gives 0xD83D and 0xDE00.
        units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
    return units;
}

std::string toUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        // The bound is tested before the next unit is read, so a high half at the very end counts
        // as unpaired.
        if (isHigh(unit) && at + 1 < text.size() && isLow(text[at + 1])) {
            const char16_t low = text[++at];
            utf8::append(bytes, kFirstOutsideBasicPlane + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else {
            utf8::append(bytes, isHigh(unit) || isLow(unit) ? utf8::kInvalid : unit);
        }
    }
    return bytes;
}

}  // namespace drel::utf16
