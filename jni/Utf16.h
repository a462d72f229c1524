// The game's UTF-8 and Java's UTF-16. JNI's own "modified UTF-8" writes a character beyond the first 65536 as two
// three-byte halves, so every text crosses as UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace drel::utf16 {

// A malformed byte sequence becomes U+FFFD.
std::u16string fromUtf8(std::string_view text);

// A surrogate without its other half becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

}  // namespace drel::utf16
