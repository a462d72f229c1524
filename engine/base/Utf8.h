// Reading and writing UTF-8, in which every text of the game is kept.
#pragma once

#include <string>
#include <string_view>

namespace drel::utf8 {

inline constexpr char32_t kInvalid = 0xFFFD;

// Takes the first character off a text that is not empty. A malformed sequence gives `kInvalid` and loses one byte.
char32_t take(std::string_view& text);

void append(std::string& text, char32_t character);

// Like `take`, but a malformed sequence gives `kMalformed`, which no character is, rather than U+FFFD.
inline constexpr char32_t kMalformed = 0x110000;
char32_t takeStrictly(std::string_view& text);

// Whether every byte is part of a well-formed character.
bool isValid(std::string_view text);

// In characters.
std::size_t length(std::string_view text);

std::string_view firstCharacters(std::string_view text, std::size_t count);

// The longest start of the text that has at most `count` bytes and ends on a whole character.
std::string_view firstBytes(std::string_view text, std::size_t count);

}  // namespace drel::utf8
