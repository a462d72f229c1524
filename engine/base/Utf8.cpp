/*
 * Decodes a character by counting the leading one bits of its first byte, which give the length,
 * and gathering six bits from each further byte. The validating, counting and character-cutting
 * functions all step through a text with `take`, so they agree on where characters begin. Their
 * loops end because `take` removes at least one byte each time.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace drel::utf8 {
namespace {

// The smallest character that needs a sequence of each length; anything less is an overlong form.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool isContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t take(std::string_view& text) {
    const std::string_view bytes = text;
    // One byte goes now and the rest only after every check, so a failing return leaves the text
    // at the next byte, where decoding can resume.
    text.remove_prefix(1);
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t size = std::countl_one(lead);
    if (size == 0) return lead;
    // One leading bit marks a continuation byte, which can't begin a character.
    if (size == 1 || size > 4 || size > bytes.size()) return kInvalid;

    // The mask keeps the lead's payload. For E2 82 AC the size is 3 and the mask 0x0F, which
    // leaves 2; the further bytes make that 0x82 and then 0x20AC.
    char32_t character = lead & (0x7F >> size);
    for (char byte : bytes.substr(1, size - 1)) {
        if (!isContinuation(byte)) return kInvalid;
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kSmallestOfLength[size] || character > 0x10FFFF || surrogate) return kInvalid;
    text.remove_prefix(size - 1);
    return character;
}

void append(std::string& text, char32_t character) {
    if (character < 0x80) return text.push_back(static_cast<char>(character));
    const int size = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    // The cast keeps the low byte, whose top `size` bits are ones. For U+20AC, 0xFF00 >> 3 ends in
    // E0, and the character's top bits add 2, giving E2.
    text.push_back(static_cast<char>(0xFF00 >> size | character >> 6 * (size - 1)));
    for (int shift = 6 * (size - 2); shift >= 0; shift -= 6) {
        text.push_back(static_cast<char>(0x80 | (character >> shift & 0x3F)));
    }
}

char32_t takeStrictly(std::string_view& text) {
    const std::size_t before = text.size();
    const char32_t character = take(text);
    // A malformed sequence loses one byte, where a true U+FFFD takes three.
    return character == kInvalid && before - text.size() == 1 ? kMalformed : character;
}

bool isValid(std::string_view text) {
    while (!text.empty()) {
        if (takeStrictly(text) == kMalformed) return false;
    }
    return true;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) take(text);
    return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) take(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string_view firstBytes(std::string_view text, std::size_t count) {
    // Past this line `text[count]` exists: it is the first byte left out, and a continuation byte
    // there means that the cut would split a character.
    if (count >= text.size()) return text;
    while (count > 0 && isContinuation(text[count])) --count;
    return text.substr(0, count);
}

}  // namespace drel::utf8
