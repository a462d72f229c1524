// OpenSSL 3 only offers single DES through calls that it has deprecated, or through a separately loaded provider.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

#include "bench/Figure.h"
#include "core/cipher/Cipher.h"
#include "core/data/UiText.h"
#include "desktop/Folders.h"
#include "engine/io/Files.h"

namespace drel::bench {
namespace {

constexpr std::size_t kTextSize = 1 << 20;
constexpr DES_cblock kKey = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};

// Works in place on its own copy of the bytes, block by block with no chaining. The size has to be
// a multiple of 8, or the last block would reach past the end.
std::string decipherWithOpenSsl(std::string bytes) {
    DES_key_schedule schedule;
    DES_set_key_unchecked(const_cast<DES_cblock*>(&kKey), &schedule);
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(DES_cblock)) {
        auto* block = reinterpret_cast<DES_cblock*>(bytes.data() + at);
        DES_ecb_encrypt(block, block, &schedule, DES_DECRYPT);
    }
    return bytes;
}

DREL_FIGURES(Cipher) {
    // The key has no closing null, so its length is passed along.
    const std::string_view key(reinterpret_cast<const char*>(kKey), sizeof kKey);
    std::string text;
    for (int number = 0; text.size() < kTextSize; ++number) text += std::to_string(number);
    // The digits overshoot, and are cut to exactly 1,048,576 bytes: 131,072 whole blocks, which
    // need no padding in the bare form.
    text.resize(kTextSize);
    constexpr int kWireForm = kCipherPadding | kCipherBase64;
    const std::string bare = qzDesEncrypt(key, text, 0);
    const std::string onTheWire = qzDesEncrypt(key, text, kWireForm);
    // Checked before the timing, since a wrong result would make the speeds meaningless.
    require(decipherWithOpenSsl(bare) == text && qzDesDecrypt(key, onTheWire, kWireForm) == text, "both decipher");

    const double openSsl = milliseconds([&] { benchmark::DoNotOptimize(decipherWithOpenSsl(bare)); });
    const double ours = milliseconds([&] { benchmark::DoNotOptimize(qzDesDecrypt(key, onTheWire, kWireForm)); });
    figure("decipher 1 MB, base64 included", ours, "ms").note();
    // Above 1 is faster than OpenSSL. With 5 ms for OpenSSL and 8 ms here it is 0.625, which
    // passes; 0.5 allows twice the time.
    figure("its speed against OpenSSL's bare DES", openSsl / ours, "x").atLeast(0.5);
}

DREL_FIGURES(UiText) {
    files::setSearchPaths({desktop::packFolder()});
    const auto lookUp = [] { benchmark::DoNotOptimize(LLTools::getUItextObjForKey("request_error_msg").isNull()); };
    require(!LLTools::getUItextForKey("request_error_msg").empty(), "the pack has the interface texts");
    figure("a lookup of an interface text, which reads the file each time", milliseconds(lookUp), "ms").note();
}

}  // namespace
}  // namespace drel::bench
