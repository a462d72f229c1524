/*
 * Enciphers and deciphers whole texts on top of the block cipher. Enciphering goes through
 * padding, `transform` and base64, and deciphering takes the same steps backwards; the flags
 * decide whether the outer two happen. Both directions use the same `transform`, which differs
 * only in the key schedule that the mode produces.
 */
#include "core/cipher/Cipher.h"

#include <algorithm>

#include "core/BuildSettings.h"
#include "core/cipher/Base64.h"
#include "core/cipher/LLD3des.h"
#include "engine/base/Parallel.h"

namespace drel {
namespace {

constexpr std::size_t kBlockSize = LLD3des::kBlockSize;

// A large text, such as the card database, is shared among a few threads, since every block stands alone.
constexpr std::size_t kBlocksPerThread = 16 * 1024;
constexpr std::size_t kMostThreads = 4;

void transform(std::string& bytes, std::string_view key, LLD3des::Mode mode) {
    // A key shorter than 8 bytes is filled up with zeros.
    char keyBytes[kBlockSize] = {};
    key.copy(keyBytes, kBlockSize);
    LLD3des::deskey(keyBytes, mode);
    // `deskey` installs the schedule for the calling thread only, so each share installs this copy
    // before it works.
    LLD3des::Schedule schedule;
    LLD3des::cpkey(schedule);

    const std::size_t blocks = bytes.size() / kBlockSize;
    // Below 32768 blocks there is one share. 40001 blocks make two of 20000, and the last one also
    // takes the block left over.
    const std::size_t shares = std::clamp<std::size_t>(blocks / kBlocksPerThread, 1, kMostThreads);
    const std::size_t share = blocks / shares;
    inParallel(shares, [&](std::size_t index) {
        LLD3des::usekey(schedule);
        char* const start = bytes.data() + index * share * kBlockSize;
        LLD3des::des(start, start, index + 1 == shares ? blocks - index * share : share);
    });
    std::fill(bytes.begin() + blocks * kBlockSize, bytes.end(), '\0');
}

void stripPadding(std::string& text) {
    // This is what an empty text is padded to. The loop below keeps the first byte, so it could
    // not empty it.
    const bool isOnlyPadding = text == std::string(kBlockSize, kBlockSize);
    if (isOnlyPadding) text.clear();
    while (text.size() > 1 && static_cast<unsigned char>(text.back()) <= kBlockSize) text.pop_back();
}

}  // namespace

std::string qzDesEncrypt(std::string_view key, std::string_view data, int flags) {
    std::string bytes(data);
    if (flags & kCipherPadding) {
        // From 1 to 8: five bytes get three of value 3, and a text that already fills its blocks
        // gets a whole block more.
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
