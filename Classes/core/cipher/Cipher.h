// The cipher of requests, answers, stored values and data files: DES in ECB mode inside base64. Safe on any thread.
#pragma once

#include <string>
#include <string_view>

namespace drel {

inline constexpr int kCipherPadding = 0x20;
inline constexpr int kCipherBase64 = 0x100;

// Only the first 8 bytes of the key count. Without padding, a last partial block comes out as zeros.
std::string qzDesEncrypt(std::string_view key, std::string_view data, int flags);

// Stripping the padding drops every trailing byte from 0 to 8 but the text's first, so it suits texts only.
std::string qzDesDecrypt(std::string_view key, std::string_view input, int flags);

// The form that the whole game uses: the build's key, with padding and base64.
std::string encipher(std::string_view text);
std::string decipher(std::string_view text);

}  // namespace drel
