/*
 * Wraps libb64, whose encoder breaks lines and whose decoder passes over foreign characters, to
 * give one-line output and a definite end of input.
 */
#include "core/cipher/Base64.h"

#include <algorithm>
#include <array>

extern "C" {
#include <b64/cdecode.h>
#include <b64/cencode.h>
}

namespace drel {
namespace {

// libb64 writes a little past what it reports.
constexpr std::size_t kSpareBytes = 8;

// The padding sign "=" is left out, so decoding ends at it: of "QQ==" only "QQ" is read, which
// gives the one byte "A".
constexpr auto kIsReadable = [] {
    std::array<bool, 256> table{};
    for (const char character :
         std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/\r\n")) {
        table[character] = true;
    }
    return table;
}();

}  // namespace

std::string base64_encode(std::string_view bytes) {
    // Four characters for three bytes, plus line breaks, stay within twice the size and the spare:
    // one byte makes five characters, and ten are reserved.
    std::string text(bytes.size() * 2 + kSpareBytes, '\0');
    base64_encodestate state;
    base64_init_encodestate(&state);
    int length = base64_encode_block(bytes.data(), static_cast<int>(bytes.size()), text.data(), &state);
    length += base64_encode_blockend(text.data() + length, &state);
    text.resize(length);
    std::erase(text, '\n');
    return text;
}

std::string base64_decode(std::string_view text) {
    // libb64 would skip a foreign character and read on.
    const auto end = std::ranges::find_if(text, [](unsigned char character) { return !kIsReadable[character]; });
    const auto length = static_cast<int>(end - text.begin());
    std::string bytes(length + kSpareBytes, '\0');
    base64_decodestate state;
    base64_init_decodestate(&state);
    bytes.resize(base64_decode_block(text.data(), length, bytes.data(), &state));
    return bytes;
}

}  // namespace drel
