#include "core/cipher/Cipher.h"

#include <algorithm>

#include "core/BuildSettings.h"
#include "core/cipher/Base64.h"
#include "core/cipher/LLD3des.h"

namespace drel {
namespace {

constexpr std::size_t kBlockSize = LLD3des::kBlockSize;

void transform(std::string& bytes, std::string_view key, LLD3des::Mode mode) {
    char keyBytes[kBlockSize] = {};
    key.copy(keyBytes, kBlockSize);
    LLD3des::deskey(keyBytes, mode);

    const std::size_t blocks = bytes.size() / kBlockSize;
    LLD3des::des(bytes.data(), bytes.data(), blocks);
    std::fill(bytes.begin() + blocks * kBlockSize, bytes.end(), '\0');
}

void stripPadding(std::string& text) {
    const bool isOnlyPadding = text == std::string(kBlockSize, kBlockSize);
    if (isOnlyPadding) text.clear();
    while (text.size() > 1 && static_cast<unsigned char>(text.back()) <= kBlockSize) text.pop_back();
}

}  // namespace

std::string qzDesEncrypt(std::string_view key, std::string_view data, int flags) {
    std::string bytes(data);
    if (flags & kCipherPadding) {
        const std::size_t count = kBlockSize - data.size() % kBlockSize;
        bytes.append(count, static_cast<char>(count));
    }
    transform(bytes, key, LLD3des::kEncipher);
    if (flags & kCipherBase64) return base64_encode(bytes);
    return bytes;
}

std::string qzDesDecrypt(std::string_view key, std::string_view input, int flags) {
    std::string bytes = flags & kCipherBase64 ? base64_decode(input) : std::string(input);
    transform(bytes, key, LLD3des::kDecipher);
    if (flags & kCipherPadding) stripPadding(bytes);
    return bytes;
}

std::string encipher(std::string_view text) {
    return qzDesEncrypt(settings::kCipherKey, text, kCipherPadding | kCipherBase64);
}

std::string decipher(std::string_view text) {
    return qzDesDecrypt(settings::kCipherKey, text, kCipherPadding | kCipherBase64);
}

}  // namespace drel
