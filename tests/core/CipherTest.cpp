/*
 * Checks the DES functions, the encipher and decipher pair built for whole messages, Base64 and
 * MD5. Known results come from published vectors and from the openssl tool, which the tests run
 * through a shell, so seq and openssl must be installed. The other cases fix what happens at the
 * edges: full blocks, low trailing bytes, broken Base64 and a null pointer.
 */
#include "core/cipher/Cipher.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/cipher/Base64.h"
#include "core/cipher/Md5.h"

namespace drel {
namespace {

// Takes two digits for each byte, so the text needs an even length. Zero bytes are kept, since a
// std::string carries its own length.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) bytes += static_cast<char>(std::stoi(hex.substr(at, 2), {}, 16));
    return bytes;
}

std::string outputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // The character is an int so that the byte 0xff, read as 255, is not mistaken for EOF.
    for (int character; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
    pclose(pipe);
    return output;
}

TEST(Cipher, AgreesWithPublishedVectors) {
    const struct {
        const char *key, *plain, *cipher;
    } vectors[] = {{"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
                   {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
                   {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"}};
    for (const auto& [key, plain, cipher] : vectors) {
        // Flags of 0 mean neither padding nor Base64, so one block of 8 bytes gives exactly 8
        // bytes.
        EXPECT_EQ(qzDesEncrypt(fromHex(key), fromHex(plain), 0), fromHex(cipher));
        EXPECT_EQ(qzDesDecrypt(fromHex(key), fromHex(cipher), 0), fromHex(plain));
    }
}

// The hex key given to openssl spells abcdefgh, and the ninth byte of the longer key must make no
// difference. The text has 1892 bytes, which is no multiple of 8, so padding is tested too. Since
// openssl breaks its Base64 into lines, encryption is compared without the breaks and decryption
// has to accept them.
TEST(Cipher, AgreesWithOpenSslOnALongText) {
    const std::string plain = outputOf("seq 1 500");
    const std::string wrapped =
        outputOf("seq 1 500 | openssl enc -des-ecb -provider legacy -provider default -a -K 6162636465666768");
    std::string oneLine = wrapped;
    std::erase(oneLine, '\n');

    EXPECT_EQ(qzDesEncrypt("abcdefgh9", plain, kCipherPadding | kCipherBase64), oneLine);
    EXPECT_EQ(qzDesDecrypt("abcdefgh", wrapped, kCipherPadding | kCipherBase64), plain);
}

// Bytes up to 8 at the end go along with the padding, so "ab\3\1" comes back as "ab", while a tab,
// which is 9, stays. A lone "\5" survives because it is the first byte.
TEST(Cipher, StripsEveryLowTrailingByteButTheFirst) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"12345678", "12345678"}, {"a\t", "a\t"}, {"ab\3\1", "ab"}, {"\5", "\5"}, {"\10", "\10"}};
    for (const auto& [plain, back] : cases) EXPECT_EQ(decipher(encipher(plain)), back);
    EXPECT_EQ(encipher("").size(), 12u);
    // A full block gets a whole block of padding: 16 bytes, which are 24 characters in Base64.
    EXPECT_EQ(encipher("12345678").size(), 24u);
    EXPECT_EQ(decipher(""), "");
    EXPECT_EQ(decipher("{\"code\":1000}"), "");
}

// Line breaks are skipped, but a space, an equals sign or the byte 0xff ends the reading, and what
// came before is kept. Missing equals signs do no harm. A single left-over character holds only 6
// bits and gives no byte.
TEST(Cipher, Base64StopsAtTheFirstForeignCharacter) {
    const std::pair<std::string, std::string> cases[] = {{"Zm9v\r\nYmFy", "foobar"}, {"Zm9vYg", "foob"},
                                                         {"Zm9vYmE=Zm9v", "fooba"},  {"Zm9vY", "foo"},
                                                         {"Zm9v YmFy", "foo"},       {"Zm9v\xffYmFy", "foo"}};
    for (const auto& [text, bytes] : cases) EXPECT_EQ(base64_decode(text), bytes) << text;
    EXPECT_EQ(base64_encode("foob"), "Zm9vYg==");
}

TEST(Cipher, Md5AgreesWithRfc1321) {
    std::string eightyDigits;
    while (eightyDigits.size() < 80) eightyDigits += "1234567890";
    EXPECT_EQ(LLTools::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(LLTools::md5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(LLTools::md5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    EXPECT_EQ(LLTools::md5(eightyDigits), "57edf4a22be3c955ac49da2e2107b67a");
    EXPECT_EQ(LLTools::md5(nullptr, 3), "");
}

}  // namespace
}  // namespace drel
